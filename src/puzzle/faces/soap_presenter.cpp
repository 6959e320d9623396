/*
 * Turns what the soap's rules report into face layers, labelled animations, sounds, trails and
 * bubbles. Event methods such as Bumped and Stepped start an effect, and Update then carries it
 * on, choosing a moving or an idle face by the actor's direction. The end of an animation comes in
 * through AnimationFinished, which reads the flags on Soap, picks the next face and hands on to
 * the rules. Init has to run first, since it fetches the face layers and eyes that the face
 * methods change. Trails and bubbles come from pools filled by AddTrail and AddBubble and are
 * reused in turn.
 */
#include "puzzle/faces/soap_presenter.h"

#include <cmath>
#include <numbers>

#include "animation/library/records.h"
#include "animation/player/symbol_instance.h"
#include "platform/scene/scene.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/soap_liquid.h"
#include "puzzle/pieces/target.h"
#include "puzzle/simulation/collision_manager.h"
#include "shell/audio/sound_player.h"

namespace puzzle {

namespace {
using animation::Fla::SymbolInstance;

constexpr float kFps = SymbolInstance::kFramesPerSecond;
// Idle cycles wait a random time between these, in seconds, then blink for four frames.
constexpr float kIdleLow = 2.0f;
constexpr float kIdleHigh = 10.0f;
// Kept just under 4 so that the time handed to the blink layer stays short of frame 4.
constexpr float kBlinkFrames = 3.9f;
/// A startle lasts a third of a second and pushes the soap a tenth of a cell.
constexpr float kStartleSpeed = 3.0f;
constexpr float kStartlePush = 0.1f;
// Trails fade over 13 frames at 12 a second.
constexpr float kTrailFrames = 13.0f;
// At this rate the 13 frames take about 1.08 seconds, after which UpdateTrails switches the trail
// off.
constexpr float kTrailRate = 12.0f;
// Index of the last entry in kTrailLayers, so nMovedTiles may reach it but not pass it. Setting a
// trail's count to this value also stops it growing.
constexpr int kTrailLength = 7;
// In the order they are revealed: entry 0 when a trail starts, then one more for each further cell
// in the same direction.
static constexpr const char* kTrailLayers[] = {"Layer 8", "Layer 7", "Layer 6", "Layer 5",
                                               "Layer 4", "Layer 3", "Layer 2", "mentes"};
// Bubbles.
constexpr float kBubbleDrift = 100.0f;
// Applied once per UpdateBubbles call, not scaled by time. With a step of 0.02 a unit impulse
// carries a bubble 0.02 * 100 / (1 - 0.98) = 100 units in the long run.
constexpr float kBubbleDamping = 0.98f;
constexpr float kBubbleGrow = 10.0f;
constexpr float kBubbleEnd = 4.0f;
constexpr float kBumpReach = 44.0f;
constexpr float kBumpReachDown = 34.0f;

float Random(float low, float high) {
    return low + platform::Scene::Current().RandomValue() * (high - low);
}

int RandomInt(int low, int high) {  // inclusive
    return platform::Scene::Current().RandomRange(low, high + 1);
}

// A zero vector gives zero instead of a division by zero, so looking at a point that coincides
// with the eyes leaves them at rest.
glm::vec3 Unit(const glm::vec3& v) {
    const float l = glm::length(v);
    return l > 0.0f ? v / l : glm::vec3(0);
}

// Lets BumpBubbles write its offsets for one board orientation: on a turned board the direction
// goes through TurnForConsole, otherwise it is unchanged.
Direction TurnedBack(Direction d) {
    return Position::Turned() ? TurnForConsole(d) : d;
}
}  // namespace

// The colour number serves directly as a frame number: colour 3 picks frame 3 of the body and of
// the target pictures. Child paths that are not found are skipped, so a ship holding just some of
// them is coloured as far as it goes.
void SpaceShip::SetColor(int color) {
    auto* own = Object().Get<SymbolInstance>();
    if (own == nullptr) {
        return;
    }
    own->MakeLocal();
    for (const char* path : {"soap_anim/soap_anim.xml_0", "soap_anim/soap_anim.xml"}) {
        if (platform::SceneObject* child = Object().Find(path)) {
            if (auto* p = child->Get<SymbolInstance>()) {
                p->MakeLocal();
                p->SetSymbolFrame("soap_body_bases_C.xml", static_cast<float>(color));
            }
        }
    }
    for (const char* path : {"target/tarto_C.xml", "target shadow/tarto_shadow_C.xml", "target/tarto_C.xml_0",
                             "target shadow/tarto_shadow_C.xml_0"}) {
        if (platform::SceneObject* child = Object().Find(path)) {
            if (auto* p = child->Get<SymbolInstance>()) {
                p->SetFirstFrame(static_cast<float>(color));
            }
        }
    }
}

// Precondition: a Soap sits on the same object, because the result is dereferenced without a test.
// Player, in contrast, may return null and its callers check for that.
Soap& SoapPresenter::Rules() const {
    return *Object().Get<Soap>();
}

SymbolInstance* SoapPresenter::Player() const {
    return Object().Get<SymbolInstance>();
}

void SoapPresenter::Play(const std::string& label, bool loop) {
    if (SymbolInstance* p = Player()) {
        p->PlayAnimation(label, loop);
    }
}

void SoapPresenter::PlaySounds(const std::vector<std::string>& names) {
    if (SymbolInstance* p = Player()) {
        p->EnableSoundEffectsOnLayers(names);
    }
}

void SoapPresenter::RandomSound(const std::vector<std::string>& names) {
    if (SymbolInstance* p = Player()) {
        p->PlayRandomSoundOnLayers(std::make_shared<std::vector<std::string>>(names));
    }
}

// --- Set-up -------------------------------------------------------------------------------------

void SoapPresenter::Init() {
    // Without a player the layer and eye lists are left empty, and the loops over them then do
    // nothing.
    SymbolInstance* p = Player();
    for (int i = 0; i < kNumLayers; ++i) {
        layers[i] = p != nullptr ? p->GetLayers(kLayerNames[i]) : std::vector<animation::InternalLayer*>{};
    }
    eyes = p != nullptr ? p->GetSymbols(kEyes) : std::vector<animation::InternalInstance*>{};
    // Goes through ChangeLayerVisibility because SetLayerVisible skips layers already recorded as
    // hidden. Here the real layers must be brought into line with the record, whatever state they
    // were in.
    for (int i = 0; i < kNumLayers; ++i) {
        ChangeLayerVisibility(static_cast<Layer>(i), false);
    }
    SetLayerVisible(Layer::Base, true);
    ApplyColor(Rules().GetColor());
    if (platform::SceneObject* ship = spaceship.Get()) {
        ship->SetActive(false);
        if (auto* s = ship->Get<SpaceShip>()) {
            s->SetColor(Rules().GetColor());
        }
    }
    Rules().idleAfterAnim = false;
    Rules().retryAfterAnim = false;
    nextIdle = Random(kIdleLow, kIdleHigh);
    // Run once at once, so that the shadow takes the soap's place and frame without waiting for
    // the next frame.
    Update();
}

// The soap and its shadow are split by layers: the soap shows face, body and FX and hides "soap
// shadow", while the shadow does the reverse. A layer added to one list needs its counterpart on
// the other side, or it would be drawn twice or not at all.
void SoapPresenter::ApplyColor(int color) {
    SymbolInstance* p = Player();
    SymbolInstance* s = shadow ? shadow->Get<SymbolInstance>() : nullptr;
    for (const char* layer : {"FX", "soap face", "soap body"}) {
        if (s != nullptr) {
            s->SetLayerVisible(layer, false);
        }
        if (p != nullptr) {
            p->SetLayerVisible(layer, true);
        }
    }
    if (s != nullptr) {
        s->SetLayerVisible("soap shadow", true);
        s->SetSymbolFrame("soap_shadows_C.xml", static_cast<float>(color));
    }
    if (p != nullptr) {
        p->SetLayerVisible("soap shadow", false);
        p->SetSymbolFrame("soap_body_bases_C.xml", static_cast<float>(color));
    }
}

void SoapPresenter::ColorChanged(int color) {
    ApplyColor(color);
}

void SoapPresenter::Start() {
    Rules().idleAfterAnim = false;
    Rules().retryAfterAnim = false;
    nextIdle = Random(kIdleLow, kIdleHigh);
}

void SoapPresenter::OnEnable() {
    if (shadow) {
        shadow->SetActive(true);
    }
}

// Trails, bubbles, shadow and ship are objects of their own, so they are switched off here one by
// one. The player is rewound to frame 0 so that the next use does not begin in the middle of an
// old animation.
void SoapPresenter::OnDisable() {
    for (Trail& t : trails) {
        if (t.go) {
            t.go->Object().SetActive(false);
        }
        // -1 marks a trail that is not running; UpdateTrails passes over it.
        t.trailTimer = -1.0f;
    }
    for (Bubble& b : bubbles) {
        if (b.go) {
            b.go->Object().SetActive(false);
        }
    }
    if (shadow) {
        shadow->SetActive(false);
    }
    if (spaceship) {
        spaceship->SetActive(false);
    }
    if (SymbolInstance* p = Player()) {
        p->StopAnimation();
        p->SetFirstFrame(0);
        p->DisableSoundEffects();
    }
    if (shell::SoundPlayer* sounds = shell::SoundPlayer::Shared()) {
        sounds->DisableSoundEffectsForObject(Object());
    }
}

void SoapPresenter::AddTrail(platform::SceneObject& object) {
    object.SetActive(false);
    trails.push_back({object.Get<SymbolInstance>(), 0, -1.0f});
}

// Bubbles join the pool switched off, and being inactive is what marks one as free for
// GenerateBubble and BumpBubbles.
void SoapPresenter::AddBubble(platform::SceneObject& object) {
    object.SetActive(false);
    Bubble b;
    b.go = object.Get<SymbolInstance>();
    bubbles.push_back(b);
}

// --- Face layers and eyes -----------------------------------------------------------------------

void SoapPresenter::ChangeLayerVisibility(Layer layer, bool visible) {
    // The record and the real layers have to change together, since SetLayerVisible and
    // IdleFaceStep judge the current face by the record alone.
    layerVisibility[static_cast<int>(layer)] = visible;
    for (animation::InternalLayer* l : layers[static_cast<int>(layer)]) {
        l->SetVisible(visible);
    }
}

// Keeps at most one face layer on. With Base showing, a call for Blink first hides Base and then
// shows Blink. The other layers are hidden even when visible is false, and layers already in the
// wanted state are left alone, which suits calls made on every frame.
void SoapPresenter::SetLayerVisible(Layer layer, bool visible) {
    for (int i = 0; i < kNumLayers; ++i) {
        if (i != static_cast<int>(layer) && layerVisibility[i]) {
            ChangeLayerVisibility(static_cast<Layer>(i), false);
        }
    }
    if (layerVisibility[static_cast<int>(layer)] != visible) {
        ChangeLayerVisibility(layer, visible);
    }
    if (SymbolInstance* p = Player()) {
        p->update = true;
    }
}

// The offset is measured from kEyeRest and remembered for EyeOffset, so zero means looking
// straight ahead.
void SoapPresenter::EyesAt(const glm::vec3& offset) {
    eyeOffset_ = offset;
    for (animation::InternalInstance* eye : eyes) {
        eye->localPosition = kEyeRest + offset;
    }
    if (SymbolInstance* p = Player()) {
        p->update = true;
    }
}

glm::vec3 SoapPresenter::EyeOffset() const {
    return eyeOffset_;
}

// Takes a position rather than an offset and converts it for the record: a point 5 to the right of
// kEyeRest is stored as (5, 0, 0).
void SoapPresenter::LookAt(const glm::vec3& point) {
    eyeOffset_ = point - kEyeRest;
    for (animation::InternalInstance* eye : eyes) {
        eye->localPosition = point;
    }
}

// The point must be in the same space as the soap's own local position. Just its direction counts:
// near or far, the eyes move by kLookDistance.
void SoapPresenter::LookTowards(const glm::vec3& localPoint) {
    const glm::vec3 from = kEyeRest + Object().LocalPosition();
    EyesAt(kLookDistance * Unit(localPoint - from));
}

void SoapPresenter::ShowBasicFace() {
    idleTimer = 0.0f;
    nextIdle = Random(kIdleLow, kIdleHigh);
    looking_ = false;
    SetLayerVisible(Layer::Base, true);
    if (SymbolInstance* p = Player()) {
        p->SetSymbolPosition(kEyes, kEyeRest);
        p->SetFirstFrame(0);
        p->playbackTime = 0;
    }
    // SetSymbolPosition moves the eyes without going through EyesAt, so the remembered offset is
    // cleared by hand.
    eyeOffset_ = glm::vec3(0);
}

void SoapPresenter::Sad() {
    if (SymbolInstance* p = Player()) {
        p->SetSymbolPosition(kEyes, kEyeRest);
    }
    eyeOffset_ = glm::vec3(0);
    // Sad is among the layers IdleFaceStep refuses to replace, so this face stays until another
    // call changes it.
    SetLayerVisible(Layer::Sad, true);
}

void SoapPresenter::Select() {
    Play("highlight");
    // Makes AnimationFinished return to the basic face when the highlight ends.
    Rules().idleAfterAnim = true;
}

void SoapPresenter::PlayBump() {
    Play("bump");
}

void SoapPresenter::Wink() {
    const Soap& soap = Rules();
    if (soap.board == nullptr || !soap.board->IsSecretOnTheMap()) {
        return;
    }
    SetLayerVisible(Layer::LookOther, true);
    looking_ = true;
    LookTowards(soap.board->GetSecretPosition());
    // Puts the idle clock one second short of the blink. With nextIdle at 6 the timer becomes 5,
    // so the eyes stay turned for another second of idle time before IdleFaceStep centres them and
    // blinks.
    idleTimer = nextIdle - 1.0f;
}

void SoapPresenter::LookAtDirection(float x, float y) {
    if (Rules().movingDirection != NumDirections) {
        return;
    }
    SetLayerVisible(Layer::LookOther, true);
    looking_ = true;
    glm::vec3 v(x, y, 0);
    // Long vectors are cut to length one and short ones keep theirs: (3, 4) becomes (0.6, 0.8),
    // while (0.5, 0) moves the eyes half of kLookDistance.
    if (glm::length(v) > 1.0f) {
        v = Unit(v);
    }
    EyesAt(kLookDistance * v);
    idleTimer = nextIdle - 1.0f;
}

// --- What the rules tell ------------------------------------------------------------------------

void SoapPresenter::MoveStarted(Direction /*direction*/) {
    // MovingFaceStep merely halts the player where it stands, so the rewind to frame 0 for the
    // slide has to happen here.
    if (SymbolInstance* p = Player()) {
        p->StopAnimation();
        p->SetFirstFrame(0);
        p->DisableSoundEffects();
    }
    shell::SoundPlayer::StopAllSounds(Object());
}

// Returns how long the fall lasts in seconds, from the player's frame range divided by its frame
// rate. The result is 0 when there is no player or the animation did not start, so a caller has
// nothing to wait for.
float SoapPresenter::Fell() {
    Play("fall");
    PlaySounds({Rules().VoiceLayers(), "sfx soap fall"});
    SymbolInstance* p = Player();
    if (p == nullptr || !p->playing) {
        return 0.0f;
    }
    return (p->endTime - p->startTime) / kFps;
}

void SoapPresenter::TargetReached(bool ownColour) {
    Play("targetreach");
    if (ownColour) {
        PlaySounds({Rules().VoiceLayers(), "sfx target reach 1"});
    } else {
        PlaySounds({"sfx target reach 1"});
    }
}

void SoapPresenter::DustJump() {
    Play("dust jump");
}

void SoapPresenter::Stuck() {
    // Started just when nothing else plays, so that repeated calls do not restart the loop and a
    // running animation is not cut off.
    if (SymbolInstance* p = Player(); p != nullptr && !p->playing) {
        p->PlayAnimation("stuck", true);
    }
}

void SoapPresenter::AnimationStopped() {
    if (SymbolInstance* p = Player()) {
        p->StopAnimation();
    }
}

void SoapPresenter::ForwardStop() {
    Play("forwardstop");
}

void SoapPresenter::TeleportedIn() {
    Play("teleportjump");
    if (!trails.empty()) {
        // Marks the current trail as full, so that it stops growing at the teleport.
        trails[trail].nMovedTiles = kTrailLength;
    }
}

void SoapPresenter::TeleportedOut() {
    if (!trails.empty()) {
        trails[trail].nMovedTiles = kTrailLength;
    }
    // No real direction equals this one, so the next step starts a new trail at the exit even if
    // the soap keeps its heading.
    trailDirection = NumDirections;
    if (SymbolInstance* p = Player()) {
        p->PlayAnimationReverse("teleportjump");
    }
}

void SoapPresenter::Rested() {
    // The slide layers hold IdleFaceStep back, so showing Base here is what lets the idle
    // behaviour resume after a move.
    SetLayerVisible(Layer::Base, true);
    if (SymbolInstance* p = Player()) {
        p->SetSymbolPosition(kEyes, kEyeRest);
    }
    eyeOffset_ = glm::vec3(0);
    looking_ = false;
}

void SoapPresenter::Bumped(Direction /*direction*/) {
    Play("bump");
    BumpBubbles();
}

void SoapPresenter::Startled(Direction direction) {
    // A countdown from 1 to 0. While it is not zero, IdleFaceStep hands over to StartleStep.
    supriseTime = 1.0f;
    supriseHitDir = direction;
    RandomSound({Rules().BumpSound()});
}

void SoapPresenter::Stepped(const Position& cell, Direction direction) {
    StepTrail(cell, direction);
}

void SoapPresenter::Squirted(int startFrame) {
    // Remembered because AnimationFinished goes back to it: a start of 12 plays frames 12 to 13
    // and then rests on 12 again.
    squirtStart_ = startFrame;
    if (SymbolInstance* p = Player()) {
        p->Play(static_cast<float>(startFrame), static_cast<float>(startFrame + 1), false);
    }
}

void SoapPresenter::CleanedDust() {
    RandomSound(Rules().DustKillLayers());
}

void SoapPresenter::AnimationFinished() {
    Soap& soap = Rules();
    SymbolInstance* p = Player();
    // Tested before the other cases: a squirt has its own resting frame and must not fall through
    // to the retry, happy, sad or idle handling below.
    if (auto* liquid = dynamic_cast<SoapLiquid*>(&soap); liquid != nullptr && liquid->squirting) {
        if (p != nullptr) {
            p->SetFirstFrame(static_cast<float>(squirtStart_));
        }
        liquid->AnimationFinished();
        return;
    }
    if (p != nullptr) {
        p->DisableSoundEffects();
    }
    // A retry tells the rules first and then switches the soap off, skipping the choice of a new
    // face.
    if (soap.retryAfterAnim) {
        soap.AnimationFinished();
        Object().SetActive(false);
        return;
    }
    if (soap.happyAfterAnim || soap.sadAfterAnim) {
        const bool happy = soap.happyAfterAnim;
        ShowBasicFace();
        bool onTarget = false;
        // Looks for a target among the actors on the soap's cell. If there is none, the basic face
        // just set remains.
        if (soap.actor && soap.actor->collisionManager != nullptr) {
            soap.actor->collisionManager->ForEachAt(soap.actor->position,
                                                    [&](const CollisionManager::Actor& a) {
                                                        onTarget = onTarget || a.Piece<Target>() != nullptr;
                                                    });
        }
        if (onTarget) {
            if (happy) {
                Play("targetgood", true);
                SetLayerVisible(Layer::HappyEnd, true);
            } else {
                Play("targetbad", true);
                PlaySounds({soap.VoiceLayers()});
                SetLayerVisible(Layer::Shock, true);
            }
        }
    } else if (soap.idleAfterAnim) {
        ShowBasicFace();
    }
    // The rules are told last, so the flags above are read before they get a chance to change
    // them.
    soap.AnimationFinished();
}

// Goes by the naming of the sounds: a name containing lower-case "loop" counts as looping. Null
// frames are skipped and an empty list gives false.
bool SoapPresenter::IsSoundLooping(const std::vector<const animation::InternalFrame*>& frames) {
    for (const animation::InternalFrame* f : frames) {
        if (f != nullptr && f->soundName.find("loop") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// --- Every frame --------------------------------------------------------------------------------

void SoapPresenter::Update() {
    Soap& soap = Rules();
    if (soap.actor) {
        if (soap.actor->direction != NumDirections) {
            MovingFaceStep();
        } else {
            IdleFaceStep();
        }
    }
    UpdateTrails(platform::Time().deltaTime);
    UpdateBubbles(platform::Time().fixedDeltaTime);
    // Follows the face step because a startle moves the soap, and the shadow has to copy the place
    // it has now.
    if (platform::SceneObject* s = shadow.Get()) {
        s->SetLocalPosition(Object().LocalPosition());
        if (SymbolInstance* p = Player()) {
            if (auto* sp = s->Get<SymbolInstance>()) {
                // The current frame is in playbackTime while the player runs and in FirstFrame
                // while it rests.
                sp->SetFirstFrame(p->playing ? p->playbackTime : p->FirstFrame());
            }
        }
    }
}

void SoapPresenter::MovingFaceStep() {
    Soap& soap = Rules();
    idleTimer = 0.0f;
    if (soap.onewayDropsOut || soap.teleported) {
        return;
    }
    // The dust jump and the target reach are animations of their own, so neither the slide face
    // nor the halt may interrupt them. Bubbles are still made.
    if (!soap.dustJumpLaying && !soap.targetReachPlaying) {
        static constexpr Layer kPhone[] = {Layer::SlideRight, Layer::SlideUp, Layer::SlideLeft,
                                           Layer::SlideDown};
        // Both tables are indexed by direction in the order East, North, West, South. A soap
        // heading East shows SlideRight on an upright board and SlideDown on a turned one.
        static constexpr Layer kConsole[] = {Layer::SlideDown, Layer::SlideLeft, Layer::SlideUp,
                                             Layer::SlideRight};
        const Direction d = soap.actor->direction;
        if (d >= East && d <= South) {
            SetLayerVisible((Position::Turned() ? kConsole : kPhone)[d], true);
        }
        if (SymbolInstance* p = Player()) {
            p->playing = false;  // stopped where it is
        }
    }
    GenerateBubble();
}

// The cases go by rank: a finished soap or a lasting face is left alone, then comes a startle,
// then watching another moving soap, and last the wait and the blink. Each case returns, so a
// lower one cannot overwrite its face.
void SoapPresenter::IdleFaceStep() {
    const Soap& soap = Rules();
    if (soap.IsFinished()) {
        return;
    }
    for (Layer kept : {Layer::SlideRight, Layer::SlideLeft, Layer::SlideUp, Layer::SlideDown, Layer::HappyEnd,
                       Layer::Shock, Layer::Sad}) {
        if (layerVisibility[static_cast<int>(kept)]) {
            return;
        }
    }
    if (supriseTime != 0.0f) {
        StartleStep();
        return;
    }
    if (soap.board != nullptr) {
        for (const Soap* other : soap.board->Soaps()) {
            // The first other soap found moving is watched. Its movement keeps setting the clock
            // back, so the blink is held off and the gaze lingers a second after it stops.
            if (other != &soap && other->actor && other->actor->direction != NumDirections) {
                SetLayerVisible(Layer::LookOther, true);
                looking_ = true;
                LookTowards(other->Object().LocalPosition());
                idleTimer = nextIdle - 1.0f;
                return;
            }
        }
    }
    const float step = platform::Time().fixedDeltaTime;
    idleTimer += step;
    if (idleTimer <= nextIdle) {
        SetLayerVisible(Layer::Base, true);
        return;
    }
    if (looking_) {
        EyesAt(glm::vec3(0));
        looking_ = false;
    }
    // Frames passed since the wait ran out: a timer 2 / kFps seconds beyond nextIdle gives frame
    // 2.
    const float f = (idleTimer - nextIdle) * kFps;
    if (f > kBlinkFrames) {
        SetLayerVisible(Layer::Base, true);
        EyesAt(glm::vec3(0));
    } else {
        SetLayerVisible(Layer::Blink, true);
        for (animation::InternalLayer* l : layers[static_cast<int>(Layer::Blink)]) {
            // Drives the blink layer's own time, leaving the player's main frame where it is.
            l->overrideTime = f;
        }
        if (SymbolInstance* p = Player()) {
            p->update = true;
        }
    }
    // For the rest of this second Base is shown; then the timer restarts with a newly drawn wait.
    if (idleTimer > nextIdle + 1.0f) {
        ShowBasicFace();
    }
}

// The push is largest at the start and shrinks to nothing. With a step of 0.02 the countdown drops
// by 0.06 a call, so the first call places the soap 0.094 of a cell away and the 17th puts it
// back. The clamp makes the end exactly 0, which both the test below and the one in IdleFaceStep
// depend on.
void SoapPresenter::StartleStep() {
    const Soap& soap = Rules();
    supriseTime = std::clamp(supriseTime - kStartleSpeed * platform::Time().fixedDeltaTime, 0.0f, 1.0f);
    const Position cell = soap.actor ? soap.actor->position : soap.position;
    const glm::vec3 p = Position::GetPostion(cell);
    const glm::vec3 q = Position::GetPostion(cell.Next(supriseHitDir));
    Object().SetLocalPosition(p + kStartlePush * supriseTime * (q - p));
    if (supriseTime != 0.0f) {
        EyesAt(glm::vec3(0));
        SetLayerVisible(Layer::Suprise, true);
    } else {
        SetLayerVisible(Layer::Base, true);
        ResetIdle();
    }
}

void SoapPresenter::ResetIdle() {
    idleTimer = 0.0f;
    nextIdle = Random(kIdleLow, kIdleHigh);
}

// --- Take-off -----------------------------------------------------------------------------------

void SoapPresenter::StartSpaceship() {
    platform::SceneObject* ship = spaceship.Get();
    if (ship == nullptr) {
        return;
    }
    const glm::vec3 at = Object().Position();
    // The soap goes off before the ship goes on, because OnDisable switches the ship off as well.
    // Its position is taken beforehand.
    Object().SetActive(false);
    if (shadow) {
        shadow->SetActive(false);
    }
    ship->SetActive(true);
    ship->SetPosition(at);
    if (auto* p = ship->Get<SymbolInstance>()) {
        p->Play(0, -1, false);
        p->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx", Rules().SpaceshipSoundLayer()});
        // Drawn now: a pooled take-off still holds the last frame of its previous flight, in
        // which the soap has left its dish.
        p->UpdateFla(0);
    }
    for (Bubble& b : bubbles) {
        if (b.go) {
            b.go->Object().SetActive(false);
        }
    }
    const Soap& soap = Rules();
    if (soap.actor && soap.actor->collisionManager != nullptr) {
        // The ship carries target pictures of its own, coloured in SpaceShip::SetColor, so the
        // board's target and its shadow are hidden to avoid showing both.
        soap.actor->collisionManager->ForEachAt(soap.actor->position, [](const CollisionManager::Actor& a) {
            if (Target* target = a.Piece<Target>()) {
                target->Object().SetActive(false);
                if (auto* face = target->Object().Get<Shadowed>(); face != nullptr && face->shadow) {
                    face->shadow->SetActive(false);
                }
            }
        });
    }
}

// --- Trails -------------------------------------------------------------------------------------

void SoapPresenter::StartTrail(const Position& cell, Direction direction) {
    // The direction is still recorded without a pool, and returning here keeps the modulo below
    // from dividing by zero.
    if (trails.empty()) {
        trailDirection = direction;
        return;
    }
    // The pool is a ring: with three trails the order is 0, 1, 2, 0. A trail that is still fading
    // is restarted when its turn comes.
    trail = (trail + 1) % static_cast<int>(trails.size());
    trailDirection = direction;
    Trail& t = trails[trail];
    t.nMovedTiles = 0;
    t.trailTimer = 0.0f;
    SymbolInstance* p = t.go.Get();
    if (p == nullptr) {
        return;
    }
    platform::SceneObject& o = p->Object();
    o.SetLocalPosition(Position::GetPostion(cell));
    // Angles match the slide faces: 90 goes with right, 0 with up, -90 with left and 180 with
    // down. East on a turned board therefore gets 180, just as it shows SlideDown.
    static constexpr float kPhone[] = {90, 0, -90, 180};
    static constexpr float kConsole[] = {180, -90, 0, 90};
    if (direction >= East && direction <= South) {
        o.SetLocalRotationZ((Position::Turned() ? kConsole : kPhone)[direction]);
    }
    o.SetActive(true);
    // A reused trail may still show layers from its last run, so the later ones are hidden again.
    p->SetLayerVisible(kTrailLayers[0], true);
    for (int i = 1; i < 8; ++i) {
        p->SetLayerVisible(kTrailLayers[i], false);
    }
    p->PlayRandomSound();
}

// The first step in a direction starts a trail with one layer and each further step reveals the
// next: three steps East show "Layer 8", "Layer 7" and "Layer 6". Once full, the trail stays as it
// is until the direction changes. NumDirections ends the run, so the next real step begins a new
// trail.
void SoapPresenter::StepTrail(const Position& cell, Direction direction) {
    if (direction == NumDirections) {
        trailDirection = direction;
        return;
    }
    if (direction == trailDirection && !trails.empty()) {
        Trail& t = trails[trail];
        if (t.nMovedTiles < kTrailLength) {
            ++t.nMovedTiles;
            if (SymbolInstance* p = t.go.Get()) {
                p->SetLayerVisible(kTrailLayers[t.nMovedTiles], true);
            }
        }
    } else {
        StartTrail(cell, direction);
    }
    trailDirection = direction;
}

void SoapPresenter::UpdateTrails(float dt) {
    for (Trail& t : trails) {
        if (t.trailTimer == -1.0f) {
            continue;
        }
        // The clamp lands exactly on the last frame, so the equality test below holds. With dt of
        // 0.5 the timer goes 0, 6, 12 and then 13 instead of 18.
        t.trailTimer = std::clamp(t.trailTimer + dt * kTrailRate, 0.0f, kTrailFrames);
        SymbolInstance* p = t.go.Get();
        if (p != nullptr) {
            p->SetFirstFrame(t.trailTimer);
        }
        if (t.trailTimer == kTrailFrames) {
            t.trailTimer = -1.0f;
            if (p != nullptr) {
                p->Object().SetActive(false);
            }
        }
    }
}

// --- Bubbles ------------------------------------------------------------------------------------

void SoapPresenter::StartBubble(Bubble& b, const glm::vec3& at, bool jitter) {
    // Precondition: b.go points to a living instance; both callers check this. The impulse is not
    // set here but by the callers.
    b.maxScale = Random(0.2f, 1.3f) * 0.9f;
    b.scale = 0.0f;
    SymbolInstance* p = b.go.Get();
    platform::SceneObject& o = p->Object();
    o.SetLocalScale(glm::vec3(0));
    p->SetFirstFrame(0);
    p->Play(0, -1, false);
    // Slow playback stretches the first frame to the length of about 14 to 56 normal frames, and
    // that is the time the bubble floats.
    p->playbackFPS = Random(0.018f, 0.07f) * kFps;
    b.startPos = at;
    o.SetLocalPosition(jitter ? at + glm::vec3(Random(-5, 5), Random(-5, 5), 0) : at);
    o.SetActive(true);
    b.t = 0.0f;
    b.rndT = Random(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
    b.rnd1 = Random(5, 10);
    b.rnd2 = Random(50, 80);
    b.rnd3 = Random(250, 300);
    b.speed = Random(0.5f, 1.0f);
}

void SoapPresenter::GenerateBubble() {
    bubbleGenerateTime -= platform::Time().fixedDeltaTime;
    if (bubbleGenerateTime >= 0.0f || bubbles.empty()) {
        return;
    }
    bubbleGenerateTime = Random(0.02f, 0.1f);
    Bubble& b = bubbles[nextBubble];
    // When the next bubble in the ring is still in use, none is made and the index stays, so the
    // same one is tried after the following interval.
    if (!b.go || b.go->Object().ActiveSelf()) {
        return;
    }
    StartBubble(b, Object().LocalPosition(), true);
    static const glm::vec3 kImpulse[] = {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
    if (const Direction d = Rules().actor ? Rules().actor->direction : NumDirections;
        d >= East && d <= South) {
        b.impulse = kImpulse[d];
    }
    nextBubble = (nextBubble + 1) % static_cast<int>(bubbles.size());
}

void SoapPresenter::BumpBubbles() {
    if (bubbles.empty()) {
        return;
    }
    const int n = RandomInt(4, 7);
    const Direction d = TurnedBack(Rules().prevDirection);
    for (int i = 0; i < n; ++i) {
        Bubble& b = bubbles[nextBubble];
        if (!b.go || b.go->Object().ActiveSelf()) {
            // A busy bubble ends the burst, so a small pool may give fewer than the number drawn.
            return;
        }
        // Spreads the bubbles along the side that was hit: for East they appear 44 to the right,
        // anywhere from 44 above to 44 below the centre.
        const float r = Random(-kBumpReach, kBumpReach);
        glm::vec3 at = Object().LocalPosition();
        switch (d) {
            case East:
                at += glm::vec3(kBumpReach, r, 0);
                b.impulse = {1, 0, 0};
                break;
            case North:
                at -= glm::vec3(r, kBumpReach, 0);
                b.impulse = {0, -1, 0};
                break;
            case West:
                at -= glm::vec3(kBumpReach, r, 0);
                b.impulse = {-1, 0, 0};
                break;
            case South:
                at += glm::vec3(r, kBumpReachDown, 0);
                b.impulse = {0, 1, 0};
                break;
            default:
                break;
        }
        StartBubble(b, at, false);
        nextBubble = (nextBubble + 1) % static_cast<int>(bubbles.size());
    }
}

void SoapPresenter::UpdateBubbles(float step) {
    for (Bubble& b : bubbles) {
        SymbolInstance* p = b.go.Get();
        if (p == nullptr || !p->Object().ActiveSelf()) {
            continue;
        }
        platform::SceneObject& o = p->Object();
        // Grows to full size in a tenth of a second, then maxScale sets how big that is.
        b.scale = std::clamp(b.scale + step * kBubbleGrow, 0.0f, 1.0f);
        o.SetLocalScale(glm::vec3(b.scale * b.maxScale));
        // The final factor t widens the sway as the bubble ages and makes the y part grow with the
        // square of t: with rnd3 at 250 it is 10 at t = 0.2 and 40 at t = 0.4.
        const glm::vec3 wobble = glm::vec3(std::sin(b.t * b.rnd1 + b.rndT) * b.rnd2, b.t * b.rnd3, 0) * b.t;
        b.startPos += b.impulse * step * kBubbleDrift;
        b.impulse *= kBubbleDamping;
        b.t += step * b.speed * 0.4f;
        const float frame = p->playing ? p->playbackTime : p->FirstFrame();
        if (frame < 1.0f) {
            o.SetLocalPosition(b.startPos + wobble);
        } else {
            // From frame 1 on the bubble stays where it is and plays at normal speed up to
            // kBubbleEnd. Switching it off there frees it for reuse.
            p->playbackFPS = kFps;
        }
        if (frame >= kBubbleEnd) {
            o.SetActive(false);
        }
    }
}

}  // namespace puzzle
