/*
 * Shows the online level browser, a vertical list of rows that are each a horizontal strip of
 * level cards, and starts the level of the card that is released. `CloudPlay` loads the XML list
 * and spreads its segments over a fixed pool of rows, and each `CloudSegment` does the same with
 * its levels and cards. `CloudScroll` follows the finger and gives a gesture to itself or to one
 * row's strip. Scrolling shifts objects and adds to `movement`; the `Update` methods read that sum
 * and refill what has been passed. A separate button asks for a random level.
 */
#include "online/browser/cloud_play.h"

#include <algorithm>
#include <cmath>

#include "animation/doors/music.h"
#include "animation/text/text_instance.h"
#include "menus/common/sounds.h"
#include "online/browser/segment_title.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/services/analytics_events.h"

namespace online {
namespace {

using animation::Fla::SymbolInstance;

void SetText(platform::SceneObject* object, const std::string& text) {
    if (object == nullptr) {
        return;
    }
    if (auto* field = object->Get<animation::Fla::TextInstance>()) {
        field->SetText(text);
        field->Refresh();
    }
}

glm::vec3 ToLocal(const platform::SceneObject& object, const glm::vec3& world) {
    return glm::vec3(object.WorldToLocal() * glm::vec4(world, 1));
}

/// Copies the template's placement onto a copy of it, moved by `offset` in the parent's units.
void PlaceLike(platform::SceneObject& copy, const platform::SceneObject& model, const glm::vec3& offset) {
    copy.SetLocalPosition(model.LocalPosition() + offset);
    copy.SetLocalRotation(model.LocalRotation());
    copy.SetLocalScale(model.LocalScale());
}

float FixedStep() {
    return platform::Time().fixedDeltaTime;
}

}  // namespace

// Writes the flag on the button scripts found under `root` without remembering its old value, so
// enabling also frees a button that was disabled for another reason. `CloudLevelElement::Release`
// checks the flag, which is how a drag keeps a card from being played.
void SetButtonsEnabled(platform::SceneObject* root, bool enabled) {
    if (root == nullptr) {
        return;
    }
    for (shell::ButtonScript* button : root->GetInChildren<shell::ButtonScript>(true)) {
        button->userInteractionDisabled = !enabled;
    }
}

// --- The card ---

animation::Music CloudLevelElement::MusicFor(int color) {
    // Colours map onto consecutive `Music` values: colour 2 gives `Chapter1` + 2. This needs the
    // enum to keep its chapters together and in order. A colour out of range gives `NumMusic`.
    if (color >= 0 && color < kNumColors) {
        return static_cast<animation::Music>(static_cast<int>(animation::Music::Chapter1) + color);
    }
    return animation::Music::NumMusic;
}

// Runs again whenever a pooled card is given another level, so it has to overwrite what the last
// level left behind: texts, medals, frame and thumbnail.
void CloudLevelElement::Init(const ListedLevel& level, int /*idx*/) {
    // `PlayLevel` hands these strings to the history of played levels.
    properties = {{"MapName", level.levelName},
                  {"CreatorName", level.creatorName},
                  {"MapUrl", level.id},
                  {"base64", level.base64},
                  {"Plays", std::to_string(level.plays)},
                  {"Likes", std::to_string(level.likes)}};
    levelID = level.id;
    levelName = level.levelName;
    // The card owns a copy of the document, so it can still start the level after the list it came
    // from is gone.
    level_ = std::make_shared<const puzzle::LevelDocument>(level.document);
    Object().SetActive(true);

    for (const auto& text : mapNameTexts) {
        SetText(text.Get(), level.levelName);
    }
    SetText(creatorNameText.Get(), level.creatorName);
    for (const auto& text : nPlaysTexts) {
        SetText(text.Get(), std::to_string(level.plays));
    }
    for (const auto& text : nLikesTexts) {
        SetText(text.Get(), std::to_string(level.likes));
    }
    for (const auto* medal : {&rankGold, &rankSilver, &rankBronze}) {
        if (platform::SceneObject* object = medal->Get()) {
            if (auto* player = object->Get<SymbolInstance>()) {
                player->SetEnabled(false);
            }
            if (auto* renderer = object->Get<platform::MeshRenderer>()) {
                renderer->SetEnabled(false);
            }
            object->SetActive(false);
        }
    }
    if (auto* own = Symbol()) {
        own->SetFirstFrame(kFilledFrame);
        own->Refresh();
    }
    for (SymbolInstance* player : Object().GetInChildren<SymbolInstance>()) {
        player->update = true;
        player->Refresh();
    }
    if (SymbolInstance* dots = loadingDots.Get()) {
        dots->Object().SetActive(true);
        dots->Play(true);
    }
    // `ShowImage` sets this back to true before `Init` returns, since the document is already at
    // hand.
    imageLoaded = false;
    ShowImage(*level_);
}

puzzle::TinyPlayfieldLoader* CloudLevelElement::Thumbnail() const {
    platform::SceneObject* thumbnail = Object().Find("thumbnail");
    return thumbnail != nullptr ? thumbnail->GetInChildrenFirst<puzzle::TinyPlayfieldLoader>(true) : nullptr;
}

// The colour is read from the thumbnail, so it fits the card's level only after `ShowImage` has
// loaded it. Without a thumbnail the result is 0, which is a valid colour too.
int CloudLevelElement::HighestSoapColor() const {
    const puzzle::TinyPlayfieldLoader* thumbnail = Thumbnail();
    return thumbnail != nullptr ? thumbnail->HighestSoapColor() : 0;
}

void CloudLevelElement::ShowImage(const puzzle::LevelDocument& level) {
    if (platform::SceneObject* thumbnail = Object().Find("thumbnail")) {
        thumbnail->SetActive(true);
    }
    if (puzzle::TinyPlayfieldLoader* thumbnail = Thumbnail()) {
        thumbnail->LoadLevel(&level);
    }
    if (platform::SceneObject* loading = Object().Find("loading")) {
        loading->SetActive(false);
    }
    imageLoaded = true;
    // Has to follow `LoadLevel`, because the frame is chosen by the colour of the level just
    // loaded. A colour outside 0 to `kNumColors` - 1 gets `kOtherColorFrame`, and the player is
    // asked to update only when the frame changes.
    if (SymbolInstance* frame = background.Get()) {
        const int color = HighestSoapColor();
        const float wanted = static_cast<float>(color >= 0 && color < kNumColors ? color : kOtherColorFrame);
        if (frame->FirstFrame() != wanted) {
            frame->SetFirstFrame(wanted);
            frame->update = true;
        }
    }
}

void CloudLevelElement::Tap(const glm::vec3& position) {
    // Kept in the card's own space, so `kTapSlop` is in card units, and a card sliding under a
    // resting finger counts as movement too.
    tapPosition = ToLocal(Object(), position);
}

void CloudLevelElement::Touch(const glm::vec3& position) {
    // The flag makes `Release` skip the level. It stays set until `SetButtonsEnabled` clears it,
    // which `CloudScroll::Release` does at the end of a gesture.
    if (glm::distance(ToLocal(Object(), position), tapPosition) > kTapSlop) {
        userInteractionDisabled = true;  // the list takes the gesture over
    }
}

void CloudLevelElement::Cancel(const glm::vec3& /*position*/) {}

void CloudLevelElement::Release(const glm::vec3& /*position*/) {
    if (userInteractionDisabled) {
        return;
    }
    PlayLevel();
}

void CloudLevelElement::PlayLevel() {
    menus::ButtonInSound();
    shell::AnalyticsEvents::CloudLevelLoaded();
    animation::FadeScript* cover = cloudFade.Get();
    if (cover == nullptr || !level_) {
        return;
    }
    // One reading serves two uses that treat a colour out of range differently: the music becomes
    // `NumMusic`, the board gets background 0.
    const int color = HighestSoapColor();
    const platform::Handle<CloudLevelElement> self(this);
    // The first lambda is the work done behind the cover, the second tells whether the cover may
    // open again. Both hold a handle, since the card can be destroyed while the cover moves.
    cover->FadeIn(
        [self, color] {
            CloudLevelElement* card = self.Get();
            shell::Game* game = shell::Game::Shared();
            if (card == nullptr || game == nullptr) {
                return;
            }
            if (CloudMyLevels* history = CloudMyLevels::sharedInstance()) {
                history->LevelDownloaded(card->levelID, card->properties);
            }
            // The board has backgrounds for the five colours only.
            const int backgroundColor = color >= 0 && color < kNumColors ? color : 0;
            const std::string levelID = card->levelID;
            if (shell::PlayScreen* play = card->playfield.Get()) {
                play->LoadFromCloud(card->levelName, card->level_.get(), levelID, backgroundColor);
            }
            game->ShowPlayfieldFromCloud(levelID, card->levelName);
            if (shell::PlayScreen* play = card->playfield.Get()) {
                play->Play(true);
            }
            // Cleared before the request goes out, so that an answer arriving at once is not
            // overwritten.
            card->cloudLevelDownloaded = false;
            if (RequestManager* server = RequestManager::Shared()) {
                // Once this block ends, only the answer callback owns the token, and
                // `startRequest_` merely watches it. An answer sets `cloudLevelDownloaded`; a
                // callback dropped without one takes the token with it, and `expired()` then opens
                // the cover.
                auto token = std::make_shared<int>(0);
                card->startRequest_ = token;
                server->StartLevel(levelID, [self, token](const std::string&, const std::string&) {
                    if (self) {
                        self.Get()->cloudLevelDownloaded = true;
                    }
                });
            }
        },
        [self] {
            // The level comes from the card, so a start request that failed or was not answered
            // does not keep the cover shut.
            return !self || self.Get()->cloudLevelDownloaded || self.Get()->startRequest_.expired();
        },
        MusicFor(color));
}

// --- A row's strip ---

void CloudSegmentScroll::Init(float size, float count) {
    // Size and count are stored for short strips as well, because the bounds and
    // `CloudSegment::Update` read them. Only a strip with a full pool of cards gets its scroller
    // set up, and `Scroll` applies the same test.
    elemSize = size;
    nSegments = count;
    if (levels && levels->ChildCount() >= CloudSegment::kPooledCards) {
        scroller.Init(1.5f * elemSize + Object().Position().x, elemSize);
        scroller.pagingEnabled = false;
    }
}

void CloudSegmentScroll::Scroll(float d) {
    if (!levels || levels->ChildCount() < CloudSegment::kPooledCards) {
        return;
    }
    // Counted only when the cards really move, so the sum and their places agree. It falls as the
    // strip goes left, towards later levels.
    movement += d;
    for (platform::SceneObject* child : levels->Children()) {
        child->SetPosition(child->Position() + glm::vec3(d, 0, 0));
    }
}

// Both bounds travel with `movement` and lie `nSegments` - 1 cards apart. With `initPos` and
// `offset` 0, `elemSize` 2, five levels and `movement` -4, the left bound is -4 + 2 = -2 and the
// right one -4 + 10 = 6. With fewer than two children both are `offset`, which leaves no range.
float CloudSegmentScroll::LeftBound() const {
    if (!levels || levels->ChildCount() < 2) {
        return offset;
    }
    return initPos + movement + elemSize + offset;
}

float CloudSegmentScroll::RightBound() const {
    if (!levels || levels->ChildCount() < 2) {
        return offset;
    }
    return initPos + movement + nSegments * elemSize + offset;
}

// `tapped` keeps `FixedUpdate` from moving the strip while the finger holds it. `prevPos` starts
// at the current finger position, so the way covered before the direction was decided does not
// make the strip jump.
void CloudSegmentScroll::StartDrag(const glm::vec3& world) {
    scroller.Tap();
    tapped = true;
    SetButtonsEnabled(levels.Get(), false);
    prevPos = world;
}

void CloudSegmentScroll::Drag(const glm::vec3& world) {
    const float d = scroller.Drag(platform::Time().deltaTime, world.x - prevPos.x, RightBound(), LeftBound());
    Scroll(d);
    // Follows the finger, not the strip: the scroller may return a different distance from the one
    // the finger went.
    prevPos = world;
}

void CloudSegmentScroll::EndDrag() {
    tapped = false;
    SetButtonsEnabled(levels.Get(), true);
    scroller.Release(RightBound(), LeftBound());
}

void CloudSegmentScroll::FixedUpdate() {
    if (tapped) {
        return;
    }
    if (const float d = scroller.Step(FixedStep(), RightBound(), LeftBound()); d != 0) {
        Scroll(d);
    }
}

// --- A row ---

void CloudSegment::Start() {
    if (CloudSegmentScroll* strip = scroll.Get()) {
        strip->scroller.magnetForce = magnetForce;
        strip->scroller.powFactor = 2;
        if (CloudLevelElement* model = elemReference.Get()) {
            // The template's world x is the origin that both bounds are built on.
            strip->initPos = model->Object().Position().x;
        }
    }
    if (CloudLevelElement* model = elemReference.Get()) {
        model->Object().SetActive(false);
    }
}

void CloudSegment::Init(const platform::XmlElement& segment) {
    CloudSegmentScroll* strip = scroll.Get();
    if (strip != nullptr) {
        // The old scroll is undone before the cards are placed, as their places are measured from
        // the template. `movement` is then zeroed outright, because `Scroll` leaves it untouched
        // on a strip without a full pool.
        strip->Scroll(-strip->movement);
        strip->movement = 0;
    }
    prevIdx = 0;
    Object().SetActive(true);
    for (const auto& name : segmentNames) {
        SetText(name.Get(), SegmentTitle(segment.AttributeOr("name", "")));
    }
    CloudLevelElement* model = elemReference.Get();
    // The cards are made on the first call only; later calls refill the same ones.
    if (levels.empty() && model != nullptr) {
        platform::SceneObject& source = model->Object();
        for (int i = 0; i < kPooledCards; ++i) {
            platform::SceneObject* card = source.Duplicate(source.Parent());
            PlaceLike(*card, source, glm::vec3(0));
            card->SetActive(true);
            if (auto* player = card->Get<SymbolInstance>()) {
                player->MakeLocal();
            }
            levels.emplace_back(card);
        }
    }
    auto readable = std::make_shared<std::vector<ListedLevel>>();
    // Levels that cannot be read are dropped before any index is given out, so they leave no gap
    // between cards.
    for (const platform::XmlElement& level : segment.Children()) {
        if (std::optional<ListedLevel> listed = ReadListedLevel(level)) {
            readable->push_back(std::move(*listed));
        }
    }
    cloudLevels = readable;
    // Scrolling may have left `levels` in rotated order. That does no harm here, since each card
    // gets a new index and place.
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (platform::SceneObject* card = levels[i].Get()) {
            InitSegment(i, *card);
        }
    }
    if (strip != nullptr) {
        strip->Init(elemSize, static_cast<float>(Count()));
    }
}

