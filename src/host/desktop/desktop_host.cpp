#include "host/desktop/desktop_host.h"

#include <SDL.h>
#include <malloc.h>
#include <stb_easy_font.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "host/common/curl_http.h"
#include "host/common/debug_log.h"
#include "host/common/disk_files.h"
#include "host/common/paths.h"
#include "host/common/preferences_file.h"
#include "host/common/quiet_services.h"
#include "host/common/remote_settings_file.h"
#include "host/desktop/desktop_services.h"
#include "host/desktop/house_adverts.h"
#include "host/desktop/link_channel.h"
#include "host/desktop/mixer_audio.h"
#include "host/desktop/sdl_input.h"
#include "host/desktop/test_switches.h"
#include "host/gl/driver_time.h"
#include "host/gl/gl_context.h"
#include "host/gl/gl_renderer.h"
#include "host/gl/graphics.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"

namespace host {

namespace {

std::atomic<bool> quitSignal{false};

void OnSignal(int) {
    quitSignal = true;
}

// The bars beside the picture when the window's shape differs: pale bath-tile blue.
constexpr platform::Color kBars{0.80f, 0.91f, 0.93f, 1};
constexpr float kWindowShare = 0.9f;
constexpr const char* kConsoleTitle = "Kelvarin (console)";  // of the screen's usable height, at most
/// Blocks from this size on get pages of their own from the system, given back when freed.
constexpr int kOwnPagesFrom = 1 << 20;

/// Where the picture lies in the drawable: as large as fits, with the proportions it started with.
PixelRect Letterbox(int drawableWidth, int drawableHeight, int pictureWidth, int pictureHeight) {
    const double aspect = double(pictureWidth) / double(pictureHeight);
    PixelRect r;
    if (double(drawableWidth) / drawableHeight > aspect) {
        r.height = drawableHeight;
        r.width = std::max(1, int(std::lround(drawableHeight * aspect)));
    } else {
        r.width = drawableWidth;
        r.height = std::max(1, int(std::lround(drawableWidth / aspect)));
    }
    r.x = (drawableWidth - r.width) / 2;
    r.y = (drawableHeight - r.height) / 2;
    return r;
}

// The notice's font units: a picture this many pixels wide draws one a pixel (wider ones more);
// and the margin around its text, in pixels.
constexpr float kNoticeWidthUnits = 300;
constexpr float kNoticeMargin = 12;

/// The notice drawn over the picture's bottom: dark ink panel, white text.
void DrawNotice(GlRenderer& renderer, const std::string& text, const PixelRect& picture,
                std::vector<DrawVertex>& vertices, std::vector<uint32_t>& indices) {
    vertices.clear();
    indices.clear();
    static char buffer[60000];
    // stb's font has ASCII only: any other character shows as a question mark.
    std::string copy;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            copy += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {
            copy += '?';
        }
    }
    const int width = stb_easy_font_width(copy.data());
    const int height = stb_easy_font_height(copy.data());
    // Readable in a small window, and never wider than the picture: a long path shrinks to fit.
    const float scale = std::min(std::max(1.0f, picture.width / kNoticeWidthUnits),
                                 (picture.width - 2 * kNoticeMargin) / std::max(1, width));
    const float panelWidth = width * scale + 2 * kNoticeMargin, panelHeight = height * scale + 20;
    const float left = std::max(0.0f, (picture.width - panelWidth) / 2), bottom = 24;
    auto quad = [&](float x0, float y0, float x1, float y1, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({x0, y0, 0, 0, r, g, b, a});
        vertices.push_back({x1, y0, 0, 0, r, g, b, a});
        vertices.push_back({x1, y1, 0, 0, r, g, b, a});
        vertices.push_back({x0, y1, 0, 0, r, g, b, a});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            indices.push_back(base + i);
        }
    };
    quad(left, bottom, left + panelWidth, bottom + panelHeight, 0x23, 0x1a, 0x4d, 230);
    const int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer, sizeof buffer);
    const float* v = reinterpret_cast<const float*>(buffer);
    for (int q = 0; q < quads; ++q, v += 16) {
        // stb's vertices are x, y, z and a colour word, y growing downward from the text's top.
        const float x0 = left + kNoticeMargin + v[0] * scale, x1 = left + kNoticeMargin + v[8] * scale;
        const float y0 = bottom + panelHeight - 10 - v[1] * scale,
                    y1 = bottom + panelHeight - 10 - v[9] * scale;
        quad(x0, y1, x1, y0, 255, 255, 255, 255);
    }
    renderer.DrawPixels(vertices, indices, picture);
}

}  // namespace

