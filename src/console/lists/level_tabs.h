#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"

namespace console {

/// The level lists screen's tabs: frames of the screen root's one symbol.
enum class LevelTab { Own = 0, Top10 = 1, Recent = 2 };
inline constexpr int kLevelTabs = 3;

/// A tab's list script as the tab switcher sees it: it fills the tab's tiles when the tab comes up.
class SwitchTabList {
public:
    virtual void ActivateTab() = 0;

protected:
    ~SwitchTabList() = default;
};

/// The online list's fetcher on the screen root: asked at every tab change, it decides itself
/// whether a new download is due.
class SwitchTabDownload {
public:
    virtual void Download() = 0;

protected:
    ~SwitchTabDownload() = default;
};

/// On the level lists screen's root: each tab's list script and control script, and the
/// operation that brings one tab up (its frame of the root's symbol, its pair of scripts enabled
/// and the others disabled, its tiles filled, the online list asked for, the focus on its control
/// script). The main controller's tab operations call it after their common screen step.
class SwitchLevelTabs final : public platform::Component {
    KEL_COMPONENT(SwitchLevelTabs)
public:
    struct Tab {
        /// A component that is also a `SwitchTabList`.
        platform::Handle<platform::Component> list;
        platform::Handle<shell::ButtonScript> control;
    };

    std::array<Tab, kLevelTabs> tabs;
    /// A component that is also a `SwitchTabDownload`; none while the online tabs are not built.
    platform::Handle<platform::Component> download;

    void Show(LevelTab tab);
    /// The control script of a tab, none when the tab is not built.
    shell::ButtonScript* Control(LevelTab tab) const { return tabs[int(tab)].control.Get(); }
};

}  // namespace console