// Accepts indexes beyond either end: such a card is hidden but stays in the pool, ready for the
// next index it is given. `Update` relies on this near the ends of the strip.
void CloudSegment::InitSegment(int i, platform::SceneObject& card) {
    auto* element = card.Get<CloudLevelElement>();
    CloudLevelElement* model = elemReference.Get();
    if (i < 0 || i >= Count() || element == nullptr || model == nullptr) {
        card.SetActive(false);
        return;
    }
    element->Init((*cloudLevels)[i], i);
    // A local position, while the strip uses `elemSize` on world positions; the step here is 10 *
    // `elemSize`, so with `elemSize` 2 card 3 stands 60 from the template. A card refilled in
    // mid-scroll lines up with its neighbours only if the template has scrolled along with them.
    card.SetLocalPosition(model->Object().LocalPosition() + glm::vec3(10 * elemSize * i, 0, 0));
    card.SetActive(true);
}

void CloudSegment::Update() {
    const CloudSegmentScroll* strip = scroll.Get();
    // The window below assumes a full pool, and `elemSize` is a divisor.
    if (strip == nullptr || levels.size() != kPooledCards || strip->elemSize <= 0) {
        return;
    }
    // Number of whole cards scrolled past: `movement` -5 with `elemSize` 2 gives 2.5, cut to 2.
    // `max` keeps it at 0 when the strip is pulled right past its start. The pool then covers the
    // indexes from `first` to `first` + `kPooledCards` - 1.
    const int first = std::max(0, static_cast<int>(-strip->movement / strip->elemSize));
    // One level at a time, so that a fast fling refills every card it passes.
    while (prevIdx != first) {
        if (prevIdx < first) {
            // Forwards, the front card has been passed and moves to the back, where it takes the
            // index just after the window. With `prevIdx` 0, the card of level 0 is refilled with
            // level `kPooledCards`.
            std::rotate(levels.begin(), levels.begin() + 1, levels.end());
            if (platform::SceneObject* card = levels.back().Get()) {
                InitSegment(prevIdx + kPooledCards, *card);
            }
            ++prevIdx;
        } else {
            // Backwards, the reverse iterators bring the last card to the front, where it takes
            // the index just before the window: with `prevIdx` 3 that is level 2.
            std::rotate(levels.rbegin(), levels.rbegin() + 1, levels.rend());
            if (platform::SceneObject* card = levels.front().Get()) {
                InitSegment(prevIdx - 1, *card);
            }
            --prevIdx;
        }
    }
}

