#pragma once

#include <memory>

#include "animation/doors/music.h"
#include "platform/audio/audio.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/task.h"

namespace shell {

/// The background music: one looping track at a time on one streamed source of the main
/// controller's object (`Game::GetMusic`), switched with volume fades, and silent while the
/// player has music off or the user's own music plays. Fades are tasks resumed once a frame; a
/// new fade stops the running ones first.
class MusicPlayer final : public platform::Component {
    KEL_COMPONENT(MusicPlayer)
public:
    using Music = animation::Music;

    // Volume per second.
    static constexpr float kFadeInSpeed = 2.2f;
    static constexpr float kFadeOutSpeed = 2.2f;
    static constexpr float kSwitchFadeOutSpeed = 2.0f;

    // The tracks, set in the scene.
    std::shared_ptr<platform::AudioClip> menuMusic;
    std::shared_ptr<platform::AudioClip> introMusic;
    std::shared_ptr<platform::AudioClip> chapter1Music;
    std::shared_ptr<platform::AudioClip> chapter2Music;
    std::shared_ptr<platform::AudioClip> chapter3Music;
    std::shared_ptr<platform::AudioClip> chapter4Music;
    std::shared_ptr<platform::AudioClip> chapter5Music;

    /// The music's source: the first audio source on this object, made when there is none.
    platform::AudioSource* musicPlayer();
    /// The track of a `Music`; none for `NumMusic`.
    std::shared_ptr<platform::AudioClip> ClipOf(Music music) const;

    /// For the screen fade: sets the track (`NumMusic` keeps the current one) at volume 0,
    /// looping, and starts it unless music is off or the user's music plays. The fade then
    /// raises the volume.
    void SwitchToMusic(Music music);
    void SetMusicVolume(float volume);
    void PlayMenuMusic();
    /// The editor plays the second chapter's track.
    void PlayEditorMusic();
    /// Fades over to the clip; nothing when music is off or the clip is already set.
    void PlayMusic(const std::shared_ptr<platform::AudioClip>& clip);
    /// Starts the clip at volume 0 and fades it in; paused at once while the user's music plays.
    void StartPlaying(const std::shared_ptr<platform::AudioClip>& clip);
    /// The options' and main menu's switches: fade out and pause, or back in.
    void PauseMenuMusic();
    void ResumeMenuMusic();

    void Awake() override;

private:
    void StopFades() { StopAllTasks(); }
    platform::Task FadeIn();
    platform::Task FadeOutThenPause();
    platform::Task FadeOutThenSwitch(std::shared_ptr<platform::AudioClip> clip);

    platform::Handle<platform::AudioSource> source_;
};

}  // namespace shell
