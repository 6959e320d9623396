/*
 * Interface clips and frame sounds take separate paths here. An interface clip borrows an idle
 * source from the pool on this component's own object, while a frame sound is matched to a clip by
 * name and gets a fresh source on the animated object. Those fresh sources are recorded per owner
 * in `sources`, which Update prunes and DisableSoundEffectsForObject empties for one owner at
 * once. Both paths test the sound switch before they create anything.
 */
#include "shell/audio/sound_player.h"

#include <algorithm>

#include "animation/library/fla_loader.h"
#include "animation/library/records.h"
#include "animation/tree/frame.h"
#include "platform/device/log.h"
#include "platform/scene/scene.h"
#include "shell/audio/audio_switches.h"
#include "shell/game/start_order.h"

namespace shell {

namespace {

/// The object's place in the tree, for the traced clip's log line.
std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (const platform::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
        // Each parent goes in front, so an object `c` under `b` under `a` gives "a/b/c".
        path = p->Name() + "/" + path;
    }
    return path;
}

}  // namespace

int SoundPlayer::StartPriority() const {
    return start_order::kSharedInstances;
}

void SoundPlayer::Start() {
    Publish(this);
}

// ---- Interface sounds

void SoundPlayer::PlaySound(const std::shared_ptr<platform::AudioClip>& clip, int /*delay*/) {
    if (!IsSoundSwitchedOn()) {
        return;
    }
    platform::AudioSource* idle = nullptr;
    for (const auto& source : oneShotSources) {
        // The handle test skips a pooled source that no longer exists; its dead handle stays in
        // the list.
        if (source && !source->IsPlaying()) {
            idle = source.Get();
            break;
        }
    }
    // The pool grows only when sounds overlap: with two sources both busy, a third is added and
    // kept for later calls.
    if (idle == nullptr) {
        idle = &Object().Add<platform::AudioSource>();
        oneShotSources.emplace_back(idle);
    }
    idle->PlayOneShot(clip);
}

// ---- Frame sounds

std::shared_ptr<platform::AudioClip> SoundPlayer::FindClip(
    const std::vector<std::shared_ptr<platform::AudioClip>>& clips, std::string_view soundName) {
    std::shared_ptr<platform::AudioClip> best;
    for (const auto& clip : clips) {
        if (!clip) {
            continue;
        }
        const std::string& name = clip->Name();
        // The size test comes first because `substr` throws when its start lies past the end. An
        // empty sound name fails it too, so a frame without a sound matches no clip.
        const bool fits = soundName.size() >= name.size() + kSoundSuffix.size() &&
                          soundName.substr(0, name.size()) == name &&
                          soundName.substr(name.size(), kSoundSuffix.size()) == kSoundSuffix;
        // Several clips can fit: "a.wav.wav" matches both "a" and "a.wav", and the longer "a.wav"
        // wins.
        if (fits && (!best || name.size() > best->Name().size())) {
            best = clip;
        }
    }
    return best;
}

void SoundPlayer::PlaySound(platform::SceneObject& owner, const std::string& soundName,
                            animation::FLALoader* loader, bool loop) {
    if (!IsSoundSwitchedOn() || loader == nullptr) {
        return;
    }
    std::shared_ptr<platform::AudioClip> clip = FindClip(loader->soundEffects, soundName);
    if (!clip) {
        return;
    }
    platform::DebugLog("Playing sound {0}", clip->Name());
    if (clip->Name() == kTracedClip) {
        platform::DebugLog("TestCallStack: {0}", PathOf(owner));
    }
    // A source of its own lets this sound overlap others on the same object.
    auto& source = owner.Add<platform::AudioSource>();
    if (loop) {
        source.clip = clip;
        source.loop = true;
        source.Play();
    } else {
        source.PlayOneShot(clip);
    }
    // `entry` points into `sources`, and `push_back` may move the elements, so after an insertion
    // it is taken afresh from the back.
    ObjectSources* entry = Find(owner);
    if (entry == nullptr) {
        sources.push_back({platform::Handle<platform::SceneObject>(&owner), &owner, {}});
        entry = &sources.back();
    }
    entry->list.emplace_back(&source);
}

