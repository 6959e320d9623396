#pragma once

#include <array>

#include "menus/common/popup.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"
#include "shell/buttons/rumble_button.h"

// The console edition's two extra options pages. Their handlers are bound to buttons in the
// console's scene and move the controller focus.

namespace menus {

/// The rumble strength: off or one of three, stored in the profile; the stored one is marked and
/// focused.
class OptionsRumbleMenu : public Popup {
    KEL_COMPONENT(OptionsRumbleMenu)
public:
    platform::Handle<shell::RumbleButton> off;
    platform::Handle<shell::RumbleButton> rumble1;
    platform::Handle<shell::RumbleButton> rumble2;
    platform::Handle<shell::RumbleButton> rumble3;

    void Show();
    void Hide() { ClosePopup(); }
    void UpdateButtons();
    void OnOff() { Store(0); }
    void OnRumble1() { Store(1); }
    void OnRumble2() { Store(2); }
    void OnRumble3() { Store(3); }

private:
    void Store(int strength);
};

/// The data page: save, load and delete each open a list of three slots, and any slot (or back)
/// closes it again. Nothing is saved, loaded or deleted here.
class OptionsDataMenu : public Popup {
    KEL_COMPONENT(OptionsDataMenu)
public:
    static constexpr const char* kPage = "dataManage";
    static constexpr const char* kSlots = "atSlots";
    static constexpr int kSlotCount = 3;

    platform::Handle<shell::ButtonScript> saveButton;
    std::array<platform::Handle<shell::ButtonScript>, kSlotCount> slotButtons;

    void Show();
    void Hide();
    void OnSave() { OpenSlots(); }
    void OnLoad() { OpenSlots(); }
    void OnDelete() { OpenSlots(); }
    void OnSlotsSelect0() { CloseSlots(); }
    void OnSlotsSelect1() { CloseSlots(); }
    void OnSlotsSelect2() { CloseSlots(); }
    void OnSlotsBack() { CloseSlots(); }

private:
    void OpenSlots();
    void CloseSlots();
};

}  // namespace menus
