/*
 * Runs the strip of pieces under the editor board: it lays the items out, scrolls them with
 * momentum and shows which one is picked. The last child is the leftmost item and child 0 the
 * rightmost, and the end checks and limits rely on that order. A touch goes through Tap, Touch and
 * then Release or Cancel; tapped keeps FixedUpdate from adding momentum meanwhile, and the
 * velocity left by the last drag carries the strip on afterwards. The picked type is passed on
 * through the editor's selectedObjectType.
 */
#include "editor/toolbar/editor_toolbar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/player/symbol_instance.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"

namespace editor {

using platform::SceneObject;
using Types = Editor::ObjectTypes;

namespace {
constexpr const char* kSoapBody = "soap_body_bases_C.xml";
constexpr const char* kTargetBody = "tarto_C.xml";
constexpr const char* kDustCounter = "dust_counter";
/// The star item's frame on the console, where it stays in the strip.
constexpr float kConsoleStarFrame = 22.99f;
/// Share of an item over which the strip's ends resist.
constexpr float kResistance = 0.4f;
constexpr float kEdgeInset = 0.45f;
constexpr float kFriction = 3.0f;
constexpr float kEndSlack = 0.49f;

animation::Fla::SymbolInstance* PlayerOf(SceneObject& item) {
    return item.Get<animation::Fla::SymbolInstance>();
}

// An item without a tag yields NumObjectTypes, so searches for a real piece type pass over it.
Types TypeOf(const SceneObject& item) {
    const auto* tag = item.Get<EditorItem>();
    return tag != nullptr ? tag->itemType : Types::NumObjectTypes;
}

void MoveBy(SceneObject& item, float dx) {
    glm::vec3 at = item.Position();
    at.x += dx;
    item.SetPosition(at);
}
}  // namespace

// --- The momentum ---

float EditorToolbar::ScollerArea::Drag(float dt, float delta, float top, float bottom) {
    // The caller's top and bottom lie one item beyond the strip's ends, so bottom + a is the
    // leftmost item's x and top - a the rightmost's. h is the half-width less 0.45 of an item.
    const float a = elemSize;
    const float h = screenSize - kEdgeInset * a;
    float move = 0.0f;
    if (delta > 0.0f) {
        // Resistance grows from 0 at the edge to 1 at 0.4 of an item past it. With a = 1 and the
        // leftmost item 0.2 inside the edge, k is 0.5 and half the drag gets through.
        const float k = std::clamp((bottom + a - (center - h)) / (kResistance * a), 0.0f, 1.0f);
        move = (1.0f - k) * delta;
        // k is measured before the move, so one large delta could still jump past the limit. From
        // k = 0 at the edge with a = 1, a delta of 2 is cut to 0.4.
        const float limit = center - h + kResistance * a;
        if (bottom + a + move > limit) {
            move = limit - (bottom + a);
        }
    } else {
        const float k = std::clamp((center + h - (top - a)) / (kResistance * a), 0.0f, 1.0f);
        move = (1.0f - k) * delta;
        const float limit = center + h - kResistance * a;
        if (top - a + move < limit) {
            move = limit - (top - a);
        }
    }
    // Needs the previous velocity, so it comes before the line that overwrites it. dt must be
    // above zero.
    acceleration = (move / dt - velocity) / dt;
    velocity = touchVelocity = move / dt;
    return move;
}

float EditorToolbar::ScollerArea::Step(float dt, float x, float top, float bottom) {
    acceleration = 0.0f;
    // Once the magnet takes hold it stays on until Tap clears mactivated, so the strip does not
    // fall back to coasting while it settles.
    if (mactivated || std::abs(velocity) < std::abs(MaxMagnetForce() * dt)) {
        mactivated = true;
        // The second term cancels the old velocity, which leaves a move of -magnetStrength * x
        // before Drag's limits. With a strength of 0.1 and an item 2 units to the right, the strip
        // moves 0.2 left.
        acceleration = -(magnetStrength * x) / (dt * dt) - velocity / dt;
    } else {
        // Coasting loses speed in proportion to itself: a step of 0.02 s keeps 94 percent.
        acceleration = -kFriction * velocity;
    }
    velocity += acceleration * dt;
    const float move = Drag(dt, velocity * dt, top, bottom);
    velocity = move / dt;
    return move;
}

// The pull on an item half a spacing from the centre, less what it takes to stop the present
// motion. With elemSize 1, strength 0.1 and a step of 0.02 s, Step switches to the magnet below a
// speed of 1.25.
float EditorToolbar::ScollerArea::MaxMagnetForce() const {
    const float step = platform::Time().fixedDeltaTime;
    return elemSize * 0.5f * magnetStrength / (step * step) - std::abs(velocity) / step;
}

// --- Layout ---

void EditorToolbar::Start() {
    Prepare();
}

void EditorToolbar::Prepare() {
    // Without items started stays false, so a later call can still do the layout; after that,
    // repeated calls do nothing.
    if (started || !items) {
        return;
    }
    started = true;
    SceneObject& strip = *items;
    const bool console = shell::Game::Switch();
    for (SceneObject* item : strip.Children()) {
        if (TypeOf(*item) != Types::Star) {
            continue;
        }
        if (console) {
            if (auto* player = PlayerOf(*item)) {
                player->SetFirstFrame(kConsoleStarFrame);
            }
        } else if (!Editor::IsStarEnabled()) {
            item->DestroyImmediate();
        }
        // Leaves the loop at the first star item, as it may just have been destroyed out of the
        // list being walked.
        break;
    }
    // Read after the star may have gone, so that the indices below match the final strip.
    const std::vector<SceneObject*>& children = strip.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (auto* player = PlayerOf(*children[i])) {
            player->MakeLocal();
        }
        if (TypeOf(*children[i]) == Types::Soap) {
            leftChildIdx = static_cast<int>(i);
        }
        if (TypeOf(*children[i]) == Types::Star || TypeOf(*children[i]) == Types::Hole) {
            rightChildIdx = static_cast<int>(i);
        }
    }
    const int n = static_cast<int>(children.size());
    if (IsScrollEnabled() && n >= 2) {
        // Spacing and x0 are taken before any item moves. With four items, child 2 then lands one
        // spacing right of x0 and child 0 three.
        const float spacing = std::abs(children[1]->Position().x - children[0]->Position().x);
        const float x0 = children[leftChildIdx]->Position().x;
        // The soap item is the last child: the strip reads from the last child on the left.
        for (int i = n - 2; i >= 0; --i) {
            glm::vec3 at = children[i]->Position();
            at.x = x0 + static_cast<float>(n - 1 - i) * spacing;
            children[i]->SetPosition(at);
        }
        shell::Game* game = shell::Game::Shared();
        scroller.screenSize = (game != nullptr ? game->GetAspectRatio() : 1.0f) * kHalfHeight;
        scroller.center = (editor ? editor->Object().Position().x : 0.0f) + kCenterOffset;
        scroller.elemSize = spacing;
    }
    if (n > 0) {
        // Recorded after the layout, since ResetToolbar brings the strip back to this point.
        initPosition = children[0]->Position();
    }
}

