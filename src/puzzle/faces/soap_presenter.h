#pragma once

#include <array>
#include <string>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "platform/scene/handle.h"
#include "puzzle/faces/shadowed.h"
#include "puzzle/pieces/faces.h"

namespace animation {
struct InternalInstance;
struct InternalLayer;
namespace Fla {
class SymbolInstance;
}
}  // namespace animation

namespace puzzle {

class Soap;

/// The component of the take-off object that a soap becomes when a solved level ends.
class SpaceShip final : public platform::Component {
    KEL_COMPONENT(SpaceShip)
public:
    void SetColor(int color);
};

/// The soap's face: which face layer shows (sliding, looking, blinking, startled, happy, shocked,
/// sad), where its eyes look, its trails and bubbles, and its take-off at the end of a solved
/// level. Nothing here changes the puzzle's outcome.
class SoapPresenter final : public animation::Fla::SymbolInstanceDelegate, public SoapFace, public Shadowed {
    KEL_COMPONENT(SoapPresenter)
public:
    enum class Layer {
        SlideRight,
        SlideLeft,
        SlideUp,
        SlideDown,
        Base,
        HappyEnd,
        Shock,
        LookOther,
        Blink,
        Sad,
        Suprise,
        DoubleBlink,
        NumLayers
    };
    /// The animation layers of each face layer, by `Layer`.
    static constexpr int kNumLayers = 12;
    static constexpr const char* kLayerNames[kNumLayers] = {
        "slide right", "slide left", "slide up",        "slide down",
        "base face",   "happy end",  "shock",           "look other's slide (from code)",
        "blink",       "sad end",    "suprised by hit", "doubleblink"};
    static constexpr const char* kEyes = "soap_retina_C";
    static constexpr glm::vec3 kEyeRest{0.05f, -6.0f, 0.0f};
    /// The eyes move this far from their rest point at most.
    static constexpr float kLookDistance = 10.0f;

    struct Trail {
        platform::Handle<animation::Fla::SymbolInstance> go;
        int nMovedTiles = 0;
        /// The trail's fade frame; -1 while idle.
        float trailTimer = -1.0f;
    };
    struct Bubble {
        platform::Handle<animation::Fla::SymbolInstance> go;
        glm::vec3 startPos{0};
        glm::vec3 impulse{0};
        float t = 0, rndT = 0, rnd1 = 0, rnd2 = 0, rnd3 = 0, speed = 0, scale = 0, maxScale = 0;
    };

    platform::Handle<platform::SceneObject> spaceship;

    void Init();
    void SetLayerVisible(Layer layer, bool visible);
    void ChangeLayerVisibility(Layer layer, bool visible);
    bool IsShown(Layer layer) const { return layerVisibility[static_cast<int>(layer)]; }
    void LookAt(const glm::vec3& point);
    void ShowBasicFace();
    void Sad();
    void Select();
    void Wink();
    void LookAtDirection(float x, float y);
    void PlayBump();
    void StartSpaceship();
    void AddTrail(platform::SceneObject& object);
    void AddBubble(platform::SceneObject& object);
    bool HasTrails() const { return !trails.empty(); }
    bool HasBubbles() const { return !bubbles.empty(); }
    const std::vector<Trail>& Trails() const { return trails; }
    const std::vector<Bubble>& Bubbles() const { return bubbles; }
    int CurrentTrail() const { return trail; }
    float SupriseTime() const { return supriseTime; }
    /// Where the eyes look, relative to their rest point.
    glm::vec3 EyeOffset() const;

    // The soap's face, as its rules tell it.
    void MoveStarted(Direction direction) override;
    float Fell() override;
    void TargetReached(bool ownColour) override;
    void DustJump() override;
    void Stuck() override;
    void AnimationStopped() override;
    void ForwardStop() override;
    void TeleportedIn() override;
    void TeleportedOut() override;
    void Rested() override;
    void Bumped(Direction direction) override;
    void Startled(Direction direction) override;
    void Stepped(const Position& cell, Direction direction) override;
    void ColorChanged(int color) override;
    void Squirted(int startFrame) override;
    void CleanedDust() override;

    // The animation player's calls.
    void AnimationFinished() override;
    bool IsSoundLooping(const std::vector<const animation::InternalFrame*>& frames) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Soap& Rules() const;
    animation::Fla::SymbolInstance* Player() const;
    void Play(const std::string& label, bool loop = false);
    void PlaySounds(const std::vector<std::string>& names);
    void RandomSound(const std::vector<std::string>& names);
    void EyesAt(const glm::vec3& offset);
    void LookTowards(const glm::vec3& localPoint);
    void MovingFaceStep();
    void IdleFaceStep();
    void StartleStep();
    void ResetIdle();
    void StartTrail(const Position& cell, Direction direction);
    void StepTrail(const Position& cell, Direction direction);
    void UpdateTrails(float dt);
    void GenerateBubble();
    void BumpBubbles();
    void StartBubble(Bubble& b, const glm::vec3& at, bool jitter);
    void UpdateBubbles(float fixedStep);
    void ApplyColor(int color);

    std::array<std::vector<animation::InternalLayer*>, kNumLayers> layers{};
    std::array<bool, kNumLayers> layerVisibility{};
    std::vector<Trail> trails;
    std::vector<Bubble> bubbles;
    int nextBubble = 0;
    float idleTimer = 0.0f;
    float nextIdle = 2.0f;
    float supriseTime = 0.0f;
    Direction supriseHitDir = NumDirections;
    float bubbleGenerateTime = 0.0f;
    Direction trailDirection = NumDirections;
    int trail = 0;
    std::vector<animation::InternalInstance*> eyes;
    glm::vec3 eyeOffset_{0};
    bool looking_ = false;
    int squirtStart_ = 0;
};

}  // namespace puzzle
