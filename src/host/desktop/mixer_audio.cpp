/*
 * Brings SDL_mixer in line with the scene's audio sources on each Update. A Track remembers what
 * the device was last told for a source, while channelOwner_ and musicOwner_ remember who was last
 * given each channel and the music. Comparing the two shows whether a source's sound is still its
 * own, and a changed PlayCount means it must start again. Files are loaded on first use and kept
 * until the destructor. When the device did not open, updates go to silent_ instead.
 */
#include "host/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"

namespace host {

namespace {
constexpr int kChannels = 32;
/// The mixer adds every playing source up: a master gain under one keeps a loud effect over the
/// music from clipping.
constexpr float kHeadroom = 0.6f;
// Scales 0 to 1 onto the mixer's 0 to 128 with the headroom applied: 1.0 gives 76.8, rounded to
// 77, and 0.5 gives 38. Values out of range are clamped first.
int Volume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::MixerAudio(platform::Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.Write(std::string("audio: no sound device, playing silent (") + SDL_GetError() + ")");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, nullptr);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) {
        return;
    }
    // Playback halts first, then the loaded sounds are freed while the mixer is still open, and
    // only then does the device close.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    for (auto& [path, music] : music_) {
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            log_.Write("audio: cannot read " + path + ": " + Mix_GetError());
        }
        // A failed load is stored as null as well, so a bad file is logged once and not read from
        // disk again at every Play. Music does the same.
        it = chunks_.emplace(path, chunk).first;
    }
    return it->second;
}

Mix_Music* MixerAudio::Music(const std::string& path) {
    auto it = music_.find(path);
    if (it == music_.end()) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (music == nullptr) {
            log_.Write("audio: cannot read " + path + ": " + Mix_GetError());
        }
        it = music_.emplace(path, music).first;
    }
    return it->second;
}

// The caller must have checked that the track still owns its channel or the music; otherwise this
// would silence another source's sound.
void MixerAudio::Stop(Track& track) {
    if (track.music) {
        Mix_HaltMusic();
        track.music = false;
        musicOwner_ = nullptr;
    } else if (track.channel >= 0) {
        Mix_HaltChannel(track.channel);
        // The owner entry is cleared while track.channel still holds its index.
        channelOwner_[track.channel] = nullptr;
        track.channel = -1;
    }
}

void MixerAudio::PauseAll(bool paused) {
    if (!open_) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void MixerAudio::Update(platform::Scene& scene) {
    if (!open_) {
        silent_.Update(scene);
        return;
    }
    // Marks start out false, and the loop at the end drops the tracks whose source did not turn up
    // in this pass.
    for (auto& [source, track] : tracks_) {
        track.seen = false;
    }
    for (platform::AudioSource* source : scene.AudioSources()) {
        Track& track = tracks_[source];
        track.seen = true;
        // A track's own record can be out of date. If A's sound on channel 3 has ended and B,
        // earlier in the list, is given channel 3 in this same pass, A still holds 3 but the owner
        // table says B.
        const bool owned = track.music ? musicOwner_ == source
                                       : track.channel >= 0 && channelOwner_[track.channel] == source;
        if (source->GetState() == platform::AudioSource::State::Stopped) {
            if (owned) {
                Stop(track);
            }
            // Taking over the count while stopped means that only a later Play will start the
            // sound.
            track.playCount = source->PlayCount();
            continue;
        }
        if (track.playCount == source->PlayCount() && !owned) {
            // Another source took the music or the channel: this sound has ended.
            track.music = false;
            track.channel = -1;
            source->DeviceFinished();
            continue;
        }
        if (track.playCount != source->PlayCount()) {
            // A new Play: start from the beginning.
            if (owned) {
                Stop(track);
            }
            track.playCount = source->PlayCount();
            track.paused = false;
            const std::string path = source->clip ? source->clip->Path() : std::string();
            bool started = false;
            if (source->streamed) {
                if (Mix_Music* music = path.empty() ? nullptr : Music(path)) {
                    // The two loop arguments count differently: music takes the number of times to
                    // play, so 1 is once, while a channel takes the number of extra repeats, so 0
                    // is once. In both, -1 repeats without end.
                    started = Mix_PlayMusic(music, source->loop ? -1 : 1) == 0;
                    if (started) {
                        musicOwner_ = source;
                        track.music = true;
                    }
                }
            } else if (Mix_Chunk* chunk = path.empty() ? nullptr : Chunk(path)) {
                const int channel = Mix_PlayChannel(-1, chunk, source->loop ? -1 : 0);
                // Mix_PlayChannel returns -1 when every channel is busy, which leaves the sound
                // unstarted.
                if (channel >= 0 && channel < kChannels) {
                    channelOwner_[channel] = source;
                    track.channel = channel;
                    started = true;
                }
            }
            if (!started) {
                // A one-shot that could not start is reported as finished at once, so it does not
                // stay in the playing state.
                if (!source->loop) {
                    source->DeviceFinished();
                }
                continue;
            }
        }
        if (track.music) {
            Mix_VolumeMusic(Volume(source->volume));
            // The mixer is told only when the paused state changes; track.paused holds what it was
            // last told.
            if (source->IsPaused() != track.paused) {
                source->IsPaused() ? Mix_PauseMusic() : Mix_ResumeMusic();
                track.paused = source->IsPaused();
            }
            if (!track.paused && !Mix_PlayingMusic()) {
                track.music = false;
                musicOwner_ = nullptr;
                source->DeviceFinished();
            }
        } else {
            Mix_Volume(track.channel, Volume(source->volume));
            if (source->IsPaused() != track.paused) {
                source->IsPaused() ? Mix_Pause(track.channel) : Mix_Resume(track.channel);
                track.paused = source->IsPaused();
            }
            // The end of a sound is found by asking the mixer each frame, so the source hears of
            // it at the next Update, not at the exact moment.
            if (!track.paused && !Mix_Playing(track.channel)) {
                channelOwner_[track.channel] = nullptr;
                track.channel = -1;
                source->DeviceFinished();
            }
        }
    }
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (!it->second.seen) {
            // The source may already be destroyed, so its pointer is only compared here and never
            // followed.
            const bool owned =
                it->second.music ? musicOwner_ == it->first
                                 : it->second.channel >= 0 && channelOwner_[it->second.channel] == it->first;
            if (owned) {
                Stop(it->second);
            }
            it = tracks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace host
