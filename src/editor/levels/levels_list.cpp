/*
 * Builds the rows of the own-levels list from the store and answers the buttons on and around
 * them. Refresh is the centre: confirming a delete or renaming changes the store and then calls
 * it, and it replaces the old rows with new copies of the template. Rows and buttons therefore
 * hand on the file name, which is the level's key, and keep handles instead of pointers in delayed
 * callbacks. Deleting takes two steps, DeleteLevel remembering the file and DeleteConfirm acting
 * on it, while Update finishes closing the popup.
 */
#include "editor/levels/levels_list.h"

#include "animation/text/text_instance.h"
#include "animation/tree/layer.h"
#include "editor/levels/rename_popup.h"
#include "editor/store/editor_save.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "online/requests/request_manager.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/play/playfield.h"
#include "shell/game/game.h"
#include "shell/save/save_data.h"
#include "shell/services/analytics_events.h"
#include "shell/services/taptic.h"

namespace editor {

using platform::SceneObject;

namespace {
// Null both when there is no game and when its store is not an EditorSave, so callers test the
// result before use.
EditorSave* Store() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? dynamic_cast<EditorSave*>(game->GetEditorSave()) : nullptr;
}

/// Whether a stored level document carries a recorded solution: a `steps` element with steps.
bool HasSolution(const std::string& fileName) {
    // Loads the whole document on each call, once per row in a refresh. A missing store, an
    // unreadable file and a steps element without children all count as no solution.
    shell::Game* game = shell::Game::Shared();
    shell::SaveData* store = game != nullptr ? game->GetSaveData() : nullptr;
    if (store == nullptr) {
        return false;
    }
    std::optional<platform::XmlDocument> doc = store->LoadXml(fileName);
    if (!doc) {
        return false;
    }
    for (const platform::XmlElement& steps : doc->Root().Children("steps")) {
        if (!steps.Children().empty()) {
            return true;
        }
    }
    return false;
}
}  // namespace

// --- LevelsList ---

void LevelsList::Start() {
    // The template itself stays hidden; Refresh switches on each copy instead.
    if (SceneObject* row = objReference.Get()) {
        row->SetActive(false);
    }
    if (SceneObject* layer = popupRename.Get()) {
        layer->SetActive(false);
    }
}

void LevelsList::Refresh() {
    EditorSave* store = Store();
    if (store != nullptr) {
        // The store is brought up to date before GetLevels reads it below.
        store->RefreshLevels();
    }
    for (const auto& row : elements) {
        if (SceneObject* o = row.Get()) {
            // An old row leaves its parent before it is destroyed, so the layer that receives the
            // new rows no longer holds it, whenever the destruction takes effect.
            o->SetParent(nullptr, false);
            o->Destroy();
        }
    }
    // From here on the list is empty, and it stays so when the store or the template is missing.
    elements.clear();
    SceneObject* reference = objReference.Get();
    // When the template's parent is an animation layer, the layer makes the copies; otherwise the
    // template is duplicated as a plain object under the same parent.
    auto* layer = reference != nullptr && reference->Parent() != nullptr
                      ? reference->Parent()->Get<animation::Layer>()
                      : nullptr;
    if (store != nullptr && reference != nullptr) {
        const std::vector<shell::OwnLevels::Pair> levels = store->GetLevels();
        int i = 0;
        for (const shell::OwnLevels::Pair& level : levels) {
            SceneObject* row =
                layer != nullptr ? layer->Duplicate(*reference) : reference->Duplicate(reference->Parent());
            // The copy draws at once, before its badge is set: an expanded player's redraw shows
            // every object of its spans again.
            row->SetActive(true);
            // Two passes on purpose: all players of the row are marked and have their meshes reset
            // before the first one refreshes, so no refresh runs beside a player still waiting for
            // its reset.
            for (auto* player : row->GetInChildren<animation::Fla::SymbolInstance>(true)) {
                player->update = true;
                player->ResetMesh();
            }
            for (auto* player : row->GetInChildren<animation::Fla::SymbolInstance>(true)) {
                player->Refresh();
            }
            if (auto* element = row->GetInChildrenFirst<LevelsListElement>(true)) {
                // The pair holds the display name first and the file name second; the solution
                // check and the upload button below use the second.
                element->SetFilename(level.first, level.second);
                element->levelList = this;
            }
            SceneObject* badge = row->Find(kBadge);
            SceneObject* cloud = row->Find(kCloudButton);
            auto* upload = cloud != nullptr ? cloud->Get<UploadFromLevelListButton>() : nullptr;
            // One answer drives both the badge and the cloud button, so a row cannot show the
            // badge and refuse the upload.
            const bool proven = HasSolution(level.second);
            if (badge != nullptr) {
                badge->SetActive(proven);
            }
            if (upload != nullptr) {
                if (proven) {
                    upload->Enable(level.second);
                } else {
                    upload->Disable();
                }
            }
            // The offset counts from the template: rows 0, 1 and 2 stand 0, 120 and 240 units
            // along y from it.
            row->SetLocalPosition(reference->LocalPosition() +
                                  glm::vec3(0.0f, kRowStep * static_cast<float>(i), 0.0f));
            row->SetLocalScale(reference->LocalScale());
            row->SetLocalRotation(reference->LocalRotation());
            glm::vec3 at = row->LocalPosition();
            // Depth is set outright, not added: a template at z 5 still gives rows at z 20.
            at.z = kRowZ;
            row->SetLocalPosition(at);
            // LevelCount reads the size of this vector, so it counts the rows built and not the
            // levels stored.
            elements.emplace_back(row);
            ++i;
        }
    }
    if (menus::LevelsListScroll* scroll = scroller.Get()) {
        // The scroller refreshes after the loop, when the new rows are in place.
        scroll->Refresh();
    }
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        player->update = true;
    }
    if (shell::Game* game = shell::Game::Shared()) {
        // Done on each refresh, even one that built no rows, so the back key leads to this list's
        // button.
        game->SetBackButton(backButton.Get());
    }
}