// --- The list ---

void CloudScroll::Start() {
    scroller.minV = kMinSettleSpeed;
    scroller.pagingEnabled = true;
}

void CloudScroll::Refresh(float size, float count) {
    elemSize = size;
    nSegments = count;
    // Rows stand at the template's place plus their offset, so the rest position is 0.
    start = 0;
    scroller.Init(start, elemSize);
    scroller.pagingEnabled = true;
}

void CloudScroll::Scroll(float dy) {
    // `CloudPlay::Update` chooses the rows from this sum. It falls as later rows come into view,
    // and scrolling by its negative brings the list back to rest.
    movement += dy;
    if (!levels) {
        return;
    }
    for (platform::SceneObject* child : levels->Children()) {
        child->SetLocalPosition(child->LocalPosition() + glm::vec3(0, dy, 0));
    }
}

float CloudScroll::BottomBound() const {
    return start + movement + elemOffset;
}

float CloudScroll::TopBound() const {
    // The bounds are one row fewer than the count apart, so a list of one row has no range. With
    // `elemSize` 100, four rows and a bottom bound of -100, the top bound is 200.
    return BottomBound() + elemSize * (nSegments - 1);
}

void CloudScroll::FixedUpdate() {
    if (tapped || !levels || levels->ChildCount() < 2) {
        return;
    }
    if (const float dy = scroller.Step(FixedStep(), TopBound(), BottomBound()); dy != 0) {
        Scroll(dy);
    }
}

