/*
 * Turns play, pause and stop calls into a state and a play count for the audio device to read; no
 * sound is produced here.
 */
#include "platform/audio/audio.h"

#include "platform/scene/scene.h"

namespace platform {

void AudioSource::Play() {
    state_ = State::Playing;
    ++playCount_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot) {
    clip = std::move(shot);
    loop = false;
    Play();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
}

void AudioSource::Pause() {
    // Only a playing source can pause, so UnPause never starts a stopped one.
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
    }
}

void AudioSource::OnEnable() {
    GetScene().Register(this);
}

void AudioSource::OnDisable() {
    state_ = State::Stopped;
    GetScene().Unregister(this);
}

}  // namespace platform
