#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace animation {

class FLALoader;
class Frame;
struct InternalFrame;

/// What plays the sounds named on animation frames. The shell's sound player derives from it and
/// publishes itself; until one does, frame sounds are silent.
class FrameSounds : public platform::Component {
public:
    /// The published instance, or none (always none once its scene has ended).
    static FrameSounds* Shared() { return SharedHandle().Get(); }
    static void Publish(FrameSounds* player) { SharedHandle() = player; }

    /// Plays the sound of one frame of the list, chosen uniformly at random, on `owner`.
    virtual void PlaySoundRandom(platform::SceneObject& owner,
                                 const std::vector<const InternalFrame*>& frames, FLALoader* loader,
                                 bool loop) = 0;
    virtual void PlaySoundRandom(platform::SceneObject& owner, const std::vector<Frame*>& frames,
                                 FLALoader* loader, bool loop) = 0;
    /// Plays the sound of every frame of the list, in order.
    virtual void PlaySounds(platform::SceneObject& owner, const std::vector<Frame*>& frames,
                            FLALoader* loader, bool loop) = 0;

private:
    static platform::Handle<FrameSounds>& SharedHandle() {
        static platform::Handle<FrameSounds> shared;
        return shared;
    }
};

}  // namespace animation
