/*
 * Draws chosen frames of a symbol side by side in one picture, playing them twice on two separate
 * headless hosts. The first pass uses a tiny Stage to gather one box around the drawing over all
 * chosen frames. The size of a frame and the camera's view follow from that box, and a second
 * Stage then draws each frame, whose pixels are copied into its own column. As the box is shared,
 * movement between frames shows as movement in the strip. Stage::Build must succeed before
 * ShowFrame is called, because it sets the pointers that ShowFrame uses.
 */
#include "strip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "animation/library/fla_loader.h"
#include "animation/library_reader.h"
#include "animation/player/symbol_instance.h"
#include "host/headless/headless_host.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace strip {
namespace {

/// The stage root's scale, as the screens have it: ten stage units a world unit, y down.
constexpr float kStageScale = 0.1f;
/// Clear pixels around the drawing in every frame.
constexpr int kMargin = 4;
/// The largest frame drawn, in pixels a side.
constexpr int kMaxFrameSide = 4096;

/// One host with the library loaded and one player of the symbol at the stage's origin.
struct Stage {
    explicit Stage(host::HeadlessOptions options) : host(std::move(options)) {}

    /// Builds the scene; empty on success, else why not.
    std::string Build(const std::string& symbolName) {
        platform::SceneObject* root = platform::SceneObject::Create("stage");
        // The negative y turns the stage's downward axis into the world's upward one. A point at
        // 100, 50 on the stage lands at 10, -5 in the world.
        root->SetLocalScale({kStageScale, -kStageScale, 1});
        loader = &root->Add<animation::FLALoader>();
        if (!host.GetServices().content) {
            return "no content folder";
        }
        if (std::string error = animation::LoadContent(*loader, *host.GetServices().content);
            !error.empty()) {
            return error;
        }
        // The library knows symbols by their file name, while the options give the name without
        // its ending.
        std::shared_ptr<animation::InternalSymbol> symbol = loader->FindSymbol(symbolName + ".xml");
        if (!symbol) {
            return "the library has no symbol '" + symbolName + "'";
        }
        player = &platform::SceneObject::Create(symbolName, root)->Add<animation::Fla::SymbolInstance>();
        // The symbol and loader are set before the scene is wired and first stepped, so the player
        // has both when it starts.
        player->symbol = symbol;
        player->loader = loader;
        length = symbol->GetLength();
        camera = &platform::SceneObject::Create("camera")->Add<platform::Camera>();
        // With an alpha of 0, whatever the symbol does not cover stays transparent in the strip.
        camera->background = platform::Color(0, 0, 0, 0);
        host.GetScene().Wire();
        host.Step(1);
        return {};
    }

    /// Draws the symbol at a frame (its meshes only, until a picture is asked for).
    void ShowFrame(int frame) {
        player->SetFirstFrame(static_cast<float>(frame));
        host.Step(1);
    }

    host::HeadlessHost host;
    // These stay null until Build has set them, and after a failed Build some still are.
    animation::FLALoader* loader = nullptr;
    animation::Fla::SymbolInstance* player = nullptr;
    platform::Camera* camera = nullptr;
    float length = 0;
};

host::HeadlessOptions HostOptions(const StripOptions& options, int width, int height) {
    host::HeadlessOptions o;
    o.contentDir = options.contentDir;
    o.launch.screenWidth = width;
    o.launch.screenHeight = height;
    o.fps = 24;
    return o;
}

}  // namespace

