#pragma once

#include <vector>

#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "platform/scene/handle.h"
#include "puzzle/faces/shadowed.h"
#include "puzzle/pieces/faces.h"

namespace animation::Fla {
class SymbolInstance;
}

// The faces of the pieces other than the soap: each sits on its piece's object beside the piece's
// rules and its animation player, and draws what the rules tell it.

namespace puzzle {

/// Walls: the resting frame of the wall's colour and background, the light-up when a soap of
/// another colour runs into it, and the sinking and rising for the soap of its colour.
class ColorWallPresenter final : public animation::Fla::SymbolInstanceDelegate,
                                 public ColorWallFace,
                                 public Shadowed {
    KEL_COMPONENT(ColorWallPresenter)
public:
    /// Frames a background's block takes in the wall symbol; plain walls start 20 into it.
    static constexpr float kBackgroundFrames = 26.0f;
    static constexpr float kPlainFrames = 20.0f;

    /// The frame of the wall at rest.
    float RestFrame() const;
    bool IsLit() const { return lightupTime != 0.0; }

    void Lowered(bool withSound) override;
    void Raised() override;
    void LitUp(bool colored) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double lightupTime = 0.0;  ///< game time of the latest light-up, 0 when none
    float timeToLight = 0.0f;
    bool lowered_ = false;
};

/// Targets: the frame of their colour, on the target and its shadow.
class TargetPresenter final : public animation::Fla::SymbolInstanceDelegate, public Shadowed {
    KEL_COMPONENT(TargetPresenter)
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int shownColor_ = -1;
};

/// Holes: open or closed, and the crack once a soap has left a closed one.
class HolePresenter final : public animation::Fla::SymbolInstanceDelegate, public HoleFace {
    KEL_COMPONENT(HolePresenter)
public:
    void Cracked() override;
    void Update() override;
};

/// Teleport ends: the frame of the end's own clock, and its sound when the soap goes through.
class TeleportPresenter final : public animation::Fla::SymbolInstanceDelegate, public TeleportFace {
    KEL_COMPONENT(TeleportPresenter)
public:
    void Restarted(bool withSound) override;
    void Update() override;
};

/// One-way tiles: the arrow's frame and the ripples of the water inside.
class OneWayPresenter final : public animation::Fla::SymbolInstanceDelegate, public OneWayFace {
    KEL_COMPONENT(OneWayPresenter)
public:
    void Activated() override;
    void OnEnable() override;
    void Update() override;
};

/// The secret: invisible until found, then its pick-up, then the board's secret display.
class StarPresenter final : public animation::Fla::SymbolInstanceDelegate, public StarFace, public Shadowed {
    KEL_COMPONENT(StarPresenter)
public:
    void Placed() override;
    void SetShown(bool shown) override;
    void PickedUp(std::string_view soundLayer) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Its renderers take this state, those the player makes later too.
    void ApplyShown();

    bool picking_ = false;
    bool shown_ = true;
};

/// Dust: its named animation layers, frames and sounds.
class DustPresenter final : public animation::Fla::SymbolInstanceDelegate, public DustFace {
    KEL_COMPONENT(DustPresenter)
public:
    static constexpr const char* kLayerNames[] = {"anim sleeping", "anim pushing",  "anim wakeup 1",
                                                  "anim wakeup 2", "anim wakeup 3", "anim cleaning",
                                                  "anim start"};

    int ShownLayer() const { return shownLayer_; }
    void ShowLayer(int layer) override;
    void ShowFrame(float frame) override;
    void Cleaning(bool bySoap) override;
    void WokeUp(int angryCounter) override;
    void FellAsleep() override;

private:
    int shownLayer_ = -1;
};

/// Paper rolls: push, settle and fall animations with their sounds.
class TPaperPresenter final : public animation::Fla::SymbolInstanceDelegate,
                              public TPaperFace,
                              public Shadowed {
    KEL_COMPONENT(TPaperPresenter)
public:
    void Pushed(std::string_view animation, bool moved) override;
    void Settled(std::string_view animation) override;
    float Fell() override;
    bool IsAnimating() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

/// Brushes: the frame of their move, the sweep sound and the sparkles along their track.
class BrushPresenter final : public animation::Fla::SymbolInstanceDelegate,
                             public BrushFace,
                             public Shadowed {
    KEL_COMPONENT(BrushPresenter)
public:
    void AddGlitter(platform::SceneObject& glitter);
    bool HasGlitters() const { return !glitters.empty(); }

    void SweepStarted(bool withSound) override;
    void ShowFrame(int frame) override;
    /// The picture of a brush at rest along its track: lying across it or along it.
    void ShowAtRest();
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> glitters;
    float lastGlitterTime = 0.0f;
};

}  // namespace puzzle