glm::vec3 CloudScroll::InLevels(const glm::vec3& world) const {
    // `Scroll` moves the children and leaves `levels` itself in place, so the difference between
    // two touches in this space is the finger's own movement.
    return levels ? ToLocal(*levels, world) : world;
}

CloudSegmentScroll* CloudScroll::Selected() const {
    // `selectedSegment` is -1 when a horizontal gesture began over no row. Callers test for null
    // and then let the gesture pass without effect.
    if (selectedSegment < 0 || selectedSegment >= static_cast<int>(segments.size())) {
        return nullptr;
    }
    platform::SceneObject* row = segments[selectedSegment].Get();
    auto* segment = row != nullptr ? row->Get<CloudSegment>() : nullptr;
    return segment != nullptr ? segment->scroll.Get() : nullptr;
}

void CloudScroll::Tap(const glm::vec3& position) {
    scrollDirection = ScrollDirection::NotDecided;
    scroller.Tap();
    tapPos = prevPos = InLevels(position);
}

void CloudScroll::Touch(const glm::vec3& position) {
    const glm::vec3 finger = InLevels(position);
    // The direction is decided once and kept until `Release`, so a sideways drag cannot turn into
    // a scroll of the whole list.
    switch (scrollDirection) {
        case ScrollDirection::NotDecided: {
            const float dx = std::abs(finger.x - tapPos.x);
            const float dy = std::abs(finger.y - tapPos.y);
            // Up to `kDecideDistance` on both axes the touch may still be a tap on a card, so
            // nothing moves. Beyond it the longer axis wins, and equal distances count as
            // vertical.
            if (dx <= kDecideDistance && dy <= kDecideDistance) {
                return;
            }
            if (dx > dy) {
                scrollDirection = ScrollDirection::Horizontal;
                selectedSegment = -1;
                for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
                    platform::SceneObject* row = segments[i].Get();
                    if (row == nullptr || !row->ActiveInHierarchy()) {
                        continue;
                    }
                    // Tested in the row's own space. The range takes in 0 but not `kRowSize`, so a
                    // touch on the edge between two neighbouring rows belongs to one of them only.
                    const float y = ToLocal(*row, position).y;
                    if (y >= 0 && y < CloudPlay::kRowSize) {
                        selectedSegment = i;
                        break;
                    }
                }
                if (CloudSegmentScroll* strip = Selected()) {
                    strip->StartDrag(position);
                }
            } else {
                scrollDirection = ScrollDirection::Vertical;
                tapped = true;
                SetButtonsEnabled(levels.Get(), false);
                // Vertical scrolling starts from here and not from `tapPos`, so the list does not
                // jump by the distance spent on deciding.
                prevPos = finger;
            }
            return;
        }
        case ScrollDirection::Horizontal:
            if (CloudSegmentScroll* strip = Selected()) {
                strip->Drag(position);
            }
            return;
        case ScrollDirection::Vertical: {
            float delta = finger.y - prevPos.y;
            // With a single row there is no range to hold to, and the finger's step is used as it
            // is.
            if (levels && levels->ChildCount() > 1) {
                delta = scroller.Drag(FixedStep(), delta, TopBound(), BottomBound());
            }
            Scroll(delta);
            prevPos = finger;
            return;
        }
    }
}