void SoundPlayer::PlaySoundRandom(platform::SceneObject& owner,
                                  const std::vector<const animation::InternalFrame*>& frames,
                                  animation::FLALoader* loader, bool loop) {
    if (frames.empty()) {
        return;
    }
    // The index is used unchecked, so this relies on RandomRange leaving out its upper bound:
    // three frames must give 0, 1 or 2.
    const int i = GetScene().RandomRange(0, static_cast<int>(frames.size()));
    PlaySound(owner, frames[size_t(i)]->soundName, loader, loop);
}

void SoundPlayer::PlaySoundRandom(platform::SceneObject& owner, const std::vector<animation::Frame*>& frames,
                                  animation::FLALoader* loader, bool loop) {
    if (frames.empty()) {
        return;
    }
    const int i = GetScene().RandomRange(0, static_cast<int>(frames.size()));
    PlaySound(owner, frames[size_t(i)]->soundName, loader, loop);
}

void SoundPlayer::PlaySounds(platform::SceneObject& owner, const std::vector<animation::Frame*>& frames,
                             animation::FLALoader* loader, bool loop) {
    // Each frame gets its own PlaySound call, so the sounds start together rather than in turn.
    for (const animation::Frame* frame : frames) {
        PlaySound(owner, frame->soundName, loader, loop);
    }
}

void SoundPlayer::PlaySounds(platform::SceneObject& owner,
                             const std::vector<const animation::InternalFrame*>& frames,
                             animation::FLALoader* loader, bool loop) {
    for (const animation::InternalFrame* frame : frames) {
        PlaySound(owner, frame->soundName, loader, loop);
    }
}

// ---- The sources of animated objects

SoundPlayer::ObjectSources* SoundPlayer::Find(const platform::SceneObject& owner) {
    for (ObjectSources& entry : sources) {
        // The address alone is not enough: a new object may be allocated where a destroyed one
        // stood, and the live handle rules out the old entry.
        if (entry.key == &owner && entry.owner) {
            return &entry;
        }
    }
    return nullptr;
}

void SoundPlayer::DisableSoundEffectsForObject(platform::SceneObject& owner) {
    ObjectSources* entry = Find(owner);
    if (entry == nullptr) {
        return;
    }
    // The list is moved out first because the erase below leaves `entry` pointing at a different
    // element or past the end.
    std::vector<platform::Handle<platform::AudioSource>> list = std::move(entry->list);
    sources.erase(sources.begin() + (entry - sources.data()));
    for (const auto& source : list) {
        if (source) {
            owner.DestroyComponent(source.Get());
        }
    }
}

// Works on the object's sources whoever made them and leaves the records alone; Update later
// removes the recorded ones as no longer playing.
void SoundPlayer::StopAllSounds(platform::SceneObject& owner) {
    for (platform::AudioSource* source : owner.GetAll<platform::AudioSource>()) {
        source->Stop();
    }
}

void SoundPlayer::Update() {
    // An object that is gone keeps no entry: nothing could ask for it again.
    std::erase_if(sources, [](const ObjectSources& entry) { return !entry.owner; });
    // Owners are known to be alive from here on. An entry whose list runs empty stays for the
    // owner's next sound.
    for (ObjectSources& entry : sources) {
        platform::SceneObject& owner = *entry.owner;
        std::vector<platform::AudioSource*> done;
        std::erase_if(entry.list, [&](const platform::Handle<platform::AudioSource>& source) {
            if (!source) {
                return true;
            }
            // An inactive owner ends its sounds for good: the source is destroyed, not paused, so
            // a loop does not resume on reactivation.
            if (!source->Enabled() || !source->IsPlaying() || !owner.ActiveInHierarchy()) {
                done.push_back(source.Get());
                return true;
            }
            return false;
        });
        // Destruction waits until `erase_if` has finished, so the list is not being rearranged
        // while components go.
        for (platform::AudioSource* source : done) {
            owner.DestroyComponent(source);
        }
    }
}

}  // namespace shell
