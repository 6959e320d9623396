#pragma once

#include <string>
#include <unordered_map>

namespace platform {
class Scene;
class AudioSource;
}  // namespace platform

namespace host {

/// Audio without a sound device: every source keeps its state and a sound that does not loop
/// ends after the length it would have had, in game time. Called once a frame after the frame.
class SilentAudio {
public:
    void Update(platform::Scene& scene);

    /// Seconds of an Ogg file; 0 when it cannot be read.
    static double ClipLength(const std::string& path);

private:
    struct Track {
        uint64_t playCount = 0;
        double endsAt = 0;
        bool seen = false;
    };
    double Length(const std::string& path);

    std::unordered_map<const platform::AudioSource*, Track> tracks_;
    std::unordered_map<std::string, double> lengths_;
};

}  // namespace host