void EditorToolbar::ResetToolbar() {
    if (!items || items->ChildCount() == 0) {
        return;
    }
    // Worked out once up front, because child 0 itself moves in the loop.
    const glm::vec3 delta = initPosition - items->Child(0)->Position();
    for (SceneObject* item : items->Children()) {
        item->SetPosition(item->Position() + delta);
    }
}

float EditorToolbar::Left() const {
    return items && items->ChildCount() > 0
               ? items->Child(items->ChildCount() - 1)->Position().x - scroller.elemSize
               : 0.0f;
}

float EditorToolbar::Right() const {
    return items && items->ChildCount() > 0 ? items->Child(0)->Position().x + scroller.elemSize : 0.0f;
}

void EditorToolbar::Scroll(float delta) {
    if (!items) {
        return;
    }
    for (SceneObject* item : items->Children()) {
        MoveBy(*item, delta);
    }
}

// Gives the signed offset from the centre, positive to the right. The incoming distance is not
// read before the first item sets it, and without items it is left alone.
SceneObject* EditorToolbar::Nearest(float& distance) const {
    SceneObject* best = nullptr;
    if (!items) {
        return best;
    }
    for (SceneObject* item : items->Children()) {
        const float d = item->Position().x - scroller.center;
        if (best == nullptr || std::abs(d) < std::abs(distance)) {
            best = item;
            distance = d;
        }
    }
    return best;
}

void EditorToolbar::FixedUpdate() {
    if (!IsScrollEnabled() || !items || items->ChildCount() == 0) {
        return;
    }
    float distance = 0.0f;
    Nearest(distance);
    const float dt = platform::Time().fixedDeltaTime;
    if (!tapped) {
        const float move = scroller.Step(dt, distance, Right(), Left());
        if (move != 0.0f) {
            Scroll(move);
        }
    }
    // Runs while the strip is held too, and reads positions after the scroll above. With centre 0
    // and spacing 1, a rightmost item at -0.8 is brought back to -0.49, so an end item stays close
    // to the centre.
    const float rightmost = items->Child(0)->Position().x;
    const float leftmost = items->Child(items->ChildCount() - 1)->Position().x;
    const float slack = kEndSlack * scroller.elemSize;
    if (rightmost < scroller.center - slack) {
        Scroll(scroller.center - slack - rightmost);
    } else if (leftmost > scroller.center + slack) {
        Scroll(scroller.center + slack - leftmost);
    }
}

// --- Items ---

void EditorToolbar::ShowItem(SceneObject& item, bool selected) {
    auto* player = PlayerOf(item);
    if (player == nullptr) {
        return;
    }
    // Frames come in pairs, even for plain and odd for selected, so repeating a call changes
    // nothing. Both 6 and 7 give 6 when plain and 7 when selected.
    const float even = 2.0f * std::floor(player->FirstFrame() / 2.0f);
    player->SetFirstFrame(selected ? even + 1.0f : even);
}

