/*
 * Plays the background tracks through a single audio source, so changing track means changing that
 * source's clip and volume. SwitchToMusic sets a track at volume 0 and leaves raising it to the
 * caller through SetMusicVolume. PlayMusic does its own fading: a playing track goes through
 * FadeOutThenSwitch, which calls StartPlaying, which in turn starts FadeIn. The fades all write
 * the same volume, so two running together would pull against each other.
 */
#include "shell/audio/music_player.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "shell/audio/audio_switches.h"
#include "shell/services/platform_functions.h"

namespace shell {

void MusicPlayer::Awake() {
    musicPlayer();
}

platform::AudioSource* MusicPlayer::musicPlayer() {
    // Looked up on first use and then kept, so callers need not wait for Awake.
    if (!source_) {
        platform::AudioSource* found = Object().Get<platform::AudioSource>();
        source_ = found != nullptr ? found : &Object().Add<platform::AudioSource>();
        source_->streamed = true;
    }
    return source_.Get();
}

std::shared_ptr<platform::AudioClip> MusicPlayer::ClipOf(Music music) const {
    switch (music) {
        case Music::Menu:
            return menuMusic;
        case Music::Intro:
            return introMusic;
        case Music::Chapter1:
            return chapter1Music;
        case Music::Chapter2:
            return chapter2Music;
        case Music::Chapter3:
            return chapter3Music;
        case Music::Chapter4:
            return chapter4Music;
        case Music::Chapter5:
            return chapter5Music;
        case Music::NumMusic:
            break;
    }
    return nullptr;
}

void MusicPlayer::SwitchToMusic(Music music) {
    platform::AudioSource* source = musicPlayer();
    if (music != Music::NumMusic) {
        source->clip = ClipOf(music);
    }
    source->volume = 0;
    source->loop = true;
    if (!PlatformFunctions::IsUserMusicPlaying() && IsMusicSwitchedOn()) {
        source->Play();
    }
}

void MusicPlayer::SetMusicVolume(float volume) {
    musicPlayer()->volume = volume;
}

void MusicPlayer::PlayMenuMusic() {
    PlayMusic(menuMusic);
}

void MusicPlayer::PlayEditorMusic() {
    PlayMusic(chapter2Music);
}

void MusicPlayer::PlayMusic(const std::shared_ptr<platform::AudioClip>& clip) {
    StopFades();
    platform::AudioSource* source = musicPlayer();
    if (!IsMusicSwitchedOn() || clip == source->clip) {
        return;
    }
    // A source that is not playing has nothing to fade out, so the new clip starts straight away.
    if (source->IsPlaying()) {
        StartTask(FadeOutThenSwitch(clip));
    } else {
        StartPlaying(clip);
    }
}

void MusicPlayer::StartPlaying(const std::shared_ptr<platform::AudioClip>& clip) {
    if (!clip) {
        return;
    }
    platform::AudioSource* source = musicPlayer();
    source->clip = clip;
    source->volume = 0;
    source->loop = true;
    source->Play();
    if (PlatformFunctions::IsUserMusicPlaying()) {
        source->Pause();
        // Leaving here matters as much as pausing, because FadeIn begins with UnPause and would
        // set the clip going over the user's music.
        return;
    }
    StopFades();
    StartTask(FadeIn());
}

void MusicPlayer::PauseMenuMusic() {
    StopFades();
    StartTask(FadeOutThenPause());
}

void MusicPlayer::ResumeMenuMusic() {
    if (musicPlayer()->clip != menuMusic) {
        PlayMusic(menuMusic);
        return;
    }
    StopFades();
    StartTask(FadeIn());
}

// ---- Fades: the first step runs at once, then one a frame.

platform::Task MusicPlayer::FadeIn() {
    // The source may have been paused by FadeOutThenPause; without this the volume would rise in
    // silence.
    musicPlayer()->UnPause();
    for (;;) {
        platform::AudioSource* source = musicPlayer();
        // Starts from the current volume, so a fade-out cut short is picked up where it stood.
        // From 0 the full rise takes 1 / 2.2, about 0.45 seconds.
        source->volume = std::min(1.0f, source->volume + kFadeInSpeed * platform::Time().deltaTime);
        if (source->volume >= 1) {
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

platform::Task MusicPlayer::FadeOutThenPause() {
    for (;;) {
        platform::AudioSource* source = musicPlayer();
        source->volume = std::max(0.0f, source->volume - kFadeOutSpeed * platform::Time().deltaTime);
        if (source->volume <= 0) {
            source->Pause();
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

// The clip is taken by value so that the task holds its own share of it across the frames it
// waits. From full volume the switch comes after 1 / 2.0 = 0.5 seconds.
platform::Task MusicPlayer::FadeOutThenSwitch(std::shared_ptr<platform::AudioClip> clip) {
    for (;;) {
        platform::AudioSource* source = musicPlayer();
        source->volume = std::max(0.0f, source->volume - kSwitchFadeOutSpeed * platform::Time().deltaTime);
        if (source->volume <= 0) {
            StartPlaying(clip);
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

}  // namespace shell
