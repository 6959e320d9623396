/*
 * Shows how a test play ended and runs the name and share popups that can follow it.
 * EditorFinishScreen::Show judges the run, stores the verdict in valid and hands over to
 * ShowFinish, which reads that field again when the name popup closes. The methods that open a
 * popup or the share screen first hide what is inside, then switch on the one thing wanted, so a
 * new panel needs a place in HideAll. Panel and popup handles are tested before use, and an unset
 * one just drops its step.
 */
#include "editor/testplay/editor_finish_screen.h"

#include <algorithm>

#include "editor/surface/editor.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "platform/device/log.h"
#include "puzzle/pieces/dust.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace editor {

// --- Panels ---

void EditorFinishPanel::Show() {
    menus::PopupInSound();
    if (shell::Game* game = shell::Game::Shared()) {
        if (shell::OwnLevels* levels = game->GetEditorSave()) {
            NameField::Show(levelNameText.Get(), levels->GetLevelName(game->GetLoadedLevelData().LevelID()));
        }
        game->SetBackButton(backButton.Get());
    }
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        player->PlayAnimation(Label());
        player->update = true;
    }
    Object().SetActive(true);
}

// --- The result screen ---

bool EditorFinishScreen::IsValid(bool starPickedup, std::span<puzzle::Dust* const> dustsOnMap) {
    // all_of is true for an empty span, so the return below tests for emptiness too: a level
    // without dust is never valid. With three dusts and one left over, cleaned is false whatever
    // the star says. The star is required only while Editor::IsStarEnabled() holds.
    const bool cleaned = std::all_of(dustsOnMap.begin(), dustsOnMap.end(),
                                     [](const puzzle::Dust* d) { return d->IsPickedUp(); });
    return cleaned && !dustsOnMap.empty() && (starPickedup || !Editor::IsStarEnabled());
}

void EditorFinishScreen::HideAll() {
    // This loop switches off the grandchildren and leaves the direct children as they are.
    for (platform::SceneObject* child : Object().Children()) {
        for (platform::SceneObject* grandchild : child->Children()) {
            grandchild->SetActive(false);
        }
    }
    // The panels are also reached through their handles, so they go off wherever they sit in the
    // tree. The casts give the list a single element type.
    for (platform::Component* panel : {static_cast<platform::Component*>(validLevelEndScreen.Get()),
                                       static_cast<platform::Component*>(invalidLevelEndScreen.Get()),
                                       static_cast<platform::Component*>(shareScreen.Get()),
                                       static_cast<platform::Component*>(nameYourselfPopup.Get())}) {
        if (panel != nullptr) {
            panel->Object().SetActive(false);
        }
    }
}

void EditorFinishScreen::Show(bool starPickedup, std::span<puzzle::Dust* const> dustsOnMap) {
    HideAll();
    // Kept in the field because HideNameYourselfPopup calls ShowFinish later without judging the
    // run again.
    valid = IsValid(starPickedup, dustsOnMap);
    if (valid) {
        if (shell::Game* game = shell::Game::Shared()) {
            if (auto* screenshots = game->Get<shell::ScreenshotUtility>()) {
                screenshots->ValidateScreenshot();
            }
        }
    }
    ShowFinish();
}

// Hides nothing itself: a panel that is still on stays on beside this one, so callers clear the
// screen first.
void EditorFinishScreen::ShowFinish() {
    EditorFinishPanel* panel = valid ? static_cast<EditorFinishPanel*>(validLevelEndScreen.Get())
                                     : static_cast<EditorFinishPanel*>(invalidLevelEndScreen.Get());
    if (panel != nullptr) {
        panel->Show();
    }
    Object().SetActive(true);
}

void EditorFinishScreen::ShowShareScreen() {
    HideAll();
    Object().SetActive(true);
    if (shell::ShareScreen* share = shareScreen.Get()) {
        share->Show();
    }
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        player->update = true;
    }
}

