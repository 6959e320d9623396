/*
 * Assembles a complete scene in code: a camera, a root with the symbol loader, a scaled stage with
 * the players on it, and a cover over them. The loader has to be filled from the content before
 * the first player looks up its symbol. The soaps, the title and the cover are handed to a
 * ShowcaseScript on the root, which animates them once the scene runs. Problems come back as text:
 * some end the build at once, while a missing symbol is noted and returned only after everything
 * else has been made.
 */
#include "scenes/showcase/showcase_scene.h"

#include <array>
#include <memory>

#include "animation/fade/fade_script.h"
#include "animation/library/fla_loader.h"
#include "animation/library_reader.h"
#include "animation/player/symbol_instance.h"
#include "animation/stage/stage.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"
#include "scenes/showcase/showcase_script.h"

namespace scenes {

namespace {

using animation::Fla::SymbolInstance;
using platform::SceneObject;

// Phone geometry: a screen root holds stage units (y down) at a tenth of a world unit.
constexpr glm::vec3 kCameraPosition{36, 56.8f, -10};
// Half of 1136 stage units at a tenth each. With the camera at the same height, the view runs from
// world y 0 to 113.6.
constexpr float kCameraHalfHeight = 56.8f;
// The negative y turns stage coordinates over: the centre (360, -568) lands at (36, 56.8), exactly
// where the camera stands.
constexpr glm::vec3 kStageScale{0.1f, -0.1f, 1};
constexpr glm::vec3 kScreenCentre{360, -568, 0};

// Sorting orders: each player draws its sub-meshes just below its own number.
constexpr int kBackgroundOrder = 100;
constexpr int kPropsOrder = 200;
constexpr int kSoapsOrder = 300;
constexpr int kTitleOrder = 900;
constexpr int kPanelOrder = 1000;
constexpr int kCoverOrder = 30000;
// The gap leaves room for a player's sub-meshes beneath its own number. Five soaps take 300, 320,
// 340, 360 and 380, well short of the title's 900.
constexpr int kOrderStep = 20;

// Creates a player under `parent` and returns it even when its symbol is missing, so callers can
// chain a call without a null check.
SymbolInstance* AddPlayer(animation::FLALoader& loader, SceneObject* parent, const char* name,
                          const char* symbol, glm::vec3 position, int order, std::string& missing) {
    auto* object = SceneObject::Create(name, parent);
    object->SetLocalPosition(position);
    auto& player = object->Add<SymbolInstance>();
    player.symbol = loader.FindSymbol(std::string(symbol) + ".xml");
    player.loader = &loader;
    player.renderOrder = order;
    // Only the first missing symbol is kept; later ones do not overwrite it.
    if (!player.symbol && missing.empty()) {
        missing = std::string("the library has no symbol ") + symbol;
    }
    return &player;
}

}  // namespace

std::string BuildShowcase(platform::Scene& scene, const platform::LaunchOptions& /*options*/) {
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetLocalPosition(kCameraPosition);
    auto& camera = cameraObject->Add<platform::Camera>();
    camera.orthographicSize = kCameraHalfHeight;
    camera.background = platform::Color::FromHex("#3aa9e0");

    auto* root = SceneObject::Create("Kelvarin");
    auto& loader = root->Add<animation::FLALoader>();
    if (scene.GetServices().content == nullptr) {
        return "no content";
    }
    if (std::string error = animation::LoadContent(loader, *scene.GetServices().content); !error.empty()) {
        return error;
    }
    auto* stageObject = SceneObject::Create("Stage", root);
    stageObject->SetLocalScale(kStageScale);
    stageObject->Add<animation::Stage>();
    loader.stage = stageObject;

    std::string missing;
    auto* screen = SceneObject::Create("showcase", stageObject);
    AddPlayer(loader, screen, "background", "showcase_background", {0, 0, 0}, kBackgroundOrder, missing)
        ->Play(true);
    AddPlayer(loader, screen, "duck", "rubber_duck", {580, -330, 0}, kPropsOrder, missing)
        ->PlayAnimation("idle", true);
    AddPlayer(loader, screen, "bubbles_left", "foam_bubbles", {110, -1010, 0}, kPropsOrder + kOrderStep,
              missing)
        ->Play(true);
    AddPlayer(loader, screen, "bubbles_right", "foam_bubbles", {640, -860, 0}, kPropsOrder + 2 * kOrderStep,
              missing)
        ->Play(true);

    auto& script = root->Add<ShowcaseScript>();
    script.loader = &loader;
    const std::array<std::pair<const char*, glm::vec3>, 5> soaps = {{
        {"soap_red", {184, -700, 0}},
        {"soap_blue", {360, -700, 0}},
        {"soap_yellow", {536, -700, 0}},
        {"soap_green", {272, -530, 0}},
        {"soap_pink", {448, -530, 0}},
    }};
    int order = kSoapsOrder;
    for (const auto& [symbol, position] : soaps) {
        // The order of this list is also the order in which the script bumps the soaps.
        script.soaps.emplace_back(AddPlayer(loader, screen, symbol, symbol, position, order, missing));
        order += kOrderStep;
    }
    SymbolInstance* logo =
        AddPlayer(loader, screen, "title", "logo_kelvarin", {360, -930, 0}, kTitleOrder, missing);
    logo->Object().SetLocalScale({1.15f, 1.15f, 1});
    script.logo = logo;
    AddPlayer(loader, screen, "panel", "showcase_panel", {360, -190, 0}, kPanelOrder, missing)
        ->PlayAnimation("open");

    // The cover lives in world units, centred on the screen, so that its opening and the soap
    // film ring around it share one measure.
    auto* cover = SceneObject::Create("fade", screen);
    cover->SetLocalPosition(kScreenCentre);
    // Undoes the stage's scale, 1 / 0.1 = 10 and 1 / -0.1 = -10, so one unit inside the cover is
    // one world unit with y up. The position above is still in stage units, because the parent's
    // scale applies to it.
    cover->SetLocalScale({1 / kStageScale.x, 1 / kStageScale.y, 1});
    SymbolInstance* background =
        AddPlayer(loader, cover, "fade_background", "fade_background", {0, 0, 0}, kCoverOrder, missing);
    auto* upright = SceneObject::Create("bubble_upright", cover);
    // Turns y over once more for the bubble alone, giving it the same direction as the symbols
    // placed straight on the stage.
    upright->SetLocalScale({1, -1, 1});
    AddPlayer(loader, upright, "fade_bubble", "fade_bubble", {0, 0, 0}, kCoverOrder + kOrderStep, missing);
    auto& fade = cover->Add<animation::FadeScript>();
    fade.bgObj = &background->Object();
    fade.bubble = upright->Find("fade_bubble");
    const auto water = loader.FindSprite("", loader.FLA() + "_fade_water");
    // Unlike a missing symbol, this ends the build, because the material below reads the picture's
    // texture.
    if (!water) {
        return "the library has no picture fade_water";
    }
    // The cover borrows only the texture and gets a material of its own, as it is drawn with a
    // different shader.
    fade.mat = std::make_shared<platform::Material>("cover", platform::Shader::Cover,
                                                    water->Second->material->GetTexture());
    cover->SetActive(false);
    script.fade = &fade;
    return missing;
}

}  // namespace scenes
