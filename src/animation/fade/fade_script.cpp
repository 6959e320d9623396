/*
 * Drives a screen cover as a timed ramp of openness, from 1 (clear) to 0 (covered) when closing
 * and back when opening. `Close` records the kind of cover and the music in statics, and
 * `FadeOut`, possibly on another screen's cover, reads them to open in the same way. `Update`
 * turns elapsed time into openness, `Draw` applies it to the material, the bubble and the music
 * volume, and a few frames after the ramp ends the callback runs. Input goes off in `Close` and
 * comes back when an opening has finished.
 */
#include "animation/fade/fade_script.h"

#include <algorithm>

#include "animation/doors/fade_host.h"
#include "animation/player/symbol_instance.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace animation {

// `NumMusic` and `NumTypes` both stand for nothing pending.
Music FadeScript::musicToSwitch = Music::NumMusic;
FadeScript::Type FadeScript::type = FadeScript::Type::NumTypes;

namespace {

Fla::SymbolInstance* PlayerOf(const platform::Handle<platform::SceneObject>& obj) {
    return obj ? obj->Get<Fla::SymbolInstance>() : nullptr;
}

double Now() {
    return platform::Time().time;
}

}  // namespace

// Without this, the first `FadeOut` of the next scene could play an opening for a cover closed in
// the last one.
void FadeScript::ResetStatics() {
    musicToSwitch = Music::NumMusic;
    type = Type::NumTypes;
}

void FadeScript::Awake() {
    GetScene().OnEnd(&FadeScript::ResetStatics);
}

void FadeScript::FadeIn(FadeFinished callback) {
    Close(std::move(callback), Music::NumMusic, true);
}
void FadeScript::FadeIn(FadeFinished callback, CanFadeOut status) {
    fadeStatus = std::move(status);
    Close(std::move(callback), Music::NumMusic, true);
}
void FadeScript::FadeIn(FadeFinished callback, CanFadeOut status, Music music) {
    fadeStatus = std::move(status);
    Close(std::move(callback), music, true);
}
void FadeScript::FadeIn(FadeFinished callback, Music music) {
    Close(std::move(callback), music, true);
}
void FadeScript::FadeInWithoutBubble(FadeFinished callback) {
    fadeStatus = nullptr;
    Close(std::move(callback), Music::NumMusic, false);
}
void FadeScript::FadeInWithoutBubble(FadeFinished callback, CanFadeOut status) {
    fadeStatus = std::move(status);
    Close(std::move(callback), Music::NumMusic, false);
}
void FadeScript::FadeInWithoutBubble(FadeFinished callback, CanFadeOut status, Music music) {
    fadeStatus = std::move(status);
    Close(std::move(callback), music, false);
}
void FadeScript::FadeInWithoutBubble(FadeFinished callback, Music music) {
    Close(std::move(callback), music, false);
}

// Sets the still frames of both players; a missing object or player is skipped.
void FadeScript::ShowFrames(float background, float bubbleFrame) {
    if (auto* bg = PlayerOf(bgObj)) {
        bg->SetFirstFrame(background);
    }
    if (auto* b = PlayerOf(bubble)) {
        b->SetFirstFrame(bubbleFrame);
    }
}

// Starts covering the screen. The statics must be set before `Draw`, which reads `musicToSwitch`
// to decide whether the volume follows the ramp.
void FadeScript::Close(FadeFinished callback, Music music, bool withBubble) {
    musicToSwitch = music;
    type = withBubble ? Type::WithBubble : Type::WithoutBubble;
    callCb = false;
    fadeWithBubble = withBubble;
    if (bgObj) {
        if (auto* r = bgObj->Get<platform::MeshRenderer>()) {
            r->SetMaterial(mat);
        }
    }
    cb = std::move(callback);
    Object().SetActive(true);
    opening_ = false;
    activationTime = Now();
    if (bubble) {
        // Must come before `Draw`, which switches the bubble off again for a plain fade.
        bubble->SetActive(true);
    }
    Draw(1);
    ShowFrames(withBubble ? 1.0f : 0.0f, 0);
    UpdateMaterial();
    if (FadeHost* host = FadeHost::Shared()) {
        host->DisableInput();
    }
}

// Starts uncovering the screen. It leaves the statics alone, so the volume still follows the ramp
// when a track was chosen at closing.
void FadeScript::Open(FadeFinished callback, bool withBubble) {
    callCb = false;
    fadeWithBubble = withBubble;
    if (bubble) {
        bubble->SetActive(true);
    }
    if (bgObj) {
        if (auto* r = bgObj->Get<platform::MeshRenderer>()) {
            r->SetMaterial(mat);
        }
    }
    cb = std::move(callback);
    Object().SetActive(true);
    opening_ = true;
    // An opening keeps its start time negated, and `Update` negates it back: a start at 12.0 is
    // stored as -12.0, and at 12.3 the ramp is 0.3 seconds old.
    activationTime = -Now();
    Draw(0);
    ShowFrames(withBubble ? 1.0f : 0.0f, 0);
    UpdateMaterial();
    if (!withBubble) {
        if (auto* bg = PlayerOf(bgObj)) {
            bg->Refresh();
        }
    }
}

void FadeScript::FadeOut(FadeFinished callback) {
    if (musicToSwitch != Music::NumMusic) {
        if (FadeHost* host = FadeHost::Shared()) {
            host->SwitchToMusic(musicToSwitch);
        }
    }
    // No closing came before, so there is nothing to open: the cover goes away and the callback
    // runs at once, inside this call.
    if (type == Type::NumTypes) {
        musicToSwitch = Music::NumMusic;
        Object().SetActive(false);
        if (callback) {
            callback();
        }
        return;
    }
    Open(std::move(callback), type == Type::WithBubble);
    // Cleared only after `Open` has been given the kind; a further `FadeOut` without a new closing
    // then skips the animation.
    type = Type::NumTypes;
    // Set after `Open`, so the cover stays shut for five updates before the ramp starts.
    nWaitFrames = kHoldFrames;
}

