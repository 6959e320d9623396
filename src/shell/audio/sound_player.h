#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/doors/frame_sounds.h"
#include "platform/audio/audio.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace shell {

/// The sound effects: the interface sounds through a pool of one-shot sources on its own object,
/// which only grows, and the sounds that animation frames name, found among the loader's clips
/// and played on new sources of the animated object, which are pruned once they have played.
/// Nothing plays, and no source is made, while the player has sound off. It publishes itself as
/// the animation floor's frame sounds when it starts.
class SoundPlayer final : public animation::FrameSounds {
    KEL_COMPONENT(SoundPlayer)
public:
    /// Frame sounds name a clip followed by this (and perhaps more after it).
    static constexpr std::string_view kSoundSuffix = ".wav";
    /// The clip whose playing is logged with where it came from.
    static constexpr std::string_view kTracedClip = "floor_roll";

    /// The animation sources made for one object.
    struct ObjectSources {
        platform::Handle<platform::SceneObject> owner;
        const platform::SceneObject* key = nullptr;  ///< the owner's identity, to find its entry
        std::vector<platform::Handle<platform::AudioSource>> list;
    };

    // The interface clips, set in the scene.
    std::shared_ptr<platform::AudioClip> inSound;
    std::shared_ptr<platform::AudioClip> outSound;
    std::shared_ptr<platform::AudioClip> popupIn;
    std::shared_ptr<platform::AudioClip> popupOut;
    std::shared_ptr<platform::AudioClip> almostPerfectSound;
    std::shared_ptr<platform::AudioClip> okSound;
    std::shared_ptr<platform::AudioClip> perfectSound;
    std::shared_ptr<platform::AudioClip> fallout;
    /// The sources made for animation sounds, by object.
    std::vector<ObjectSources> sources;
    /// The interface sounds' pool, on this object.
    std::vector<platform::Handle<platform::AudioSource>> oneShotSources;

    /// The published sound player, or none.
    static SoundPlayer* Shared() { return dynamic_cast<SoundPlayer*>(FrameSounds::Shared()); }

    void PlayButtonIn() { PlaySound(inSound); }
    void PlayButtonOut() { PlaySound(outSound); }
    void PlayPopupIn() { PlaySound(popupIn); }
    void PlayPopupOut() { PlaySound(popupOut); }
    void PlayAlmostPerfect() { PlaySound(almostPerfectSound); }
    void PlayOk() { PlaySound(okSound); }
    void PlayPerfect() { PlaySound(perfectSound); }
    void PlayGameFinish() { PlaySound(perfectSound); }
    void PlayChapterFinish() { PlaySound(perfectSound); }
    void PlayFallout() { PlaySound(fallout); }

    /// Plays the clip once on the first idle source of the pool, or on a new one. The delay is
    /// not used.
    void PlaySound(const std::shared_ptr<platform::AudioClip>& clip, int delay = 0);
    /// Plays the loader's clip that the frame sound names on a new source of `owner`.
    void PlaySound(platform::SceneObject& owner, const std::string& soundName, animation::FLALoader* loader,
                   bool loop);
    /// The clip a frame sound names: the longest clip name that, followed by ".wav", begins the
    /// sound's name (the first in list order among equals); none when no clip fits.
    static std::shared_ptr<platform::AudioClip> FindClip(
        const std::vector<std::shared_ptr<platform::AudioClip>>& clips, std::string_view soundName);

    void PlaySoundRandom(platform::SceneObject& owner,
                         const std::vector<const animation::InternalFrame*>& frames,
                         animation::FLALoader* loader, bool loop) override;
    void PlaySoundRandom(platform::SceneObject& owner, const std::vector<animation::Frame*>& frames,
                         animation::FLALoader* loader, bool loop) override;
    void PlaySounds(platform::SceneObject& owner, const std::vector<animation::Frame*>& frames,
                    animation::FLALoader* loader, bool loop) override;
    void PlaySounds(platform::SceneObject& owner, const std::vector<const animation::InternalFrame*>& frames,
                    animation::FLALoader* loader, bool loop);

    /// Forgets the object and destroys the sources made for it.
    void DisableSoundEffectsForObject(platform::SceneObject& owner);
    /// Stops every audio source on the object.
    static void StopAllSounds(platform::SceneObject& owner);

    int StartPriority() const override;
    void Start() override;
    /// Prunes the animation sources that have played.
    void Update() override;

private:
    ObjectSources* Find(const platform::SceneObject& owner);
};

}  // namespace shell
