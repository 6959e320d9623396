#pragma once

#include <string>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "console/lists/cloud_tab_controls.h"
#include "console/lists/level_tabs.h"
#include "console/lists/switch_cloud_download_script.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace console {

/// One online tab of the level lists: shows the loading circle until the download script has the
/// list, then fills the tab's tiles with the levels of one segment of it.
class SwitchCloudScript : public platform::Component, public SwitchTabList {
public:
    /// The segment shown when the setting names none that the list has.
    static constexpr const char* kNullSegment = "null";

    platform::Handle<platform::SceneObject> contentLayer;
    platform::Handle<platform::SceneObject> loadingLayer;
    platform::Handle<animation::Fla::SymbolInstance> loadingCircle;
    platform::Handle<platform::SceneObject> deleteButton;
    /// The three page dots: own levels, top ten, recent.
    std::vector<platform::Handle<platform::SceneObject>> dots;
    platform::Handle<SwitchCloudDownloadScript> download;
    /// The line shown in place of the tiles when the tab has no level to show.
    platform::Handle<platform::SceneObject> emptyText;
    /// The server segment this tab shows (a setting); empty or absent from the list, the tab
    /// shows the segment named "null", else the list's last one.
    std::string segmentName;

    /// The tab's control script, which holds its tiles.
    virtual SwitchLevelListControlScript* GetControl() const = 0;
    /// The tab's page dot, which is its tab's number.
    virtual int Dot() const = 0;
    /// Shows the tab: its page dot, then the levels when the list is there, else the loading
    /// circle until it comes.
    void Activate();
    void ActivateTab() override { Activate(); }
    /// Fills the tiles and hands the focus to the tab's control script.
    void ShowLevels();
    void ShowLoading();

    void Update() override;

private:
    void HideTiles();
    const std::vector<SwitchCloudDownloadScript::CloudLevel>* ShownSegment() const;

    /// The download script's `generation` of the list on the tiles; -1 for none.
    int shown_ = -1;
};

class SwitchCloudTop10Script final : public SwitchCloudScript {
    KEL_COMPONENT(SwitchCloudTop10Script)
public:
    platform::Handle<SwitchCloudTop10ControlScript> control;

    SwitchLevelListControlScript* GetControl() const override { return control.Get(); }
    int Dot() const override { return int(LevelTab::Top10); }
};

class SwitchCloudRecentScript final : public SwitchCloudScript {
    KEL_COMPONENT(SwitchCloudRecentScript)
public:
    platform::Handle<SwitchCloudRecentControlScript> control;

    SwitchLevelListControlScript* GetControl() const override { return control.Get(); }
    int Dot() const override { return int(LevelTab::Recent); }
};

}  // namespace console
