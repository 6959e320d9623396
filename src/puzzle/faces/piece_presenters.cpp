/*
 * Shows the state of the pieces through symbol players. A presenter sits on the same object as its
 * piece, reads that piece and drives the player beside it. Events such as `Lowered` or `PickedUp`
 * start animations and sounds, while the `Update` methods bring resting frames in line with the
 * piece and, where there is a shadow, make it follow. The shadow is a separate object, so
 * presenters switch it on and off themselves. Most steps are skipped when there is no player.
 */
#include "puzzle/faces/piece_presenters.h"

#include <cmath>

#include "animation/library/records.h"
#include "animation/player/symbol_instance.h"
#include "platform/scene/scene.h"
#include "puzzle/board/board.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/star.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/pieces/tpaper.h"

namespace puzzle {

namespace {
using animation::Fla::SymbolInstance;
constexpr float kFps = SymbolInstance::kFramesPerSecond;
/// The brush symbol's frames at rest: lying across a row's track, and across a column's.
constexpr int kAlongRow = 0;
constexpr int kAlongColumn = 3;

// Maps the scene's random value linearly: 0 gives `low`, 0.5 the middle, 1 gives `high`.
float Random(float low, float high) {
    return low + platform::Scene::Current().RandomValue() * (high - low);
}

SymbolInstance* PlayerOf(const platform::SceneObject& o) {
    return o.Get<SymbolInstance>();
}

SymbolInstance* PlayerOf(const platform::Handle<platform::SceneObject>& o) {
    return o ? o->Get<SymbolInstance>() : nullptr;
}

void RandomSound(SymbolInstance* p, const std::vector<std::string>& layers) {
    if (p != nullptr) {
        p->PlayRandomSoundOnLayers(std::make_shared<std::vector<std::string>>(layers));
    }
}

/// The frame a player shows: its playhead while it plays, else its resting frame.
float Shown(const SymbolInstance& p) {
    return p.playing ? p.playbackTime : p.FirstFrame();
}

/// The shadow follows its piece: its place and its frame.
void Follow(const platform::SceneObject& piece, const platform::Handle<platform::SceneObject>& shadow,
            bool world = false) {
    platform::SceneObject* s = shadow.Get();
    if (s == nullptr) {
        return;
    }
    // Local coordinates match only if piece and shadow have equivalent parents; `world` is for a
    // shadow placed elsewhere in the tree, as the secret asks for.
    if (world) {
        s->SetPosition(piece.Position());
    } else {
        s->SetLocalPosition(piece.LocalPosition());
    }
    SymbolInstance* p = PlayerOf(piece);
    SymbolInstance* sp = PlayerOf(shadow);
    if (p != nullptr && sp != nullptr) {
        // The shadow's player is not started. It gets the piece's current frame as its resting
        // frame, so the two cannot drift apart.
        sp->SetFirstFrame(Shown(*p));
    }
}

void SetShadowActive(const platform::Handle<platform::SceneObject>& shadow, bool active) {
    if (shadow) {
        shadow->SetActive(active);
    }
}

/// Shows and hides layers of this player alone: a piece and its shadow play one symbol, each with
/// the other half hidden, so the change must not reach the shared symbol.
void Layers(SymbolInstance* p, std::initializer_list<const char*> shown,
            std::initializer_list<const char*> hidden) {
    if (p == nullptr) {
        return;
    }
    p->MakeLocal();
    for (const char* l : shown) {
        p->SetLayerVisible(l, true);
    }
    for (const char* l : hidden) {
        p->SetLayerVisible(l, false);
    }
}
}  // namespace

// --- Walls --------------------------------------------------------------------------------------

float ColorWallPresenter::RestFrame() const {
    // Gives the frame of the wall at rest. A colour owns four frames after its background's
    // offset: with background 0, colour 2 rests on frame 8 and is fully lowered on 11. A plain
    // wall's variants take two frames each, resting and lit, after `kPlainFrames`; a negative
    // `randomize` counts as variant 0.
    const ColorWall* wall = Object().Get<ColorWall>();
    if (wall == nullptr) {
        return 0.0f;
    }
    const float offset = static_cast<float>(wall->backgroundColor) * kBackgroundFrames;
    if (wall->GetColor() == kPlainWall) {
        return offset + kPlainFrames + 2.0f * static_cast<float>(std::max(wall->randomize, 0));
    }
    return offset + 4.0f * static_cast<float>(wall->GetColor());
}

void ColorWallPresenter::OnEnable() {
    // An enabled wall starts raised and unlit, whatever state it was switched off in.
    lightupTime = 0.0;
    lowered_ = false;
    Layers(PlayerOf(shadow), {"arnyek"}, {"falak"});
    Layers(PlayerOf(Object()), {"falak"}, {"arnyek"});
    SetShadowActive(shadow, true);
}

void ColorWallPresenter::OnDisable() {
    SetShadowActive(shadow, false);
}

void ColorWallPresenter::Lowered(bool withSound) {
    // The flag outlasts the animation: without it `Update` would put the wall back on its resting
    // frame as soon as the player stops.
    lowered_ = true;
    if (SymbolInstance* p = PlayerOf(Object())) {
        const float from = Shown(*p);
        // Three frames down from the one shown, so from rest colour 2 plays 8 to 11.
        p->Play(from, from + 3.0f, false);
        if (withSound) {
            RandomSound(p, {"sfx colorwall"});
        }
    }
}

void ColorWallPresenter::Raised() {
    lowered_ = false;
    if (SymbolInstance* p = PlayerOf(Object())) {
        const float rest = RestFrame();
        p->PlayReverse(rest, rest + 3.0f, false);
        // Set after `PlayReverse` so that a wall caught part of the way goes on from the frame it
        // shows. Otherwise it starts just inside the top of the range, at 10.999 for a resting
        // frame of 8.
        p->playbackTime = Shown(*p) > rest ? Shown(*p) : rest + 3.0f - 0.001f;
    }
}

// Lights the wall for a moment after a hit. `colored` requires a `ColorWall` on this object, since
// its colour is read directly.
void ColorWallPresenter::LitUp(bool colored) {
    SymbolInstance* p = PlayerOf(Object());
    // For a coloured wall, taking the colour's part off the resting frame leaves the background's
    // first frame, from which the test below counts.
    const float offset =
        RestFrame() -
        (colored ? 4.0f * static_cast<float>(Object().Get<ColorWall>()->GetColor()) : kPlainFrames);
    if (colored && p != nullptr && p->playing) {
        // A wall that is sinking or rising lights up only on a resting frame.
        const int f = static_cast<int>(std::lround(p->playbackTime - offset));
        // With background 0, a playhead at 8.3 rounds to 8 and lights up; at 9.6 it rounds to 10,
        // and the hit passes without light or sound.
        if (f % 4 != 0) {
            return;
        }
    }
    RandomSound(p, {colored ? "sfx colorwall block" : "sfx wall hit"});
    // Between 0.2 and 0.35 seconds.
    timeToLight = Random(0.4f, 0.7f) * 0.5f;
    lightupTime = platform::Time().time;
    if (lightupTime == 0.0) {
        lightupTime = 1e-6;  // zero means none
    }
    if (p != nullptr) {
        // The animation is stopped first so that the lit frame holds: three past rest for a
        // coloured wall, one past rest for a plain one. `Update` takes it back when the time is
        // over.
        p->StopAnimation();
        p->SetFirstFrame(RestFrame() + (colored ? 3.0f : 1.0f));
    }
}

void ColorWallPresenter::Update() {
    SymbolInstance* p = PlayerOf(Object());
    const double now = platform::Time().time;
    if (lightupTime != 0.0 && now - lightupTime > timeToLight) {
        lightupTime = 0.0;
    }
    // The resting frame returns only when no animation, lowering or light has a claim on the
    // player. Because `RestFrame` is worked out afresh, a change of colour or background reaches
    // the player here too.
    if (p != nullptr && !p->playing && !lowered_ && lightupTime == 0.0 && p->FirstFrame() != RestFrame()) {
        p->SetFirstFrame(RestFrame());
    }
    Follow(Object(), shadow);
}

// --- Targets ------------------------------------------------------------------------------------

void TargetPresenter::OnEnable() {
    // No colour equals -1 in normal use, so the next `Update` sets the symbol frames again after
    // enabling.
    shownColor_ = -1;
    Layers(PlayerOf(shadow), {"soap shadow"}, {"soap body"});
    Layers(PlayerOf(Object()), {"soap body"}, {"soap shadow"});
    SetShadowActive(shadow, true);
}

void TargetPresenter::OnDisable() {
    SetShadowActive(shadow, false);
}

void TargetPresenter::Update() {
    if (const Target* target = Object().Get<Target>();
        target != nullptr && target->GetColor() != shownColor_) {
        // The colour number is used directly as the frame in both symbols: colour 3 shows frame 3
        // of the body and of the shadow. Remembering it avoids setting the frames anew at each
        // update.
        shownColor_ = target->GetColor();
        if (SymbolInstance* p = PlayerOf(Object())) {
            p->SetSymbolFrame("tarto_C.xml", static_cast<float>(shownColor_));
        }
        if (SymbolInstance* s = PlayerOf(shadow)) {
            s->SetSymbolFrame("tarto_shadow_C.xml", static_cast<float>(shownColor_));
        }
    }
    Follow(Object(), shadow);
}

// --- Holes --------------------------------------------------------------------------------------

void HolePresenter::Cracked() {
    if (SymbolInstance* p = PlayerOf(Object())) {
        p->Play(0, -1, false);
        p->EnableSoundEffectsOnLayer("sfx breakdown");
    }
}

void HolePresenter::Update() {
    const Hole* hole = Object().Get<Hole>();
    SymbolInstance* p = PlayerOf(Object());
    // Once `played` is set the frame is left alone, so the cracking animation is not overwritten
    // by a resting frame.
    if (hole != nullptr && p != nullptr && !hole->played) {
        const float frame = hole->IsCracked() ? Hole::kOpenFrame : 0.0f;
        if (p->FirstFrame() != frame) {
            p->SetFirstFrame(frame);
        }
    }
}

// --- Teleports ----------------------------------------------------------------------------------

void TeleportPresenter::Restarted(bool withSound) {
    if (withSound) {
        RandomSound(PlayerOf(Object()), {"sfx teleport"});
    }
}

void TeleportPresenter::Update() {
    if (const Teleport* t = Object().Get<Teleport>()) {
        if (SymbolInstance* p = PlayerOf(Object())) {
            // The piece keeps the time of the teleport animation and the presenter just copies it,
            // so the rules do not depend on a player being there.
            p->SetFirstFrame(t->Playhead());
        }
    }
}

// --- One-way tiles ------------------------------------------------------------------------------

void OneWayPresenter::OnEnable() {
    if (platform::SceneObject* inside = Object().Find("inside")) {
        for (platform::SceneObject* child : inside->Children()) {
            if (SymbolInstance* p = PlayerOf(*child)) {
                // Puts the tile's inner players back to the first frame, so that a play cut short
                // by disabling does not carry over.
                p->StopAnimation();
                p->SetFirstFrame(0);
                p->lastFrame = -1;
            }
        }
    }
}

void OneWayPresenter::Activated() {
    if (platform::SceneObject* inside = Object().Find("inside")) {
        for (platform::SceneObject* child : inside->Children()) {
            // A child that is still playing is left to finish; repeated activations do not restart
            // it or its sound.
            if (SymbolInstance* p = PlayerOf(*child); p != nullptr && !p->playing) {
                p->Play(0, -1, false);
                p->EnableSoundEffects();
            }
        }
    }
}

void OneWayPresenter::Update() {
    const OneWay* oneWay = Object().Get<OneWay>();
    SymbolInstance* p = PlayerOf(Object());
    if (oneWay == nullptr || p == nullptr) {
        return;
    }
    // Both tables are indexed by `Direction`, East first. The console row is the phone row after
    // `TurnForConsole`: board East is South on that screen, and both entries are 2.
    static constexpr float kPhone[] = {3, 0, 1, 2};
    static constexpr float kConsole[] = {2, 1, 0, 3};
    const Direction d = oneWay->GetDirection();
    // `NumDirections` is 4 and would read past the four entries.
    if (d >= East && d <= South) {
        const float frame = (Position::Turned() ? kConsole : kPhone)[d];
        if (p->FirstFrame() != frame) {
            p->SetFirstFrame(frame);
        }
    }
}

// --- The secret ---------------------------------------------------------------------------------

void StarPresenter::OnEnable() {
    picking_ = false;
}

// Prepares a newly placed secret: the shadow is hidden until the pick-up, and the layers are
// shared out between the two. Without a shadow nothing is done at all.
void StarPresenter::Placed() {
    if (!shadow) {
        return;
    }
    shadow->SetActive(false);
    SymbolInstance* p = PlayerOf(Object());
    SymbolInstance* s = PlayerOf(shadow);
    if (p != nullptr && p->symbol) {
        // The secret and its shadow play one symbol, each with the other's layers hidden: the
        // shadow's copy is its own. (The secret keeps the shared one, whose renderers the board
        // has switched off in play.)
        if (s != nullptr) {
            s->MakeLocal();
        }
        for (const auto& layer : p->symbol->layers) {
            // The first letter of the name decides: layers starting with 'a' belong to the secret,
            // all others, unnamed ones included, to the shadow.
            const bool front = !layer.name.empty() && layer.name[0] == 'a';
            p->SetLayerVisible(layer.name, front);
            if (s != nullptr) {
                s->SetLayerVisible(layer.name, !front);
            }
        }
    }
    if (p != nullptr) {
        p->StopAnimation();
        p->SetFirstFrame(0);
        p->update = true;
    }
}

// The wish is stored as well as applied, because `Update` applies it again. Renderers that were
// switched elsewhere in the meantime are brought back to it.
void StarPresenter::SetShown(bool shown) {
    shown_ = shown;
    ApplyShown();
}

void StarPresenter::ApplyShown() {
    SymbolInstance* p = PlayerOf(Object());
    if (p == nullptr) {
        return;
    }
    if (p->renderer && p->renderer->Enabled() != shown_) {
        p->renderer->SetEnabled(shown_);
    }
    for (auto& r : p->meshRenderers) {
        if (r && r->Enabled() != shown_) {
            r->SetEnabled(shown_);
        }
    }
}

void StarPresenter::OnDisable() {
    SetShadowActive(shadow, false);
}

void StarPresenter::PickedUp(std::string_view soundLayer) {
    SymbolInstance* p = PlayerOf(Object());
    // A call during a running pick-up changes nothing, so animation and sounds are not started
    // twice.
    if (p != nullptr && p->playing) {
        return;
    }
    if (p != nullptr) {
        p->Play(0, -1, false);
        p->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx", std::string(soundLayer)});
    }
    SetShadowActive(shadow, true);
    // Set even without a player; the next `Update` then finds nothing playing and completes the
    // pick-up at once.
    picking_ = true;
}

void StarPresenter::Update() {
    ApplyShown();
    // World coordinates are used here. The shadow is moved before the end of the pick-up is
    // handled, so it has the last place and frame by then.
    Follow(Object(), shadow, true);
    const SymbolInstance* p = PlayerOf(Object());
    if (picking_ && (p == nullptr || !p->playing)) {
        // Cleared before the board is told, so one pick-up gives one `SecretStored`. The piece is
        // already switched off when the board hears of it.
        picking_ = false;
        const Star* star = Object().Get<Star>();
        SetShadowActive(shadow, true);
        Object().SetActive(false);
        if (star != nullptr && star->board != nullptr) {
            star->board->SecretStored();
        }
    }
}

// --- Dust ---------------------------------------------------------------------------------------

void DustPresenter::ShowLayer(int layer) {
    shownLayer_ = layer;
    if (SymbolInstance* p = PlayerOf(Object())) {
        for (int i = 0; i < static_cast<int>(std::size(kLayerNames)); ++i) {
            // The poke draws only its lines over the sleeping body.
            const bool underPoke = layer == Dust::Pushing && i == Dust::Sleeping;
            p->SetLayerVisible(kLayerNames[i], i == layer || underPoke);
        }
    }
}

void DustPresenter::FellAsleep() {
    if (SymbolInstance* p = PlayerOf(Object())) {
        p->DisableSoundEffects();
    }
}

void DustPresenter::ShowFrame(float frame) {
    // A resting frame must not cut into a running animation such as the cleaning, so it is dropped
    // while the player plays.
    if (SymbolInstance* p = PlayerOf(Object()); p != nullptr && !p->playing) {
        p->SetFirstFrame(frame);
    }
}

void DustPresenter::Cleaning(bool /*bySoap*/) {
    if (SymbolInstance* p = PlayerOf(Object())) {
        // Soap and paper roll get the same frames, 0 to 10, and one of the two sounds at random.
        p->Play(0, 10, false);
        RandomSound(p, {"sfx cleaning 1", "sfx cleaning 2"});
    }
}

void DustPresenter::WokeUp(int angryCounter) {
    SymbolInstance* p = PlayerOf(Object());
    if (p == nullptr) {
        return;
    }
    // The first two wake-ups have sounds of their own. Any other count, from the third on, uses
    // the last group, which has four layers instead of three.
    switch (angryCounter) {
        case 1:
            p->EnableSoundEffectsOnLayers(
                std::vector<std::string>{"sfx wake 1 a", "sfx wake 1 b", "sfx wake 1 c"});
            break;
        case 2:
            p->EnableSoundEffectsOnLayers(
                std::vector<std::string>{"sfx wake 2 a", "sfx wake 2 b", "sfx wake 2 c"});
            break;
        default:
            p->EnableSoundEffectsOnLayers(
                std::vector<std::string>{"sfx wake 3 a", "sfx wake 3 b", "sfx wake 3 c", "sfx wake 3 d"});
            break;
    }
}

// --- Paper rolls --------------------------------------------------------------------------------

void TPaperPresenter::OnEnable() {
    if (SymbolInstance* p = PlayerOf(Object())) {
        // A roll that comes back after a fall or a push starts again from its first frame.
        p->StopAnimation();
        p->SetFirstFrame(0);
        p->MakeLocal();
    }
    if (SymbolInstance* s = PlayerOf(shadow)) {
        s->MakeLocal();
    }
    Layers(PlayerOf(shadow), {"shadow"}, {"Layer 1"});
    Layers(PlayerOf(Object()), {"Layer 1"}, {"shadow"});
    SetShadowActive(shadow, true);
}

void TPaperPresenter::OnDisable() {
    SetShadowActive(shadow, false);
}

// The animation plays whether or not the roll moved; `moved` chooses the sound. A blocked push is
// silent while an earlier animation runs, so pushing against it again and again does not pile up
// sounds, but a slide is always heard.
void TPaperPresenter::Pushed(std::string_view animation, bool moved) {
    SymbolInstance* p = PlayerOf(Object());
    if (p == nullptr) {
        return;
    }
    if (!moved) {
        if (!p->playing) {
            RandomSound(p, {"sfx tpaper no slide"});
        }
    } else {
        RandomSound(p, {"sfx tpaper slide"});
    }
    p->PlayAnimation(std::string(animation));
}

void TPaperPresenter::Settled(std::string_view animation) {
    if (SymbolInstance* p = PlayerOf(Object())) {
        p->PlayAnimation(std::string(animation));
    }
}

float TPaperPresenter::Fell() {
    SymbolInstance* p = PlayerOf(Object());
    if (p == nullptr) {
        return 0.0f;
    }
    p->PlayAnimation("fall");
    p->EnableSoundEffectsOnLayer("sfx tpaper fall");
    // Turns the animation's length in frames into seconds, so a span of `kFps` frames gives 1.
    // With no player, or when the animation did not start, the answer is 0 and there is nothing to
    // wait for.
    return p->playing ? (p->endTime - p->startTime) / kFps : 0.0f;
}

bool TPaperPresenter::IsAnimating() const {
    const SymbolInstance* p = PlayerOf(Object());
    // Without a player nothing counts as animating, so a caller waiting for the end is not held
    // up.
    return p != nullptr && p->playing;
}

void TPaperPresenter::Update() {
    Follow(Object(), shadow);
}

// --- Brushes ------------------------------------------------------------------------------------

void BrushPresenter::AddGlitter(platform::SceneObject& glitter) {
    glitter.SetActive(false);
    glitters.emplace_back(glitter.Get<SymbolInstance>());
}

void BrushPresenter::ShowAtRest() {
    if (const Brush* brush = Object().Get<Brush>()) {
        // The turned board swaps rows and columns on the screen. A horizontal brush gives frame 0
        // on the phone (true, not turned) and frame 3 on the console (true, turned).
        ShowFrame(brush->IsHorizontal() != Position::Turned() ? kAlongRow : kAlongColumn);
    }
}

void BrushPresenter::OnEnable() {
    ShowAtRest();
    Layers(PlayerOf(Object()), {"Layer 1"}, {"Layer 2"});
    Layers(PlayerOf(shadow), {"Layer 2"}, {"Layer 1"});
    SetShadowActive(shadow, true);
}

void BrushPresenter::OnDisable() {
    SetShadowActive(shadow, false);
    // Sparkles are objects of their own and would otherwise stay visible after the brush is gone.
    for (auto& g : glitters) {
        if (g) {
            g->Object().SetActive(false);
        }
    }
}

void BrushPresenter::SweepStarted(bool withSound) {
    if (!withSound) {
        return;
    }
    const Brush* brush = Object().Get<Brush>();
    // Picks between two sounds by `sndCounter`, which is read here but not changed.
    RandomSound(PlayerOf(Object()), {brush != nullptr && brush->sndCounter ? "sfx brush 1" : "sfx brush 2"});
}

void BrushPresenter::ShowFrame(int frame) {
    if (SymbolInstance* p = PlayerOf(Object());
        p != nullptr && p->FirstFrame() != static_cast<float>(frame)) {
        p->SetFirstFrame(static_cast<float>(frame));
    }
}

void BrushPresenter::FixedUpdate() {
    const Brush* brush = Object().Get<Brush>();
    if (brush == nullptr || glitters.empty()) {
        return;
    }
    // Counts down to the next sparkle. The wait is drawn anew, 0.05 to 0.2 seconds, even if all
    // sparkles are busy and none can start.
    lastGlitterTime -= platform::Time().fixedDeltaTime;
    if (lastGlitterTime <= 0.0f) {
        lastGlitterTime = Random(0.05f, 0.2f);
        for (auto& g : glitters) {
            SymbolInstance* p = g.Get();
            // An active object is still playing, so the first inactive one is taken.
            if (p == nullptr || p->Object().ActiveSelf()) {
                continue;
            }
            const float r = Random(0.3f, 1.0f);
            // Small sparkles may land farther from the brush: scale 0.3 gives a margin of 36.8
            // units, scale 1 a margin of 20.
            const float m = 44.0f - 24.0f * r;
            const glm::vec3 a = brush->StartPosition();
            const glm::vec3 b = brush->EndPosition();
            // The start may have larger coordinates than the end on either axis, so the box is
            // built from the minimum and maximum of both.
            const glm::vec3 lo = glm::min(a, b) - glm::vec3(m, m, 0);
            const glm::vec3 hi = glm::max(a, b) + glm::vec3(m, m, 0);
            p->Object().SetLocalPosition({Random(lo.x, hi.x), Random(lo.y, hi.y), a.z});
            p->Object().SetLocalScale(glm::vec3(r));
            p->Object().SetActive(true);
            p->Play(0, -1, false);
            // One sparkle at a time; the others wait for later countdowns.
            break;
        }
    }
    // Runs at each fixed step, not just when the countdown ends. A sparkle within 0.1 frame of its
    // symbol's end is hidden, which also makes it free for the search above.
    for (auto& g : glitters) {
        SymbolInstance* p = g.Get();
        if (p != nullptr && p->Object().ActiveSelf() && p->symbol &&
            Shown(*p) >= p->symbol->GetLength() - 0.1f) {
            p->Object().SetActive(false);
        }
    }
}

void BrushPresenter::Update() {
    Follow(Object(), shadow);
}

}  // namespace puzzle