void CloudScroll::Release(const glm::vec3& /*position*/) {
    switch (scrollDirection) {
        case ScrollDirection::Vertical:
            // Lets `FixedUpdate` take over again and settle the list from where the finger left
            // it.
            tapped = false;
            scroller.Release(TopBound(), BottomBound());
            break;
        case ScrollDirection::Horizontal:
            if (CloudSegmentScroll* strip = Selected()) {
                strip->EndDrag();
            }
            break;
        case ScrollDirection::NotDecided:
            break;
    }
    // A card that handed the gesture over takes taps again, whether the list moved or not.
    SetButtonsEnabled(levels.Get(), true);
    scrollDirection = ScrollDirection::NotDecided;
}

// --- The screen ---

void CloudPlay::Start() {
    HideEverything();
}

void CloudPlay::HideEverything() {
    if (platform::SceneObject* model = segmentReference.Get()) {
        model->SetActive(false);
    }
    if (CloudScroll* list = scroll.Get()) {
        // The row objects are destroyed, not just hidden, so `InitData` finds an empty pool and
        // builds a new one.
        for (const auto& row : list->segments) {
            if (row) {
                row->Destroy();
            }
        }
        list->segments.clear();
    }
    // The elements are let go before the document they were read from.
    cloudSegments.clear();
    list_.reset();
    if (SymbolInstance* dots = loadingDots.Get()) {
        dots->Object().SetActive(true);
        dots->Play(true);
    }
    if (platform::SceneObject* line = emptyText.Get()) {
        line->SetActive(false);
    }
}

