/*
 * Forwards the shell's calls to the linked playfield and adds no state of its own. The handle is
 * tested on each call, so with no board linked the commands do nothing and the queries return
 * null. Loading, play and interface switching all happen in the playfield.
 */
#include "puzzle/play/play_screen_link.h"

namespace puzzle {

// Null can mean that no board is linked or that the board has no fade.
animation::FadeScript* PlayScreenLink::GetFade() {
    return playfield ? playfield->fade.Get() : nullptr;
}

void PlayScreenLink::LoadCampaign(const std::string& fileName, const LevelDocument* doc, int chapter,
                                  int level) {
    if (playfield) {
        playfield->LoadCampaign(fileName, doc, chapter, level);
    }
}

void PlayScreenLink::LoadEditor(const std::string& fileName, const LevelDocument* doc,
                                const std::string& levelID, int bgColor) {
    if (playfield) {
        playfield->LoadEditor(fileName, doc, levelID, bgColor);
    }
}

void PlayScreenLink::LoadFromCloud(const std::string& fileName, const LevelDocument* doc,
                                   const std::string& levelID, int backgroundColor) {
    if (playfield) {
        playfield->LoadFromCloud(fileName, doc, levelID, backgroundColor);
    }
}

void PlayScreenLink::Play(bool play) {
    if (playfield) {
        playfield->Play(play);
    }
}

void PlayScreenLink::Retry(bool retryByPlayer) {
    if (playfield) {
        playfield->Retry(retryByPlayer);
    }
}

void PlayScreenLink::FadeoutFinished() {
    if (playfield) {
        playfield->FadeoutFinished();
    }
}

void PlayScreenLink::ShowIngameUI(bool helpBought) {
    if (playfield) {
        playfield->ShowIngameUI(helpBought);
    }
}

void PlayScreenLink::ShowEditorUI() {
    if (playfield) {
        playfield->ShowEditorUI();
    }
}

void PlayScreenLink::ActivateEditor() {
    if (playfield) {
        playfield->ActivateEditor();
    }
}

const ValidationData* PlayScreenLink::BetterValidation() const {
    return playfield ? playfield->BetterValidation() : nullptr;
}

// A given solution is copied into the board's own slot, so the caller keeps ownership of its data.
// Null is a command too: it empties the slot, after which the board has no loaded solution to give
// hints from or compare with.
void PlayScreenLink::SetLoadedValidation(const ValidationData* validation) {
    if (!playfield) {
        return;
    }
    if (validation != nullptr) {
        playfield->LoadedValidation() = *validation;
    } else {
        playfield->LoadedValidation().reset();
    }
}

void PlayScreenLink::SetLastLoadedWithoutValidation(const std::string& documentText) {
    if (playfield) {
        playfield->SetLastLoadedWithoutValidation(documentText);
    }
}

}  // namespace puzzle
