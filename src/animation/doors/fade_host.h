#pragma once

#include "animation/doors/music.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace animation {

/// What a screen fade asks of the game: input off while covered, and the music faded along with
/// the cover. The main controller derives from it and publishes itself.
class FadeHost : public platform::Component {
public:
    static FadeHost* Shared() { return SharedHandle().Get(); }
    static void Publish(FadeHost* host) { SharedHandle() = host; }

    virtual void DisableInput() = 0;
    virtual void EnableInput() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// Starts the track at volume 0; the opening cover raises it.
    virtual void SwitchToMusic(Music music) = 0;

private:
    static platform::Handle<FadeHost>& SharedHandle() {
        static platform::Handle<FadeHost> shared;
        return shared;
    }
};

}  // namespace animation