int RunDesktop(const platform::LaunchOptions& started, const GameScenes& scenes, DesktopProbe* probe) {
    // Pictures are large and short-lived: a decoded page goes once it is on the device, and a
    // driver without a GPU keeps textures in the heap. A fixed threshold returns their room when
    // they go, where the allocator's own would rise to their size and keep it in the heap.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    const TestSwitches switches = ReadTestSwitches();
    platform::LaunchOptions launch = started;
    launch.roboPlay = switches.roboPlay;
    const std::string dataFolder =
        launch.dataDir.empty() ? DefaultDataFolder(launch.console) : launch.dataDir;
    if (dataFolder.empty() || !MakeFolders(dataFolder)) {
        std::fprintf(stderr, "kelvarin: cannot make the data folder %s\n",
                     dataFolder.empty() ? "(no HOME or XDG_DATA_HOME)" : dataFolder.c_str());
        return 1;
    }
    if (LinkChannel::HandOff(dataFolder, launch.link)) {
        std::printf("kelvarin: the game is already running on %s; handed it the link\n", dataFolder.c_str());
        return 0;
    }
    const std::string contentFolder = FindContentFolder();
    if (contentFolder.empty()) {
        std::fprintf(stderr, "kelvarin: no content folder beside the program (looked for %s/../content)\n",
                     ExecutableFolder().c_str());
        return 1;
    }

    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool displayNamed = std::getenv("DISPLAY") != nullptr ||
                              std::getenv("WAYLAND_DISPLAY") != nullptr ||
                              std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!displayNamed) {
        std::fprintf(
            stderr,
            "kelvarin: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "kelvarin: no display to open a window on (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    DebugLogFile log(dataFolder + "/log.txt", true);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // A window as large as fits in most of the screen, with the picture's proportions.
    SDL_Rect usable{0, 0, launch.screenWidth, launch.screenHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const double fit = std::min({1.0, double(kWindowShare) * usable.h / launch.screenHeight,
                                 double(kWindowShare) * usable.w / launch.screenWidth});
    const int windowWidth = std::max(1, int(launch.screenWidth * fit)),
              windowHeight = std::max(1, int(launch.screenHeight * fit));
    GlContext::RequestAttributes();
    SDL_Window* window = SDL_CreateWindow(
        launch.console ? kConsoleTitle : "Kelvarin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        windowWidth, windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    std::string error;
    std::unique_ptr<GlContext> context = window ? GlContext::ForWindow(window, error) : nullptr;
    if (!context) {
        std::fprintf(stderr, "kelvarin: cannot open a window with OpenGL ES 3 (%s)\n",
                     window ? error.c_str() : SDL_GetError());
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
        return 1;
    }
    // A fixed step runs frames as fast as they draw: no waiting for the display.
    SDL_GL_SetSwapInterval(switches.fixedStep > 0 ? 0 : 1);
    SDL_StopTextInput();  // SDL starts with text input on; the text keyboard turns it on
    auto renderer = std::make_unique<GlRenderer>();

    LinkChannel links;
    if (!links.Listen(dataFolder, error)) {
        log.Write("links: a second start cannot reach this game: " + error);
    }

    DiskFiles files(dataFolder, &log);
    DiskContent content(contentFolder);
    FilePreferences preferences(files);
    HostDeviceInfo device;
    device.maxTextureSize = renderer->MaxTextureSize();
    device.systemLanguage = SystemLanguageFromEnvironment();
    device.deviceId = DeviceIdFromPreferences(preferences);
    device.console = launch.console;
    SdlInput input;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0) {
        input.SetDpi(ddpi);
    }
    NoHaptics haptics;
    DesktopKeyboard keyboard;
    DesktopPhone phone(log, launch.link);
    phone.SetWindow(window);
    LogAnalytics analytics(log);
    FileRemoteSettings remoteSettings(files, &log);
    DesktopConsoleAccount consoleAccount(phone);
    CurlHttp http;
    HouseAdverts adverts;
    RendererGraphics graphics([&renderer] { return renderer.get(); }, files);
    MixerAudio audio(log);

    platform::Services services;
    services.input = &input;
    services.files = &files;
    services.content = &content;
    services.preferences = &preferences;
    services.device = &device;
    services.haptics = &haptics;
    services.log = &log;
    services.keyboard = &keyboard;
    services.phone = &phone;
    services.analytics = &analytics;
    services.remoteSettings = &remoteSettings;
    services.consoleAccount = &consoleAccount;
    services.http = &http;
    services.bannerNetwork = &adverts.Banners();
    services.interstitialNetwork = &adverts.Interstitials();
    services.videoNetwork = &adverts.Videos();
    services.engineAdverts = &adverts.Engine();
    services.houseAdvertWords = &adverts;
    services.graphics = &graphics;

    const uint32_t seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    SceneSwitcher switcher(services, launch, seed);
    for (const auto& [name, builder] : scenes.builders) {
        switcher.Add(name, builder);
    }
    services.scenes = &switcher;
    auto fail = [&](const std::string& problem) {
        std::fprintf(stderr, "kelvarin: %s\n", problem.c_str());
        renderer.reset();
        context.reset();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    };
    std::string problem;
    std::unique_ptr<platform::Scene> scene = switcher.Build(scenes.first, problem);
    if (!scene) {
        return fail(problem);
    }
    scene->Wire();

    std::vector<DrawVertex> overlayVertices;
    std::vector<uint32_t> overlayIndices;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool minimised = false;
    bool running = true;
    std::string shownTitle = kConsoleTitle;
    // The frame's picture, and its drawing made once: a std::function made each frame would
    // allocate each frame.
    int drawableWidth = 0, drawableHeight = 0;
    PixelRect picture;
    const std::function<void()> draw = [&] {
        renderer->ResetStats();
        renderer->Fill(PixelRect{0, 0, drawableWidth, drawableHeight}, kBars);
        renderer->DrawScene(*scene, picture);
        adverts.Draw(*renderer, picture);
        if (!phone.Notice().empty()) {
            DrawNotice(*renderer, phone.Notice(), picture, overlayVertices, overlayIndices);
        } else if (launch.console && keyboard.Capturing()) {
            // The console's screens show no name field: the host shows what is being typed.
            DrawNotice(*renderer, keyboard.Text() + "_", picture, overlayVertices, overlayIndices);
        }
        renderer->Trim();
    };
    while (running) {
        const auto frameStart = Clock::now();
        DriverTime::Reset();
        if (probe != nullptr && !minimised) {
            probe->BeforeFrame(*scene, *window);
        }
        int windowW = 0, windowH = 0;
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        SDL_GetWindowSize(window, &windowW, &windowH);
        picture = Letterbox(std::max(1, drawableWidth), std::max(1, drawableHeight), launch.screenWidth,
                            launch.screenHeight);
        const float pointScaleX = windowW > 0 ? float(drawableWidth) / windowW : 1;
        const float pointScaleY = windowH > 0 ? float(drawableHeight) / windowH : 1;
        auto toPicture = [&](int x, int y) {
            return glm::vec2(x * pointScaleX - picture.x, picture.height - (y * pointScaleY - picture.y));
        };

        input.BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            glm::vec2 at{0};
            if (e.type == SDL_MOUSEMOTION) {
                at = toPicture(e.motion.x, e.motion.y);
            } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
                at = toPicture(e.button.x, e.button.y);
            }
            if (e.type == SDL_QUIT) {
                running = false;
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED &&
                       !minimised) {
                minimised = true;
                audio.PauseAll(true);
                scene->SendApplicationPause(true);
            } else if (e.type == SDL_WINDOWEVENT &&
                       (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_EXPOSED) &&
                       minimised) {
                minimised = false;
                audio.PauseAll(false);
                scene->SendApplicationPause(false);
                last = Clock::now();
            }
            if (keyboard.Capturing()) {
                if (e.type == SDL_TEXTINPUT) {
                    keyboard.Typed(e.text.text);
                } else if (e.type == SDL_KEYDOWN) {
                    switch (e.key.keysym.sym) {
                        case SDLK_BACKSPACE:
                            keyboard.Backspace();
                            break;
                        case SDLK_RETURN:
                        case SDLK_KP_ENTER:
                            keyboard.Submit();
                            break;
                        case SDLK_ESCAPE:
                            keyboard.Cancel();
                            break;
                        default:
                            break;
                    }
                    continue;  // while the keyboard is open, keys reach nothing else
                }
            }
            if (adverts.Showing() &&
                (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
                 e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION)) {
                // A house advert covers the game: its taps are the advert's.
                if (e.type == SDL_MOUSEBUTTONUP) {
                    adverts.Tap(at, picture);
                }
                continue;
            }
            input.Handle(e, at, keyboard.Capturing());
        }
        if (quitSignal) {
            running = false;
        }
        if (!running) {
            break;
        }
        std::string link;
        if (links.Poll(link)) {
            phone.Arrive(link);
        }
        if (launch.console) {
            // The name being typed, in full in the title (the overlay's font has only ASCII).
            const std::string title =
                keyboard.Capturing() ? std::string(kConsoleTitle) + ": " + keyboard.Text() : kConsoleTitle;
            if (title != shownTitle) {
                SDL_SetWindowTitle(window, title.c_str());
                shownTitle = title;
            }
        }
        if (minimised) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }

        const auto now = Clock::now();
        const float frameTime =
            switches.fixedStep > 0 ? switches.fixedStep : std::chrono::duration<float>(now - last).count();
        last = now;
        remoteSettings.Poll();
        http.Poll();
        adverts.Update(frameTime);
        phone.Update(frameTime);
        for (platform::Camera* camera : scene->Cameras()) {
            camera->SetPixelSize(picture.width, picture.height);
        }
        scene->RunFrame(frameTime, draw);
        audio.Update(*scene);
        {
            const DriverCall call;
            SDL_GL_SwapWindow(window);
        }
        if (probe != nullptr &&
            !probe->AfterFrame(*scene, {std::chrono::duration<double>(Clock::now() - frameStart).count(),
                                        DriverTime::Seconds(), renderer->Stats().drawCalls})) {
            running = false;
        }

        // A scene built in the background takes the running one's place.
        bool failed = false;
        bool arrived = false;
        if (auto built = switcher.TakeBuilt(problem, failed)) {
            arrived = true;
            scene.reset();
            scene = std::move(built);
            scene->Wire();
        } else if (failed) {
            scene.reset();
            return fail(problem);
        }

        // Without vertical sync the swap returns at once; sleep out the rest of the frame. A scene
        // that has just arrived starts at once: its first frame is the slow one.
        const int fps = std::max(1, scene->Time().targetFrameRate);
        const auto frameEnd =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        if (switches.fixedStep == 0 && !arrived && Clock::now() < frameEnd) {
            std::this_thread::sleep_until(frameEnd);
        }
    }

    // Quit in order: the game hears of it, the scene goes, then the device.
    scene->SendApplicationQuit();
    preferences.Save();
    switcher.Wait();
    bool unused = false;
    switcher.TakeBuilt(problem, unused).reset();  // a scene built meanwhile goes while the device stands
    scene.reset();
    renderer.reset();
    context.reset();
    input.CloseControllers();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace host
