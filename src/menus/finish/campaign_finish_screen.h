#pragma once

#include <array>
#include <span>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"

namespace puzzle {
class Dust;
}

namespace menus {

/// The campaign result: the level name, a crown for the secret, an end text graded by dust and
/// secret, and a tally that opens one dust figure after another, each showing whether that dust
/// was cleaned. A tap skips the tally.
class CampaignFinishScreen : public platform::Component {
    KEL_COMPONENT(CampaignFinishScreen)
public:
    static constexpr int kLayouts = 8;            ///< levels hold 0 to 8 dusts
    static constexpr float kDustInterval = 0.2f;  ///< seconds between two figures
    static constexpr float kOpenEnd = 24;         ///< the card's opening, frames 0 to 24
    static constexpr float kLevelNameEnd = 38;
    // End text frames.
    static constexpr float kEndOk = 0, kEndClean = 10, kEndSecret = 11, kEndPerfect = 12;
    /// Tally phases.
    enum Phase { NotStarted = 0, Opening = 1, Done = 2 };

    int animIdx = NotStarted;
    int currentDust = 0;
    float currentDustTime = 0;
    platform::Handle<animation::Fla::SymbolInstance> endText;
    platform::Handle<animation::Fla::SymbolInstance> dustsSymbol;
    /// `dusts0` .. `dusts7`: layout k holds the k + 1 figures of a level with k + 1 dusts.
    std::array<std::vector<platform::Handle<platform::SceneObject>>, kLayouts> dusts;
    /// Per dust of the level, in board order: whether it was cleaned up.
    std::vector<bool> dustsOnMap;
    platform::Handle<animation::Fla::SymbolInstance> thumbsUp;
    platform::Handle<animation::Fla::SymbolInstance> secret;
    platform::Handle<shell::ButtonScript> nextButton;
    platform::Handle<shell::ButtonScript> backButton;
    platform::Handle<shell::ButtonScript> skipButton;  ///< console only
    std::vector<platform::Handle<platform::SceneObject>> glitterLayers;
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> levelNames;
    platform::Handle<platform::SceneObject> crown;

    /// A solved level's result; `s0` is not used.
    void SetStars(int s0, bool secretFound, std::span<puzzle::Dust* const> dustPieces);
    void SetStars(bool secretFound, std::vector<bool> cleaned);
    void SkipFinishAnim();
    void SetLevelName(const std::string& name);
    void ShowLevelName();
    void FocusOnNextButton();
    bool Clean() const;

    void Update() override;

private:
    animation::Fla::SymbolInstance* Result() const { return Get<animation::Fla::SymbolInstance>(); }
    animation::Fla::SymbolInstance* Figure(int layout, int index) const;
    /// Opens one figure: cleaned or left.
    void OpenDust(int index, bool withSound);
    bool layoutsCollected_ = false;
};

}  // namespace menus