void LevelsList::CreateNewLevel() {
    EditorSave* store = Store();
    shell::Game* game = shell::Game::Shared();
    if (store == nullptr || game == nullptr) {
        return;
    }
    const std::string filename = store->CreateNewLevel();
    // The loaded-level data learn the new file before the boards load it and the editor opens.
    game->GetLoadedLevelData().EditorLoaded(filename, kNewLevelName);
    // Both boards get the new file name, with no document passed, so neither is left on the level
    // it held before.
    for (puzzle::Playfield* board : {playfield.Get(), editor.Get()}) {
        if (board != nullptr) {
            board->LoadEditor(filename, nullptr, "", EditorSave::kEditorBackground);
        }
    }
    game->ShowEditor(filename, false);
}

void LevelsList::LoadLevel(const std::string& /*levelName*/, const std::string& filename) {
    if (shell::Game* game = shell::Game::Shared()) {
        game->LoadLevelToEdit(filename);
    }
}

void LevelsList::DeleteLevel(const std::string& filename) {
    // Nothing is deleted yet. The name waits here for DeleteConfirm, which takes no argument, so
    // the popup has to be opened through this method.
    delteFileName = filename;
    menus::PopupInSound();
    if (SceneObject* popup = popupDelete.Get()) {
        popup->SetActive(true);
        if (auto* player = popup->Get<animation::Fla::SymbolInstance>()) {
            // The speed may still be negative from a closing playback cut short. Update reads a
            // negative speed as closing and would switch the reopened popup off.
            player->playbackFPS = kPopupSpeed;
            menus::PlayOnce(*player);
        }
    }
}

void LevelsList::DeleteNo() {
    menus::PopupOutSound();
    if (SceneObject* popup = popupDelete.Get()) {
        if (auto* player = popup->Get<animation::Fla::SymbolInstance>()) {
            // The popup stays active while it plays backwards, and Update switches it off at the
            // end; without a player there is nothing to wait for.
            menus::PlayBackOnce(*player);
        } else {
            popup->SetActive(false);
        }
    }
}

void LevelsList::DeleteConfirm() {
    // Yes and no close the popup in the same way, so the closing starts here and the deletion
    // follows while it plays.
    DeleteNo();
    if (EditorSave* store = Store()) {
        store->DeleteLevel(delteFileName);
        // The store is saved right after the deletion, before Refresh reads it again.
        store->Save();
    }
    Refresh();
}

void LevelsList::RenameLevel(const std::string& filename, const std::string& newname) {
    if (EditorSave* store = Store()) {
        store->RenameLevel(filename, newname);
    }
    // This destroys all rows, including the one whose Rename may have led here, so a caller must
    // not touch its row after the call.
    Refresh();
}

void LevelsList::Save() {
    if (EditorSave* store = Store()) {
        store->Save();
    }
}

