#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace platform {

/// A sound in the content, decoded by the audio device when first played.
class AudioClip {
public:
    AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }

    /// The audio device's slot for its decoded copy; 0 until loaded.
    uint32_t deviceId = 0;
    bool loadFailed = false;

private:
    std::string name_;
    std::string path_;
};

/// Plays one clip at a time on its object. The audio device mixes every playing source; without a
/// device, sources keep their state and play silently for the length they would have had.
class AudioSource final : public Component {
    KEL_COMPONENT(AudioSource)
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    /// Streamed from its file rather than decoded whole: for music. At most one plays at a time.
    bool streamed = false;

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> shot);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }

    // What the audio device reads and reports back.
    enum class State { Stopped, Playing, Paused };
    State GetState() const { return state_; }
    /// Bumped by each Play, so the device restarts the sound.
    uint64_t PlayCount() const { return playCount_; }
    /// The device reports that a sound that does not loop has ended.
    void DeviceFinished() { state_ = State::Stopped; }
    int deviceChannel = -1;

    void OnEnable() override;
    void OnDisable() override;

private:
    State state_ = State::Stopped;
    uint64_t playCount_ = 0;
};

}  // namespace platform
