#pragma once

#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"

namespace menus {

/// The open-and-close dance every popup of the menus shares: opening activates the object, plays
/// its symbol once from the start and plays the popup-in sound; closing plays the symbol backwards
/// over its whole length with `closing` set, and the end of that playback deactivates the object.
/// Subclasses hear the two ends through `Opened` and `Closed`.
class Popup : public animation::Fla::SymbolInstanceDelegate {
public:
    /// The closing playback runs.
    bool closing = false;
    /// While the popup is open the device back key presses this button (its No or close), and
    /// the back button of what lies beneath returns when it closes. None leaves the key alone.
    platform::Handle<shell::ButtonScript> backKey;

    /// Activates, plays once, redraws; `sound` plays the popup-in click.
    void OpenPopup(bool sound = true);
    /// Plays backwards over the whole symbol; `sound` plays the popup-out click.
    void ClosePopup(bool sound = true);
    bool IsOpen() const;

    void AnimationFinished() override;

protected:
    /// The opening playback has ended.
    virtual void Opened() {}
    /// The closing playback has ended and the object is inactive.
    virtual void Closed() {}

    animation::Fla::SymbolInstance* Symbol() const { return Get<animation::Fla::SymbolInstance>(); }

private:
    void TakeBackKey();
    void ReturnBackKey();

    platform::Handle<shell::ButtonScript> backBeneath_;
};

/// Plays a player's whole symbol once from the start and redraws it at once.
void PlayOnce(animation::Fla::SymbolInstance& symbol);
/// Plays a player's whole symbol backwards once.
void PlayBackOnce(animation::Fla::SymbolInstance& symbol);

}  // namespace menus