void LevelsList::Update() {
    SceneObject* popup = popupDelete.Get();
    if (popup == nullptr || !popup->ActiveSelf()) {
        return;
    }
    auto* player = popup->Get<animation::Fla::SymbolInstance>();
    // The closing playback has come back to its start: the popup goes away.
    if (player != nullptr && player->playing && player->playbackFPS < 0.0f && player->playbackTime <= 0.0f) {
        popup->SetActive(false);
        player->playbackFPS = kPopupSpeed;
    } else if (player != nullptr && !player->playing && player->playbackFPS < 0.0f) {
        // The player may also have stopped by itself before this method saw it at time 0; the
        // negative speed still marks that as a closing.
        popup->SetActive(false);
        player->playbackFPS = kPopupSpeed;
    }
}

// --- LevelsListElement ---

void LevelsListElement::SetFilenameBase(const std::string& display, const std::string& file) {
    displayName = display;
    filename = file;
}

void LevelsListElement::SetFilename(const std::string& display, const std::string& file) {
    SetFilenameBase(display, file);
    // The row's label is not under this object but under its grandparent, so the search starts two
    // levels up. Without a grandparent the names are stored and no text changes.
    SceneObject* parent = Object().Parent();
    SceneObject* grand = parent != nullptr ? parent->Parent() : nullptr;
    if (grand != nullptr) {
        if (auto* text = grand->GetInChildrenFirst<animation::Fla::TextInstance>(true)) {
            text->SetText(display);
        }
    }
}

void LevelsListElement::Rename(const std::string& newname) {
    if (LevelsList* list = levelList.Get()) {
        list->RenameLevel(filename, newname);
    }
}

void LevelsListElement::Release(const glm::vec3& /*position*/) {
    if (!validTap || userInteractionDisabled) {
        return;
    }
    // One tap opens the level once: a further release needs a new tap.
    validTap = false;
    menus::ButtonInSound();
    shell::AnalyticsEvents::EditorLevelEdited();
    // The list handle and both names are copied for the callback, because a refresh during the
    // fade could destroy this row.
    platform::Handle<LevelsList> list = levelList;
    const std::string file = filename;
    const std::string name = displayName;
    auto open = [list, file, name] {
        if (LevelsList* l = list.Get()) {
            l->LoadLevel(name, file);
        }
    };
    animation::FadeScript* cover = fade.Get();
    // The row's own fade comes first, then the list's; with neither, the level opens at once.
    if (cover == nullptr && levelList) {
        cover = levelList->fade.Get();
    }
    if (cover == nullptr) {
        open();
        return;
    }
    cover->Object().SetActive(true);
    cover->FadeInWithoutBubble(open);
}

// --- UploadFromLevelListButton ---

void UploadFromLevelListButton::SetButtonIconFrame(float frame) {
    for (const auto& icon : buttonIcons) {
        if (auto* player = icon.Get()) {
            player->SetFirstFrame(frame);
        }
    }
}

void UploadFromLevelListButton::RestOwnAnimation() {
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        // Ends an animation left by an earlier press, such as the loading one, before going back
        // to frame 0.
        player->StopAnimation();
        player->SetFirstFrame(0.0f);
    }
}

void UploadFromLevelListButton::Disable() {
    SetButtonIconFrame(kDisabledFrame);
    // OnRelease tests this flag before anything else, so a disabled button neither uploads nor
    // shares.
    uploadEnabled = false;
    RestOwnAnimation();
}

void UploadFromLevelListButton::Enable(const std::string& fileName) {
    levelID = fileName;
    EditorSave* store = Store();
    // The icon depends on the store: frame 81 for an uploaded level, frame 0 for one still to be
    // uploaded or when there is no store.
    SetButtonIconFrame(store != nullptr && store->IsLevelUploaded(fileName) ? kUploadedFrame : 0.0f);
    uploadEnabled = true;
    RestOwnAnimation();
}