void CloudPlay::RefreshList() {
    HideEverything();
    if (RequestManager* server = RequestManager::Shared()) {
        server->LoadList([self = platform::Handle<CloudPlay>(this)](const platform::XmlDocument& doc) {
            if (self) {
                self.Get()->ListLoaded(doc);
            }
        });
    }
    if (shell::Game* game = shell::Game::Shared()) {
        game->SetBackButton(backButton.Get());
    }
}

void CloudPlay::ListLoaded(const platform::XmlDocument& doc) {
    // `doc` is only lent to this call, so it is copied by writing it out and parsing the text
    // again. `list_` then holds the copy for as long as `cloudSegments` has elements from it. An
    // answer without a root leaves the copy empty.
    auto kept = std::make_shared<platform::XmlDocument>();
    if (doc.Root()) {
        kept->Parse(doc.ToString({.declaration = false, .indent = false}));
    }
    // A segment none of whose levels can be shown is left out with them.
    std::vector<platform::XmlElement> shown;
    for (const platform::XmlElement& segment : ListSegments(*kept)) {
        const std::vector<platform::XmlElement> levels = segment.Children();
        // The same `ReadListedLevel` test picks the cards in `CloudSegment::Init`, so a segment
        // kept here has at least one card to show.
        if (std::any_of(levels.begin(), levels.end(), [](const platform::XmlElement& level) {
                return ReadListedLevel(level).has_value();
            })) {
            shown.push_back(segment);
        }
    }
    list_ = kept;
    InitData(std::move(shown));
    if (platform::SceneObject* line = emptyText.Get()) {
        // `InitData` stores the segments before it can return early, so the count is right here
        // even if the list or the row template is missing.
        line->SetActive(cloudSegments.empty());
    }
}

