#pragma once

#include "platform/scene/handle.h"
#include "puzzle/play/playfield.h"
#include "shell/game/screens.h"

namespace puzzle {

/// The main controller's door to a play field: on the screen root (the play screen's, or the
/// editor's), it hands every call to the board below it.
class PlayScreenLink final : public shell::PlayScreen {
    KEL_COMPONENT(PlayScreenLink)
public:
    platform::Handle<Playfield> playfield;
    /// The after-level host's prompts; none on the editor's play field.
    platform::Handle<shell::FinishPrompts> finishPrompts;

    animation::FadeScript* GetFade() override;
    shell::FinishPrompts* GetFinishScreen() override { return finishPrompts.Get(); }
    void LoadCampaign(const std::string& fileName, const LevelDocument* doc, int chapter, int level) override;
    void LoadEditor(const std::string& fileName, const LevelDocument* doc, const std::string& levelID,
                    int bgColor) override;
    void LoadFromCloud(const std::string& fileName, const LevelDocument* doc, const std::string& levelID,
                       int backgroundColor) override;
    void Play(bool play) override;
    void Retry(bool retryByPlayer) override;
    void FadeoutFinished() override;
    void ShowIngameUI(bool helpBought) override;
    void ShowEditorUI() override;
    void ActivateEditor() override;
    const ValidationData* BetterValidation() const override;
    void SetLoadedValidation(const ValidationData* validation) override;
    void SetLastLoadedWithoutValidation(const std::string& documentText) override;
};

}  // namespace puzzle
