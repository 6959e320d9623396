#pragma once

#include <string>
#include <vector>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "editor/levels/rename_popup.h"
#include "menus/lists/levels_list_scroll.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/game/screens.h"

namespace editor {

/// The own-levels list: one row per stored level, copied from a template row and sorted by
/// display name, each with its name, a validated badge and a cloud button; from here the player
/// opens, creates, renames, deletes and shares levels. Rows are rebuilt on every refresh.
class LevelsList : public shell::OwnLevelsScreen {
    KEL_COMPONENT(LevelsList)
public:
    /// Rows stand this far apart along the layer's y, and this far in front of it.
    static constexpr float kRowStep = 120.0f;
    static constexpr float kRowZ = 20.0f;
    static constexpr const char* kBadge = "Layer 3/validated_badge_C.xml";
    static constexpr const char* kCloudButton = "Layer 2/button_cloudup_small_anim.xml";
    static constexpr const char* kNewLevelName = "New Level";
    /// The delete popup's playback speed, restored once it has closed.
    static constexpr float kPopupSpeed = 24.0f;

    platform::Handle<platform::SceneObject> objReference;
    platform::Handle<platform::SceneObject> popupRename;
    platform::Handle<puzzle::Playfield> editor;
    platform::Handle<puzzle::Playfield> playfield;
    platform::Handle<platform::SceneObject> popupDelete;
    platform::Handle<menus::LevelsListScroll> scroller;
    platform::Handle<animation::FadeScript> fade;
    platform::Handle<shell::ButtonScript> backButton;
    std::vector<platform::Handle<platform::SceneObject>> elements;
    std::string delteFileName;

    virtual void DeleteLevel(const std::string& filename);
    virtual void Refresh();
    void Activate() override { Refresh(); }
    void CreateNewLevel() override;
    int LevelCount() const override { return static_cast<int>(elements.size()); }
    animation::FadeScript* GetFade() override { return fade.Get(); }
    void LoadLevel(const std::string& levelName, const std::string& filename);
    void DeleteNo();
    void DeleteConfirm();
    void RenameLevel(const std::string& filename, const std::string& newname);
    void Save();

    void Start() override;
    void Update() override;
};

/// One row: its level, and the list it belongs to. A tap that stays on the row opens the level.
class LevelsListElement : public shell::ButtonScript {
    KEL_COMPONENT(LevelsListElement)
public:
    std::string filename;
    std::string displayName;
    platform::Handle<LevelsList> levelList;
    platform::Handle<animation::FadeScript> fade;
    platform::Handle<RenamePopup> renamePopup;

    void Tap(const glm::vec3&) override { validTap = true; }
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override { validTap = false; }
    void Release(const glm::vec3& position) override;
    void SetFilenameBase(const std::string& display, const std::string& file);
    virtual void SetFilename(const std::string& display, const std::string& file);
    void Rename(const std::string& newname);
};

/// The row's cloud button: answers "not validated" for a level without a recorded solution,
/// uploads a proven one and shares the link of an uploaded one.
class UploadFromLevelListButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(UploadFromLevelListButton)
public:
    static constexpr float kDisabledFrame = 26.0f;
    static constexpr float kUploadedFrame = 81.0f;

    /// The link's fixed scheme; its host part is the online settings'.
    static constexpr const char* kLinkScheme = "kelvarin://";

    std::vector<platform::Handle<animation::Fla::SymbolInstance>> buttonIcons;
    bool uploadEnabled = false;
    std::string levelID;

    void Enable(const std::string& fileName);
    void Disable();
    void SetButtonIconFrame(float frame);
    void OnRelease() override;

private:
    void RestOwnAnimation();
};

/// Covers the list with its fade, then asks the game for a new level; without a list or a fade
/// the level comes at once. The create-new button and the console's create-new tile both go here.
void CreateNewLevelUnderCover(LevelsList* list);

class CreateNewLevelButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(CreateNewLevelButton)
public:
    platform::Handle<LevelsList> levelList;
    void OnRelease() override;
};

class LevelListDelete final : public shell::ButtonDelegate {
    KEL_COMPONENT(LevelListDelete)
public:
    platform::Handle<LevelsList> levelsList;
    platform::Handle<LevelsListElement> levelsListElement;
    void OnRelease() override;
};

class DeleteLevelYes final : public shell::ButtonDelegate {
    KEL_COMPONENT(DeleteLevelYes)
public:
    platform::Handle<LevelsList> levelList;
    void OnRelease() override;
};

class DeleteLevelNo final : public shell::ButtonDelegate {
    KEL_COMPONENT(DeleteLevelNo)
public:
    platform::Handle<LevelsList> levelList;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

/// The row's rename button.
class LevelListRename final : public shell::ButtonScript {
    KEL_COMPONENT(LevelListRename)
public:
    platform::Handle<platform::SceneObject> renameLayer;
    platform::Handle<platform::SceneObject> renamePopup;
    platform::Handle<LevelsListElement> elem;

    void Release(const glm::vec3& position) override;
};

}  // namespace editor