StripResult RenderStrip(const StripOptions& options) {
    StripResult result;
    // A step of 0 would keep the loop over the frames from ending, and a scale of 0 would make the
    // camera's size a division by zero.
    if (options.step < 1 || options.scale <= 0 || options.from < 0) {
        result.error = "the step must be at least 1, the scale above 0 and the first frame not below 0";
        return result;
    }

    // First pass: the box around the drawing over every chosen frame, in world units.
    std::vector<int> frames;
    std::optional<platform::Bounds> box;
    {
        // Only bounds are read from this stage, never a picture, so its screen can be tiny. The
        // enclosing block ends its host before the second one is created.
        Stage measure(HostOptions(options, 16, 16));
        if (std::string error = measure.Build(options.symbol); !error.empty()) {
            result.error = error;
            return result;
        }
        // A part of a frame counts as a whole one, so 12.5 becomes 13, and a symbol of length 0
        // still has frame 0.
        int length = std::max(1, static_cast<int>(std::ceil(measure.length)));
        int to = options.to >= 0 ? options.to : length;
        if (to > length) {
            result.error = "'" + options.symbol + "' has " + std::to_string(length) + " frames, 0 to " +
                           std::to_string(length - 1);
            return result;
        }
        // The end is not included: from 0 to 10 with a step of 4 gives 0, 4 and 8.
        for (int f = options.from; f < to; f += options.step) {
            frames.push_back(f);
        }
        if (frames.empty()) {
            result.error = "no frames between " + std::to_string(options.from) + " and " + std::to_string(to);
            return result;
        }
        for (int f : frames) {
            measure.ShowFrame(f);
            platform::Bounds b = measure.player->GetBounds();
            // Both sides must be empty to skip a frame, so a flat line still counts. A skipped
            // frame does not widen the box but keeps its column in the strip.
            if (b.Size().x <= 0 && b.Size().y <= 0) {
                continue;  // nothing drawn at this frame
            }
            if (box) {
                box->Encapsulate(b);
            } else {
                box = b;
            }
        }
    }
    if (!box) {
        // When no chosen frame draws anything, a box of 2 by 2 world units stands in, which at
        // scale 1 gives clear frames of 28 pixels a side.
        box = platform::Bounds{{-1, -1, 0}, {1, 1, 0}};
    }

    // Second pass: one picture a frame, the camera on the box.
    const float pixelsPerWorld = options.scale / kStageScale;
    // At scale 1 a world unit is 10 pixels, so a box 12.34 units wide takes 124 pixels, rounded
    // up, and 132 with a margin on both sides.
    int width = static_cast<int>(std::ceil(box->Size().x * pixelsPerWorld)) + 2 * kMargin;
    int height = static_cast<int>(std::ceil(box->Size().y * pixelsPerWorld)) + 2 * kMargin;
    if (width > kMaxFrameSide || height > kMaxFrameSide) {
        result.error = "a frame would be " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels: lower --scale";
        return result;
    }
    Stage draw(HostOptions(options, width, height));
    if (std::string error = draw.Build(options.symbol); !error.empty()) {
        result.error = error;
        return result;
    }
    glm::vec3 centre = box->Center();
    draw.camera->Object().SetPosition({centre.x, centre.y, 10});
    // Half the picture's height in world units. It is taken from the rounded height with its
    // margins, so that a world unit covers exactly pixelsPerWorld pixels; 132 pixels at 10 a unit
    // give 6.6.
    draw.camera->orthographicSize = static_cast<float>(height) / pixelsPerWorld / 2;

    result.image.width = width * static_cast<int>(frames.size());
    result.image.height = height;
    result.image.rgba.assign(static_cast<size_t>(result.image.width) * height * 4, 0);
    for (size_t i = 0; i < frames.size(); ++i) {
        draw.ShowFrame(frames[i]);
        platform::Image picture = draw.host.Picture();
        // The row copies below rely on this exact size, so a picture of another size ends the
        // strip here.
        if (picture.width != width || picture.height != height) {
            result.error = "the renderer drew no picture: " + draw.host.RendererError();
            return result;
        }
        for (int y = 0; y < height; ++y) {
            // Rows are copied one by one because the strip's rows are longer than the picture's.
            // With three frames 100 pixels wide, row 2 of the second frame goes from byte 800 of
            // the picture to byte (2 * 300 + 100) * 4 = 2800 of the strip.
            std::memcpy(
                result.image.rgba.data() + (static_cast<size_t>(y) * result.image.width + i * width) * 4,
                picture.rgba.data() + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
        }
    }
    result.frames = static_cast<int>(frames.size());
    return result;
}

}  // namespace strip