void EditorToolbar::InvalidateSelection() {
    if (!items) {
        return;
    }
    for (SceneObject* item : items->Children()) {
        ShowItem(*item, false);
    }
}

void EditorToolbar::SelectItem(Types type) {
    if (editor) {
        editor->selectedObjectType = type;
    }
    if (!items) {
        return;
    }
    for (SceneObject* item : items->Children()) {
        ShowItem(*item, TypeOf(*item) == type);
    }
}

void EditorToolbar::SetItemEnabled(Types type, bool enabled) {
    if (!items) {
        return;
    }
    for (SceneObject* item : items->Children()) {
        if (TypeOf(*item) != type) {
            continue;
        }
        if (auto* player = PlayerOf(*item)) {
            // Copies the whole colour so that only alpha changes and any tint stays.
            platform::Color color = player->instanceColor;
            color.a = enabled ? 1.0f : kDisabledAlpha;
            player->SetInstanceColor(color);
        }
    }
}

void EditorToolbar::SetSoapColor(int color) {
    if (!items) {
        return;
    }
    for (SceneObject* item : items->Children()) {
        if (auto* player = PlayerOf(*item); player != nullptr && TypeOf(*item) == Types::Soap) {
            // The colour index is used directly as the frame of the soap's body symbol.
            player->SetSymbolFrame(kSoapBody, static_cast<float>(color));
        }
    }
}

void EditorToolbar::SetTargetColor(int color) {
    if (!items) {
        return;
    }
    for (SceneObject* item : items->Children()) {
        if (auto* player = PlayerOf(*item); player != nullptr && TypeOf(*item) == Types::Target) {
            player->SetSymbolFrame(kTargetBody, static_cast<float>(color));
        }
    }
}

void EditorToolbar::UpdateDustCount(int nDusts) {
    if (!items) {
        return;
    }
    for (SceneObject* item : items->Children()) {
        if (auto* player = PlayerOf(*item); player != nullptr && TypeOf(*item) == Types::Dust) {
            player->SetText(kDustCounter, std::to_string(nDusts));
        }
    }
}

// --- Touches ---

void EditorToolbar::Tap(const glm::vec3& position) {
    if (!IsScrollEnabled()) {
        return;
    }
    tapPosition = position;
    if (editor) {
        editor->selectedObjectType = Types::NumObjectTypes;
    }
    SceneObject* nearest = nullptr;
    float best = 0.0f;
    if (items) {
        for (SceneObject* item : items->Children()) {
            const glm::vec3 at = item->Position();
            const float d = glm::distance(glm::vec2(at), glm::vec2(position));
            if (nearest == nullptr || d < best) {
                nearest = item;
                best = d;
            }
        }
        for (SceneObject* item : items->Children()) {
            // A child list holds no nulls; the analyzer reads `nearest == nullptr` above as a hint.
            ShowItem(*item, item == nearest);  // NOLINT(clang-analyzer-core.NonNullParamChecker)
            // The item buttons stay off for the whole touch, so scrolling does not press them;
            // Release turns them on again and has to follow every Tap.
            for (auto* button : item->GetInChildren<shell::ButtonScript>()) {
                button->userInteractionDisabled = true;
            }
        }
    }
    if (nearest != nullptr && editor) {
        editor->selectedObjectType = TypeOf(*nearest);
    }
    scroller.mactivated = false;
    tapped = true;
    prevPos = position;
}

void EditorToolbar::Touch(const glm::vec3& position) {
    if (!IsScrollEnabled()) {
        return;
    }
    // prevPos follows the finger even where the ends hold the strip back, so the lost distance is
    // not made up later.
    Scroll(scroller.Drag(platform::Time().deltaTime, position.x - prevPos.x, Right(), Left()));
    prevPos = position;
}

void EditorToolbar::Cancel(const glm::vec3& position) {
    if (!IsScrollEnabled()) {
        return;
    }
    // Only a pull that goes more up than sideways takes a piece out: 30 up and 10 across does, 10
    // up and 30 across does not.
    const float up = position.y - tapPosition.y;
    if (up > std::abs(position.x - tapPosition.x) && editor) {
        editor->Create(position);
    }
    // Comes after Create because it resets selectedObjectType, the type picked in Tap.
    Release(position);
}

void EditorToolbar::Release(const glm::vec3& /*position*/) {
    if (!IsScrollEnabled()) {
        return;
    }
    // Hands the strip back to FixedUpdate; the velocity is left as it was, so the strip coasts on.
    tapped = false;
    InvalidateSelection();
    if (items) {
        for (SceneObject* item : items->Children()) {
            for (auto* button : item->GetInChildren<shell::ButtonScript>()) {
                button->userInteractionDisabled = false;
            }
        }
    }
    if (editor) {
        editor->selectedObjectType = Types::NumObjectTypes;
    }
}

}  // namespace editor
