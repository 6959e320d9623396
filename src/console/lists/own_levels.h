#pragma once

#include <string>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "console/lists/level_list_control.h"
#include "console/lists/level_tabs.h"
#include "editor/levels/levels_list.h"
#include "menus/common/popup.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_delegate.h"

namespace console {

class SwitchLevelListDeleteConfirmPopup;

/// The own-levels tab: the player's levels on the tab's fixed tiles, in file-name order, one a
/// tile, and after them the create-new tile. Only the first levels that fit show; the tab has no
/// pages.
class SwitchEditorLevelList final : public editor::LevelsList, public SwitchTabList {
    KEL_COMPONENT(SwitchEditorLevelList)
public:
    /// A page dot's frames: 0 to 5.99 it lights up, 6 to 11.99 it goes out.
    static constexpr float kDotOn = 5.99f;
    static constexpr float kDotOut = 11.99f;

    platform::Handle<platform::SceneObject> contentLayer;
    platform::Handle<platform::SceneObject> loadingLayer;
    platform::Handle<platform::SceneObject> deleteButton;
    platform::Handle<platform::SceneObject> selector;
    std::vector<platform::Handle<platform::SceneObject>> fields;
    /// One a tab: own, top ten, newest.
    std::vector<platform::Handle<platform::SceneObject>> dots;

    void Activate() override;
    void Refresh() override;
    void ActivateTab() override { Activate(); }

    /// Lights the dot of the tab `shown` and puts the others out; shared with the online tabs.
    static void ShowDots(const std::vector<platform::Handle<platform::SceneObject>>& dots, int shown);
};

/// A tile of the own-levels tab: a level with its picture and name (symbol frame 3), or the
/// create-new tile (frame 4).
class SwitchEditorLevelListElem final : public editor::LevelsListElement {
    KEL_COMPONENT(SwitchEditorLevelListElem)
public:
    static constexpr float kLevelFrame = 3;
    static constexpr float kNewLevelFrame = 4;
    static constexpr const char* kName = "info";
    static constexpr const char* kNameText = "levelName";
    static constexpr const char* kThumbnail = "thumbnail/thumbnail.xml";

    platform::Handle<animation::Fla::SymbolInstance> loadingDots;

    void SetFilename(const std::string& display, const std::string& file) override;
    void NewLevel();
    bool IsNewLevelTile() const;
    void Release(const glm::vec3& position) override;
};

/// The own-levels tab's controller: the right trigger steps to the online top ten, X asks to
/// delete the selected level (nothing on the create-new tile).
class SwitchEditorLevelListControlScript final : public SwitchLevelListControlScript {
    KEL_COMPONENT(SwitchEditorLevelListControlScript)
public:
    platform::Handle<SwitchLevelListDeleteConfirmPopup> switchLevelListDeleteConfirmPopup;

    void OnTriggerRight() override;
    void OnKeyX() override;
};

/// Delete this level? Opens with No focused; both answers give the focus back to the tab.
class SwitchLevelListDeleteConfirmPopup final : public menus::Popup {
    KEL_COMPONENT(SwitchLevelListDeleteConfirmPopup)
public:
    std::string levelToDelete;
    platform::Handle<SwitchEditorLevelListControlScript> switchEditorLevelListControlScript;
    platform::Handle<shell::ButtonScript> noButton;

    void Show(const std::string& level);
    void Hide() { ClosePopup(); }
    void Yes();
    void No();
};

// The popup's buttons: A reaches `OnRelease`; B and minus answer No.

class SwitchLevelListDeleteConfirmPopupYes final : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchLevelListDeleteConfirmPopupYes)
public:
    platform::Handle<SwitchLevelListDeleteConfirmPopup> switchLevelListDeleteConfirmPopup;
    void OnRelease() override;
    void OnBack() override;
};

class SwitchLevelListDeleteConfirmPopopNo final : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchLevelListDeleteConfirmPopopNo)
public:
    platform::Handle<SwitchLevelListDeleteConfirmPopup> switchLevelListDeleteConfirmPopup;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

}  // namespace console
