#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "animation/doors/music.h"
#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "menus/level_select/scroller_area.h"
#include "online/requests/replies.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/xml/xml.h"
#include "puzzle/thumbnails/tiny_playfield_loader.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/game/screens.h"

// The online level browser: the server's level list as a vertical list of segments (rows), each
// a title over a sideways strip of level cards. Three rows and three cards a row are pooled and
// refilled as they scroll out of view.

namespace online {

class CloudScroll;
class CloudSegmentScroll;

/// Sets every button under `root` to take taps or not.
void SetButtonsEnabled(platform::SceneObject* root, bool enabled);

/// One level card: the level's picture, name, creator and counts. A tap plays the level; a finger
/// that moves hands the gesture to the list.
class CloudLevelElement : public shell::ButtonScript {
    KEL_COMPONENT(CloudLevelElement)
public:
    /// How far a finger may move from where it touched and still play the card, stage units.
    static constexpr float kTapSlop = 5;
    /// The frame the card's own player rests on once filled.
    static constexpr float kFilledFrame = 2;
    /// The background frame of a level whose highest soap is not one of the five colours.
    static constexpr int kOtherColorFrame = 5;
    static constexpr int kNumColors = 5;

    std::vector<platform::Handle<platform::SceneObject>> mapNameTexts;
    platform::Handle<platform::SceneObject> creatorNameText;
    std::vector<platform::Handle<platform::SceneObject>> nPlaysTexts;
    std::vector<platform::Handle<platform::SceneObject>> nLikesTexts;
    platform::Handle<platform::SceneObject> rankGold, rankSilver, rankBronze;
    platform::Handle<animation::Fla::SymbolInstance> loadingDots;
    platform::Handle<animation::Fla::SymbolInstance> background;
    platform::Handle<animation::FadeScript> cloudFade;
    /// The play field the card's level is played on.
    platform::Handle<shell::PlayScreen> playfield;
    std::string levelID;
    std::string levelName;
    bool imageLoaded = false;
    glm::vec3 tapPosition{0};
    /// The level's data as the history keeps it: "MapName", "CreatorName", "MapUrl", "base64",
    /// "Plays", "Likes".
    std::vector<std::pair<std::string, std::string>> properties;
    /// The start request has answered.
    bool cloudLevelDownloaded = false;

    /// The music of a level by its highest soap colour: a chapter's for the five colours, else
    /// the current track.
    static animation::Music MusicFor(int color);

    void Init(const ListedLevel& level, int idx);
    void ShowImage(const puzzle::LevelDocument& level);
    puzzle::TinyPlayfieldLoader* Thumbnail() const;
    /// The level's highest soap colour, as the thumbnail found it.
    int HighestSoapColor() const;

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3& position) override;
    void Release(const glm::vec3& position) override;

private:
    void PlayLevel();

    /// The level itself; the start request only tells the server it is played.
    std::shared_ptr<const puzzle::LevelDocument> level_;
    /// Held by the start request while it is on its way: once it has expired the request has
    /// ended, answered or not.
    std::weak_ptr<int> startRequest_;
};

/// The sideways motion of one row's strip of cards, in world units.
class CloudSegmentScroll : public platform::Component {
    KEL_COMPONENT(CloudSegmentScroll)
public:
    menus::ScollerArea scroller;
    float initPos = 0;
    /// The layer whose children are the cards (and the card template).
    platform::Handle<platform::SceneObject> levels;
    float movement = 0;
    float nSegments = 0;
    float elemSize = 0;
    float offset = 0;
    bool tapped = false;
    glm::vec3 prevPos{0};

    void Init(float elemSize, float count);
    void Scroll(float d);
    float LeftBound() const;
    float RightBound() const;
    void StartDrag(const glm::vec3& world);
    void Drag(const glm::vec3& world);
    void EndDrag();

    void FixedUpdate() override;
};

/// One row: a segment's title over its strip of cards.
class CloudSegment : public platform::Component {
    KEL_COMPONENT(CloudSegment)
public:
    static constexpr int kPooledCards = 3;