void FadeScript::Draw(float t) {
    if (fadeWithBubble) {
        SetTimeWithBubble(t);
    } else {
        SetTimeWithoutBubble(t);
    }
}

// Scales the hole in the water and the bubble around it from one value, so they stay matched: at t
// = 1 the scale is 4 and the radius 4 * 28.7 = 114.8. The height-to-width ratio goes to the shader
// too, unless the width is zero.
void FadeScript::SetTimeWithBubble(float t) {
    const float scale = t * maxBubbleScale;
    if (mat) {
        mat->SetFloat("_Radius", scale * kRadiusPerScale);
        if (bgObj && bgObj->LocalScale().x != 0) {
            mat->SetFloat("_YScale", bgObj->LocalScale().y / bgObj->LocalScale().x);
        }
    }
    if (bubble) {
        bubble->SetLocalScale(glm::vec3(scale));
    }
    if (auto* bg = PlayerOf(bgObj); bg && !(bg->instanceColor == platform::Color::White())) {
        bg->SetInstanceColor(platform::Color::White());
    }
    if (musicToSwitch != Music::NumMusic) {
        StepMusicFadeIn(t);
    }
}

// Keeps the hole shut and fades the water by its alpha instead: an openness of 0.25 gives alpha
// 0.75.
void FadeScript::SetTimeWithoutBubble(float t) {
    if (mat) {
        mat->SetFloat("_Radius", 0);
    }
    if (bubble) {
        bubble->SetLocalScale(glm::vec3(t * maxBubbleScale));
        bubble->SetActive(false);
    }
    if (auto* bg = PlayerOf(bgObj)) {
        bg->SetFirstFrame(0);
        const platform::Color color(1, 1, 1, 1 - t);
        if (!(bg->instanceColor == color)) {
            bg->SetInstanceColor(color);
        }
    }
    if (musicToSwitch != Music::NumMusic) {
        StepMusicFadeOut(t);
    }
}

void FadeScript::UpdateMaterial() {
    auto* bg = PlayerOf(bgObj);
    if (bg == nullptr || !mat) {
        return;
    }
    // Swaps only where a renderer does not already hold exactly this one material, since this runs
    // every frame.
    for (const auto& r : bg->meshRenderers) {
        if (r && (r->materials.size() != 1 || r->materials[0] != mat)) {
            r->SetMaterial(mat);
        }
    }
}

// The volume equals the openness, so it falls to 0 while the cover closes; `StepMusicFadeIn`
// applies the same rule.
void FadeScript::StepMusicFadeOut(float t) {
    if (FadeHost* host = FadeHost::Shared()) {
        host->SetMusicVolume(t);
    }
}

void FadeScript::StepMusicFadeIn(float t) {
    if (FadeHost* host = FadeHost::Shared()) {
        host->SetMusicVolume(t);
    }
}

void FadeScript::Update() {
    const double now = Now();
    if (nWaitFrames > 0) {
        --nWaitFrames;
        // Moves the start along with the clock, so however long the held frames take, the ramp
        // still begins at zero.
        activationTime = opening_ ? -now : now;
        Draw(0);
        return;
    }
    if (callCb) {
        // With a limit of 4, the fifth update after the ramp's end gets through.
        if (++cbFrame > kCallbackDelayFrames) {
            // While `fadeStatus` refuses, the cover stays up and `cbFrame` keeps its value, so the
            // question is asked again on each following update. The callback does not wait for it
            // and runs on the first pass.
            if (!fadeStatus || fadeStatus()) {
                cbFrame = 0;
                Object().SetActive(false);
                if (opening_) {
                    if (FadeHost* host = FadeHost::Shared()) {
                        host->EnableInput();
                    }
                }
            }
            if (cb) {
                // Moved out and cleared before the call: the callback may start another fade that
                // stores its own `cb`, and a repeated pass must not call it twice.
                FadeFinished callback = std::move(cb);
                cb = nullptr;
                if (opening_) {
                    // Cleared before the callback, which may start a closing with new music.
                    musicToSwitch = Music::NumMusic;
                }
                callback();
            }
            callCb = false;
        }
    }
    // Checked after the callback, which may have switched the cover on again with a new fade.
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    const auto s = static_cast<float>(now - (opening_ ? -activationTime : activationTime));
    float openness;
    bool ended;
    if (fadeWithBubble) {
        // Linear; the full way takes 1 / 2.2, about 0.45 seconds.
        const float c = std::clamp(kBubbleSpeed * s, 0.0f, 1.0f);
        openness = opening_ ? c : 1 - c;
    } else {
        const float c = std::clamp(kPlainSpeed * s, 0.0f, 1.0f);
        // Eased, over about 0.29 seconds: an opening starts fast and settles, a closing starts
        // slowly and speeds up. Halfway through, both stand at 0.75.
        openness = opening_ ? 1 - (1 - c) * (1 - c) : 1 - c * c;
    }
    ended = opening_ ? openness >= 1 : openness <= 0;
    Draw(openness);
    if (ended) {
        callCb = true;
    }
}

void FadeScript::LateUpdate() {
    // The background redraws into its own materials; the cover's shader goes back on after.
    UpdateMaterial();
}

}  // namespace animation
