#pragma once

#include "platform/scene/component.h"

namespace shell {

/// Fits the game camera to narrow screens, so that they keep the full width of the 750 : 1334
/// layout: once when created and once more in the first frame.
class CameraResizeScript final : public platform::Component {
    KEL_COMPONENT(CameraResizeScript)
public:
    static constexpr float kLayoutRatio = 0.5622189f;  ///< 750 : 1334
    static constexpr float kHalfHeight = 56.8f;        ///< world units

    /// Refit at the next frame.
    bool update = false;

    /// The orthographic size for a screen of this width-to-height ratio.
    static float OrthographicSizeFor(float ratio);
    void Fit();

    void Awake() override;
    void Update() override;
};

/// A debugging aid: while set, switches off every sprite renderer below its object, each frame.
class DebugSprites final : public platform::Component {
    KEL_COMPONENT(DebugSprites)
public:
    bool disableSprites = false;

    void Update() override;
};

}  // namespace shell
