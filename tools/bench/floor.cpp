/*
 * Measures what a nearly empty frame costs: one fill and one large textured picture, drawn in a
 * real window at up to 60 frames a second. RunFloor sets up SDL, the window and the context, times
 * the frames, and prints each figure on a line that starts with kFigureMark. Problems go to stderr
 * instead, so they don't mix with the figures.
 */
#include "floor.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/gl/gl_context.h"
#include "host/gl/gl_renderer.h"
#include "measure.h"

namespace bench {

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kTextureSide = 2048;
// 600 frames at 60 a second take about 10 seconds.
constexpr int kFrames = 600;
constexpr double kFrameSeconds = 1.0 / 60;  // the game's pace on a device of this texture size

/// A picture with something in every mip level: soft stripes over a gradient, half transparent.
platform::Image Pattern() {
    platform::Image image;
    image.width = image.height = kTextureSide;
    image.rgba.resize(size_t(kTextureSide) * kTextureSide * 4);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * kTextureSide + x) * 4];
            // Dividing by 8 spreads 0 to 2047 over the full range of a byte, 0 to 255.
            p[0] = static_cast<uint8_t>(x / 8);
            p[1] = static_cast<uint8_t>(y / 8);
            // Squares of 32 pixels alternate between the two blues like a chessboard.
            p[2] = ((x / 32 + y / 32) % 2) != 0 ? 230 : 120;
            p[3] = 160;
        }
    }
    return image;
}

}  // namespace

// Gives 0 after a full run and 1 when there is no display or no usable window.
int RunFloor() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench: no display (%s)\n", SDL_GetError());
        return 1;
    }
    // SDL applies the OpenGL attributes when it creates a window, so they are requested first.
    host::GlContext::RequestAttributes();
    SDL_Window* window = SDL_CreateWindow("Kelvarin floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    std::string error;
    std::unique_ptr<host::GlContext> context = window ? host::GlContext::ForWindow(window, error) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bench: no OpenGL ES 3 window (%s)\n", error.c_str());
        return 1;
    }
    // Asks for each swap to wait for the display's refresh; where that is granted, the wait is
    // part of the measured time.
    SDL_GL_SetSwapInterval(1);
    {
        // The renderer and the texture live in this block so that they are gone before the context
        // is reset below.
        host::GlRenderer renderer;
        platform::Texture texture("floor", Pattern(), true);
        // The last texture coordinate runs against y: it is 1 where y is 0.
        const std::vector<host::DrawVertex> quad = {{0, 0, 0, 1, 255, 255, 255, 255},
                                                    {kWidth, 0, 1, 1, 255, 255, 255, 255},
                                                    {kWidth, kHeight, 1, 0, 255, 255, 255, 255},
                                                    {0, kHeight, 0, 0, 255, 255, 255, 255}};
        const std::vector<uint32_t> indices = {0, 1, 2, 0, 2, 3};
        const host::PixelRect picture{0, 0, kWidth, kHeight};
        std::vector<double> frames;
        // There are 601 turns: turn 0 only reports when the first frame was done, and its time is
        // left out.
        for (int i = 0; i <= kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            SDL_Event e;
            // The events are thrown away, but the queue must be emptied or the desktop may take
            // the window for hung.
            while (SDL_PollEvent(&e)) {
            }
            renderer.Fill(picture, {0.8f, 0.9f, 0.95f, 1});
            renderer.DrawPixels(quad, indices, picture, &texture);
            SDL_GL_SwapWindow(window);
            const auto end = std::chrono::steady_clock::now();
            if (i == 0) {
                std::printf("%s first_frame_at %.6f\n", kFigureMark, MonotonicSeconds());
            } else {
                frames.push_back(std::chrono::duration<double>(end - start).count());
            }
            // The pause counts from the frame's start, so a frame of 5 ms sleeps for about 11.7
            // ms, and one longer than the pace does not sleep. It comes after end is taken and
            // stays out of the figure.
            std::this_thread::sleep_until(start +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(kFrameSeconds)));
        }
        // The median keeps a few slow frames from moving the result. Memory is read here, while
        // the texture and renderer still exist.
        std::printf("%s frame_ms %.3f\n%s memory_mb %.1f\n", kFigureMark, Median(frames) * 1000, kFigureMark,
                    ResidentMb());
    }
    // The context belongs to the window, so it goes first, then the window, then SDL.
    context.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace bench