void UploadFromLevelListButton::OnRelease() {
    menus::ButtonInSound();
    auto* player = Get<animation::Fla::SymbolInstance>();
    if (!uploadEnabled) {
        if (player != nullptr) {
            player->PlayAnimation("notValidated");
        }
        return;
    }
    EditorSave* store = Store();
    // Sharing is tested before uploading, so a level the store lists as uploaded is not sent
    // again.
    if (store != nullptr && store->IsLevelUploaded(levelID)) {
        if (player != nullptr) {
            player->PlayAnimation("uploaded_onTap");
        }
        const platform::Services& device = platform::Device();
        if (device.phone != nullptr) {
            // Despite its name, levelID holds the file name; the ID that goes into the link is
            // looked up in the store by it.
            const std::string link = std::string(kLinkScheme) + online::OnlineSettings::LinkHost + "?" +
                                     store->GetLevelID(levelID).value_or("");
            const std::string folder =
                device.files != nullptr ? device.files->DataPath() + "/" : std::string();
            // The picture goes by the file name too: a level stored as abc is shared with abc.png
            // from the data folder.
            device.phone->Share(link, folder + levelID + ".png");
        }
        return;
    }
    online::RequestManager* server = online::RequestManager::Shared();
    shell::Game* game = shell::Game::Shared();
    std::optional<platform::XmlDocument> doc;
    if (game != nullptr && game->GetSaveData() != nullptr) {
        doc = game->GetSaveData()->LoadXml(levelID);
    }
    if (server == nullptr || !doc) {
        // Without a server or a readable document the button turns itself off, and stays so until
        // Enable is called again, for example by the next refresh.
        Disable();
        return;
    }
    if (player != nullptr) {
        player->PlayAnimation("cloudup_loading", true);
    }
    // The answer may arrive after the list has been rebuilt. The handle then yields null and the
    // callback ends without touching the old button.
    platform::Handle<UploadFromLevelListButton> self(this);
    const std::string file = levelID;
    server->UploadLevel(*doc, file, [self, file](bool success) {
        UploadFromLevelListButton* me = self.Get();
        if (me == nullptr) {
            return;
        }
        if (!success) {
            me->Disable();
            return;
        }
        // Enable asks the store again, so the uploaded icon appears if the store has the upload on
        // record by now. It also stops the button's animation, so the closing animation below has
        // to start after it.
        me->Enable(file);
        if (auto* own = me->Get<animation::Fla::SymbolInstance>()) {
            own->PlayAnimation("uploaded");
        }
    });
}

// --- The list's buttons ---

void CreateNewLevelUnderCover(LevelsList* list) {
    auto create = [] {
        if (shell::Game* game = shell::Game::Shared()) {
            game->CreateNewLevel();
        }
    };
    animation::FadeScript* cover = list != nullptr ? list->fade.Get() : nullptr;
    // The callback does not use the list, so a null list still creates the level, just without a
    // cover.
    if (cover == nullptr) {
        create();
        return;
    }
    cover->Object().SetActive(true);
    cover->FadeInWithoutBubble(create);
}

void CreateNewLevelButton::OnRelease() {
    menus::ButtonInSound();
    CreateNewLevelUnderCover(levelList.Get());
}

void LevelListDelete::OnRelease() {
    menus::ButtonInSound();
    shell::Taptic::Notification(shell::Taptic::NotificationFeedback::Warning);
    if (LevelsList* list = levelsList.Get(); list != nullptr && levelsListElement) {
        // This just opens the confirmation popup; the file goes when DeleteLevelYes calls
        // DeleteConfirm.
        list->DeleteLevel(levelsListElement->filename);
    }
}

void DeleteLevelYes::OnRelease() {
    menus::ButtonInSound();
    if (LevelsList* list = levelList.Get()) {
        list->DeleteConfirm();
    }
}

void DeleteLevelNo::OnRelease() {
    menus::ButtonOutSound();
    if (LevelsList* list = levelList.Get()) {
        list->DeleteNo();
    }
}

void LevelListRename::Release(const glm::vec3& position) {
    // Read before the base class handles the release, since that call may change the flag.
    const bool counted = validTap;
    ButtonScript::Release(position);
    if (!counted || !elem) {
        return;
    }
    if (SceneObject* layer = renameLayer.Get()) {
        layer->SetActive(true);
    }
    SceneObject* popupObject = renamePopup.Get();
    if (popupObject == nullptr) {
        return;
    }
    // The popup object is switched on before the row is handed over, and its player is started
    // last.
    popupObject->SetActive(true);
    if (auto* popup = popupObject->Get<RenamePopup>()) {
        popup->RenameLevel(*elem);
    }
    if (auto* player = popupObject->Get<animation::Fla::SymbolInstance>()) {
        player->MakeLocal();
        player->SetLayerVisible("Layer 2", true);
        player->Play();
    }
}

}  // namespace editor