void EditorFinishScreen::ShowNameYourselfPopup(bool fromFinishScreen,
                                               NameYourselfPopup::SuccessfulCallback successfulCallback) {
    menus::PopupInSound();
    nameYourselfShownFromValidation = fromFinishScreen;
    Object().SetActive(true);
    // Must come before the popup's Show, which switches the popup back on; in the other order it
    // would be hidden at once.
    HideAll();
    if (NameYourselfPopup* popup = nameYourselfPopup.Get()) {
        popup->Show(std::move(successfulCallback));
    }
}

void EditorFinishScreen::HideNameYourselfPopup() {
    menus::PopupOutSound();
    Object().SetActive(false);
    // When the popup was opened from the result, the object switched off above comes back with the
    // panel for the stored verdict. Otherwise the whole screen stays off.
    if (nameYourselfShownFromValidation) {
        if (NameYourselfPopup* popup = nameYourselfPopup.Get()) {
            popup->Hide();
        }
        nameYourselfShownFromValidation = false;
        Object().SetActive(true);
        ShowFinish();
    }
}

// --- The share popup ---

void EditorSharePopup::HideAll() {
    if (animation::Fla::SymbolInstance* picture = popup.Get()) {
        picture->Object().SetActive(false);
    }
    if (NameYourselfPopup* name = nameYourselfPopup.Get()) {
        name->Object().SetActive(false);
    }
}

void EditorSharePopup::Show() {
    HideAll();
    if (shell::Game* game = shell::Game::Shared()) {
        NameField::Show(levelNameText.Get(), game->GetLoadedLevelData().LevelName());
    }
    Object().SetActive(true);
    if (animation::Fla::SymbolInstance* picture = popup.Get()) {
        picture->Object().SetActive(true);
        menus::PlayOnce(*picture);
    }
}

void EditorSharePopup::Hide() {
    Object().SetActive(false);
}

void EditorSharePopup::ShowNameYourselfPopup(NameYourselfPopup::SuccessfulCallback successfulCallback) {
    Object().SetActive(true);
    HideAll();
    if (NameYourselfPopup* name = nameYourselfPopup.Get()) {
        name->Show(std::move(successfulCallback));
    }
}

// Only the outer object goes off here. The name popup's own state is cleared by HideAll, which
// both Show and ShowNameYourselfPopup call before switching anything inside on.
void EditorSharePopup::HideNameYourselfPopup() {
    Object().SetActive(false);
}

// --- The name popup ---

void NameYourselfPopup::Show(SuccessfulCallback callback) {
    shell::Game* game = shell::Game::Shared();
    shell::PlayerProfile* profile = game != nullptr ? game->GetProfile() : nullptr;
    // The field starts with its last text, "Guest" at first, unless the profile has a game service
    // name, which wins.
    std::string name = input_.text;
    if (profile != nullptr) {
        if (std::optional<std::string> known = profile->GameServicePlayerName()) {
            name = *known;
        }
    }
    successfulCallback = std::move(callback);
    Object().SetActive(true);
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayOnce(*player);
    }
    if (game != nullptr) {
        game->SetBackButton(backButton.Get());
    }
    input_.Open(name);
}

void NameYourselfPopup::Hide() {
    input_.Close();
    Object().SetActive(false);
}

void NameYourselfPopup::Update() {
    input_.Update(debugText, inputField.Get());
}

// --- Buttons ---

void EditorSharePopupBack::OnRelease() {
    if (EditorSharePopup* popup = editorSharePopup.Get()) {
        popup->Hide();
    }
}

void EditorSharePopupShare::OnRelease() {
    menus::ButtonInSound();
    if (EditorSharePopup* popup = editorSharePopup.Get()) {
        popup->Hide();
    }
    shell::ShareLoadedLevel();
}

void NameYourselfBackButton::OnRelease() {
    menus::ButtonOutSound();
    // The same button class serves both owners of the name popup; each handle that is set gets
    // told.
    if (EditorFinishScreen* screen = editorFinishScreen.Get()) {
        screen->HideNameYourselfPopup();
    }
    if (EditorSharePopup* popup = editorSharePopup.Get()) {
        popup->HideNameYourselfPopup();
    }
}

}  // namespace editor
