/*
 * Asks the phone service whether the user's own music plays; a host without one answers no.
 */
#include "shell/services/platform_functions.h"

#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace shell {

bool PlatformFunctions::IsUserMusicPlaying() {
    const platform::PhoneServices* phone = platform::Device().phone;
    return phone != nullptr && phone->IsUserMusicPlaying();
}

}  // namespace shell
