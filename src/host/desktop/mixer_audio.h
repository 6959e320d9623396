#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/common/silent_audio.h"

namespace platform {
class Scene;
class Log;
class AudioSource;
}  // namespace platform

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;

namespace host {

/// Plays the scene's audio sources through SDL2_mixer: each source on a channel of its own while
/// it plays, a streamed source (music) as the mixer's one music track. Without a sound device it
/// runs silent, keeping the sources' state as if they played.
class MixerAudio {
public:
    explicit MixerAudio(platform::Log& log);
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// Brings the device in line with the sources; once a frame, after the frame.
    void Update(platform::Scene& scene);
    /// Pauses or resumes everything (the window minimised).
    void PauseAll(bool paused);
    bool Silent() const { return !open_; }

private:
    struct Track {
        uint64_t playCount = 0;
        int channel = -1;
        bool music = false;
        bool paused = false;
        bool seen = false;
    };
    Mix_Chunk* Chunk(const std::string& path);
    Mix_Music* Music(const std::string& path);
    void Stop(Track& track);

    platform::Log& log_;
    bool open_ = false;
    SilentAudio silent_;
    std::unordered_map<const platform::AudioSource*, Track> tracks_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> music_;
    std::vector<const platform::AudioSource*> channelOwner_;
    const platform::AudioSource* musicOwner_ = nullptr;
};

}  // namespace host