    platform::Handle<CloudLevelElement> elemReference;
    platform::Handle<CloudSegmentScroll> scroll;
    std::vector<platform::Handle<platform::SceneObject>> segmentNames;
    /// Card spacing, world units; the cards stand at ten times this in the row's units.
    float elemSize = 30;
    float magnetForce = 4000;
    std::vector<platform::Handle<platform::SceneObject>> levels;
    /// The segment's levels that can be shown; levels that do not read are left out.
    std::shared_ptr<const std::vector<ListedLevel>> cloudLevels;
    int prevIdx = 0;

    void Init(const platform::XmlElement& segment);
    void InitSegment(int i, platform::SceneObject& card);
    int Count() const { return cloudLevels ? static_cast<int>(cloudLevels->size()) : 0; }

    void Start() override;
    void Update() override;
};

/// The vertical list and its gestures: a finger decides after a few units whether it scrolls the
/// list or one row sideways.
class CloudScroll : public shell::ButtonScript {
    KEL_COMPONENT(CloudScroll)
public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1, NotDecided = 2 };
    /// How far the finger moves before the gesture picks its direction, layer units.
    static constexpr float kDecideDistance = 10;
    static constexpr float kMinSettleSpeed = 700;

    /// The layer whose children are the rows (and the row template).
    platform::Handle<platform::SceneObject> levels;
    std::vector<platform::Handle<platform::SceneObject>> segments;
    ScrollDirection scrollDirection = ScrollDirection::NotDecided;
    glm::vec3 prevPos{0};
    glm::vec3 tapPos{0};
    bool tapped = false;
    menus::ScollerArea scroller;
    float nSegments = 0;
    float start = 0;
    float elemSize = 0;
    float movement = 0;
    float elemOffset = 0;
    /// The pooled row that a sideways drag moves; -1 for none.
    int selectedSegment = -1;

    void Refresh(float elemSize, float count);
    void Scroll(float dy);
    float BottomBound() const;
    float TopBound() const;

    void Start() override;
    void FixedUpdate() override;
    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3& position) override { Release(position); }
    void Release(const glm::vec3& position) override;

private:
    glm::vec3 InLevels(const glm::vec3& world) const;
    CloudSegmentScroll* Selected() const;
};

/// The online levels screen.
class CloudPlay : public shell::CloudScreen {
    KEL_COMPONENT(CloudPlay)
public:
    static constexpr int kPooledRows = 3;
    /// Row height, layer units.
    static constexpr float kRowSize = 700;

    platform::Handle<animation::FadeScript> fade;
    platform::Handle<platform::SceneObject> segmentReference;
    platform::Handle<CloudScroll> scroll;
    platform::Handle<animation::Fla::SymbolInstance> loadingDots;
    platform::Handle<shell::ButtonScript> backButton;
    /// The line shown in place of the list when it is empty or could not be loaded.
    platform::Handle<platform::SceneObject> emptyText;
    std::vector<platform::XmlElement> cloudSegments;
    int prevIdx = 0;

    void RefreshList() override;
    void HideEverything() override;
    animation::FadeScript* GetFade() override { return fade.Get(); }
    void InitData(std::vector<platform::XmlElement> segments);
    void InitSegment(int i, platform::SceneObject& row);
    int NSegments() const { return static_cast<int>(cloudSegments.size()); }

    void Start() override;
    void Update() override;

private:
    void ListLoaded(const platform::XmlDocument& doc);

    /// The reply that `cloudSegments` point into.
    std::shared_ptr<platform::XmlDocument> list_;
};

/// Plays a random online level; when none comes, the browser opens again.
class CloudRandomLevelButton : public shell::ButtonDelegate {
    KEL_COMPONENT(CloudRandomLevelButton)
public:
    platform::Handle<animation::FadeScript> fade;

    void OnRelease() override;

private:
    platform::Task WaitForLevel();
    bool covered_ = false;
};

}  // namespace online
