#pragma once

#include <functional>
#include <memory>

#include "animation/doors/music.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace animation {

/// The full-screen cover between screens. A caller closes it over the old screen, switches
/// screens in the callback, and the new screen's cover opens the way the last one closed: as a
/// bubble (a circular opening) or as a plain fade. Input is off while covered.
class FadeScript final : public platform::Component {
    KEL_COMPONENT(FadeScript)
public:
    enum class Type { WithBubble = 0, WithoutBubble = 1, NumTypes = 2 };
    using FadeFinished = std::function<void()>;
    using CanFadeOut = std::function<bool()>;

    static constexpr float kBubbleSpeed = 2.2f;  ///< openness a second
    static constexpr float kPlainSpeed = 3.4f;
    static constexpr float kRadiusPerScale = 28.7f;
    static constexpr int kHoldFrames = 5;
    static constexpr int kCallbackDelayFrames = 4;  ///< the callback comes on the frame after these

    platform::Handle<platform::SceneObject> bgObj;
    platform::Handle<platform::SceneObject> bubble;
    std::shared_ptr<platform::Material> mat;
    double activationTime = 0;
    float maxBubbleScale = 4;
    CanFadeOut fadeStatus;
    FadeFinished cb;
    bool callCb = false;
    int cbFrame = 0;
    int nWaitFrames = 0;
    bool fadeWithBubble = false;

    // Shared by every cover; cleared when the scene ends.
    static Music musicToSwitch;
    static Type type;

    void FadeIn(FadeFinished callback);
    void FadeIn(FadeFinished callback, CanFadeOut status);
    void FadeIn(FadeFinished callback, CanFadeOut status, Music music);
    void FadeIn(FadeFinished callback, Music music);
    void FadeInWithoutBubble(FadeFinished callback);
    void FadeInWithoutBubble(FadeFinished callback, CanFadeOut status);
    void FadeInWithoutBubble(FadeFinished callback, CanFadeOut status, Music music);
    void FadeInWithoutBubble(FadeFinished callback, Music music);
    void FadeOut(FadeFinished callback);

    void SetTimeWithBubble(float t);
    void SetTimeWithoutBubble(float t);
    void UpdateMaterial();
    void StepMusicFadeOut(float t);
    void StepMusicFadeIn(float t);

    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Close(FadeFinished callback, Music music, bool withBubble);
    void Open(FadeFinished callback, bool withBubble);
    void Draw(float t);
    void ShowFrames(float background, float bubbleFrame);

    bool opening_ = false;  // the running ramp opens the cover
};

}  // namespace animation
