/*
 * Works out from game time when each playing source's clip would run out. `Update` notices a new
 * start by a changed play count, sets the end time from the cached clip length, and calls
 * `DeviceFinished` once that time is reached. A track lasts only as long as the scene lists its
 * source.
 */
#include "host/common/silent_audio.h"

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

// Last: the decoder's header defines short macros.
#include <stb_vorbis.h>

namespace host {

double SilentAudio::ClipLength(const std::string& path) {
    if (path.empty()) {
        return 0;
    }
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    if (v == nullptr) {
        return 0;
    }
    const double seconds = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    return seconds;
}

double SilentAudio::Length(const std::string& path) {
    auto it = lengths_.find(path);
    if (it == lengths_.end()) {
        // An unreadable file is cached as 0 too, so it is not opened again.
        it = lengths_.emplace(path, ClipLength(path)).first;
    }
    return it->second;
}

void SilentAudio::Update(platform::Scene& scene) {
    const double now = scene.Time().time;
    for (auto& [source, track] : tracks_) {
        track.seen = false;
    }
    for (platform::AudioSource* source : scene.AudioSources()) {
        Track& track = tracks_[source];
        track.seen = true;
        if (source->GetState() == platform::AudioSource::State::Stopped) {
            track.playCount = source->PlayCount();
            continue;
        }
        if (track.playCount != source->PlayCount()) {
            track.playCount = source->PlayCount();
            // A 2.5 s clip started at 10 ends at 12.5, or at 13 after a 0.5 s pause. Without a
            // clip the length is 0, so an unpaused source that does not loop ends in this same
            // pass.
            track.endsAt = now + (source->clip ? Length(source->clip->Path()) : 0);
        }
        if (source->IsPaused()) {
            track.endsAt += scene.Time().deltaTime;  // a paused sound does not run down
        } else if (!source->loop && now >= track.endsAt) {
            source->DeviceFinished();
        }
    }
    // Keys are addresses: a new source at a reused address must not inherit an old play count.
    std::erase_if(tracks_, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace host
