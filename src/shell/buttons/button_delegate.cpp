/*
 * Forwards button clicks to the published sound player, and does nothing when there is none to be
 * found.
 */
#include "shell/buttons/button_delegate.h"

#include "shell/audio/sound_player.h"

namespace shell {

void ButtonDelegate::PlayInSound() {
    if (SoundPlayer* sounds = SoundPlayer::Shared()) {
        sounds->PlayButtonIn();
    }
}

void ButtonDelegate::PlayOutSound() {
    if (SoundPlayer* sounds = SoundPlayer::Shared()) {
        sounds->PlayButtonOut();
    }
}

}  // namespace shell
