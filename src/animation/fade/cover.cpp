/*
 * Assembles a screen's cover from library pictures and hands its parts to a `FadeScript`, which
 * later drives them through the shared material and the bubble's scale.
 */
#include "animation/fade/cover.h"

#include <memory>

#include "animation/fade/fade_script.h"
#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"

namespace animation {

namespace {
/// Screen roots hold stage units at a tenth of a world unit, with y down.
constexpr glm::vec3 kStageScale{0.1f, -0.1f, 1};
// Puts the bubble at order 30020, over the water at 30000.
constexpr int kBubbleAbove = 20;
}  // namespace

FadeScript* BuildCover(FLALoader& loader, platform::SceneObject& screen, glm::vec3 centre) {
    const auto background = loader.FindSymbol("fade_background.xml");
    const auto bubble = loader.FindSymbol("fade_bubble.xml");
    // The sprite name starts with the library's own: the loader's default fields give
    // "test_Mobile_fade_water".
    const auto water = loader.FindSprite("", loader.FLA() + "_fade_water");
    // Checked before anything is created, so a failed build leaves no objects under the screen.
    if (!background || !bubble || !water) {
        return nullptr;
    }
    auto* cover = platform::SceneObject::Create("fade", &screen);
    cover->SetLocalPosition(centre);
    // Cancels the root's stage scale: 0.1 * 10 and -0.1 * -10 both give 1. The position above
    // stays in stage units, because it is applied in the parent's space.
    cover->SetLocalScale({1 / kStageScale.x, 1 / kStageScale.y, 1});
    auto* backgroundObject = platform::SceneObject::Create("fade_background", cover);
    auto& backgroundPlayer = backgroundObject->Add<Fla::SymbolInstance>();
    backgroundPlayer.symbol = background;
    backgroundPlayer.loader = &loader;
    backgroundPlayer.renderOrder = kCoverOrder;
    // The bubble stands upright in world units, where y grows upward.
    auto* upright = platform::SceneObject::Create("bubble_upright", cover);
    // The flip needs its own parent: the fade overwrites the bubble's local scale with a uniform
    // one at every step and would erase it there.
    upright->SetLocalScale({1, -1, 1});
    auto* bubbleObject = platform::SceneObject::Create("fade_bubble", upright);
    auto& bubblePlayer = bubbleObject->Add<Fla::SymbolInstance>();
    bubblePlayer.symbol = bubble;
    bubblePlayer.loader = &loader;
    bubblePlayer.renderOrder = kCoverOrder + kBubbleAbove;
    auto& fade = cover->Add<FadeScript>();
    fade.bgObj = backgroundObject;
    fade.bubble = bubbleObject;
    // A new material for each cover, so the radius one fade sets does not reach another cover.
    fade.mat = std::make_shared<platform::Material>("cover", platform::Shader::Cover,
                                                    water->Second->material->GetTexture());
    cover->SetActive(false);
    return &fade;
}

}  // namespace animation