void CloudPlay::InitData(std::vector<platform::XmlElement> segments) {
    cloudSegments = std::move(segments);
    prevIdx = 0;
    CloudScroll* list = scroll.Get();
    platform::SceneObject* model = segmentReference.Get();
    if (list == nullptr || model == nullptr) {
        return;
    }
    // The list is brought back to rest before the rows are placed, because their places are
    // measured from the template.
    list->Scroll(-list->movement);
    list->movement = 0;
    if (list->segments.empty()) {
        for (int i = 0; i < kPooledRows; ++i) {
            platform::SceneObject* row = model->Duplicate(model->Parent());
            PlaceLike(*row, *model, glm::vec3(0));
            if (auto* player = row->Get<SymbolInstance>()) {
                player->MakeLocal();
            }
            list->segments.emplace_back(row);
        }
    }
    for (int i = 0; i < static_cast<int>(list->segments.size()); ++i) {
        if (platform::SceneObject* row = list->segments[i].Get()) {
            InitSegment(i, *row);
        }
    }
    list->Refresh(kRowSize, static_cast<float>(NSegments()));
    if (SymbolInstance* dots = loadingDots.Get()) {
        dots->Object().SetActive(false);
    }
}

void CloudPlay::InitSegment(int i, platform::SceneObject& row) {
    auto* segment = row.Get<CloudSegment>();
    platform::SceneObject* model = segmentReference.Get();
    if (i < 0 || i >= NSegments() || segment == nullptr || model == nullptr) {
        row.SetActive(false);
        return;
    }
    segment->Init(cloudSegments[i]);
    // Row i stands i * `kRowSize` along y from the template. `Init` has only reset the row's
    // inside, so a recycled row still needs its new place.
    PlaceLike(row, *model, glm::vec3(0, kRowSize * static_cast<float>(i), 0));
    row.SetActive(true);
}

void CloudPlay::Update() {
    CloudScroll* list = scroll.Get();
    if (list == nullptr || list->segments.size() != kPooledRows) {
        return;
    }
    // The cast cuts towards zero, so a pull of less than one row past the start still gives 0. A
    // longer pull gives a negative index, for which `InitSegment` hides the row.
    const int first = static_cast<int>(-list->movement / kRowSize);
    auto& rows = list->segments;
    // Moves the window one row at a time, so that `prevIdx` and the order of `rows` stay in step.
    // After a scroll from row 0 to row 2, two rows have gone from front to back, filled with
    // segments `kPooledRows` and `kPooledRows` + 1.
    while (prevIdx != first) {
        if (prevIdx < first) {
            std::rotate(rows.begin(), rows.begin() + 1, rows.end());
            if (platform::SceneObject* row = rows.back().Get()) {
                InitSegment(prevIdx + kPooledRows, *row);
            }
            ++prevIdx;
        } else {
            std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());
            if (platform::SceneObject* row = rows.front().Get()) {
                InitSegment(prevIdx - 1, *row);
            }
            --prevIdx;
        }
    }
}

// --- The random level ---

void CloudRandomLevelButton::OnRelease() {
    menus::ButtonInSound();
    shell::AnalyticsEvents::CloudRandomLevelLoaded();
    shell::Game* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    // Asked for before the task starts, because `WaitForLevel` takes a count of no pending
    // requests to mean that no level will come.
    game->GetRandomLevel();
    covered_ = false;
    if (animation::FadeScript* cover = fade.Get()) {
        cover->FadeIn([self = platform::Handle<CloudRandomLevelButton>(this)] {
            if (self) {
                self.Get()->covered_ = true;
            }
        });
    } else {
        // With no cover to wait for, the flag is set at once; otherwise the task would never end
        // its wait.
        covered_ = true;
    }
    // Another press replaces the earlier wait, so two of them never run side by side.
    StopAllTasks();
    StartTask(WaitForLevel());
}

platform::Task CloudRandomLevelButton::WaitForLevel() {
    // A level that comes shows the play screen, which ends this task with the browser. One that
    // does not come (no level, a failure, a level that does not read) opens the browser again.
    platform::WaitUntil noLevel{[this] {
        const RequestManager* server = RequestManager::Shared();
        // `covered_` holds the wait until the cover is shut, even if the request ended sooner. A
        // missing manager counts as nothing pending.
        return covered_ && (server == nullptr || server->PendingRandomLevels() == 0);
    }};
    co_await noLevel;
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowCloudLevels();
    }
}

}  // namespace online
