#pragma once

#include "shell/audio/sound_player.h"

namespace menus {

// The interface clicks through the published sound player; silent when there is none.
inline void ButtonInSound() {
    if (auto* s = shell::SoundPlayer::Shared()) {
        s->PlayButtonIn();
    }
}
inline void ButtonOutSound() {
    if (auto* s = shell::SoundPlayer::Shared()) {
        s->PlayButtonOut();
    }
}
inline void PopupInSound() {
    if (auto* s = shell::SoundPlayer::Shared()) {
        s->PlayPopupIn();
    }
}
inline void PopupOutSound() {
    if (auto* s = shell::SoundPlayer::Shared()) {
        s->PlayPopupOut();
    }
}

}  // namespace menus
