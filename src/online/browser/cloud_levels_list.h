#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/xml/xml.h"
#include "shell/buttons/button_script.h"
#include "shell/game/screens.h"

// The older, flat online list: one row a level, read from a level list whose level elements
// stand directly under the root. A scene may use it in place of the browser.

namespace online {

/// The flat list's scroller: recomputes its range from the rows it scrolls.
class RowScroller : public shell::ButtonScript {
public:
    virtual void Refresh() = 0;
};

/// One row: the level's name, id and counts as the server wrote them. A release fetches the
/// level and plays it.
class CloudLevel : public shell::ButtonScript {
    KEL_COMPONENT(CloudLevel)
public:
    platform::Handle<platform::SceneObject> levelNameText;
    platform::Handle<platform::SceneObject> levelIDText;
    platform::Handle<platform::SceneObject> playsText;
    platform::Handle<platform::SceneObject> likesText;
    platform::Handle<shell::PlayScreen> playfield;
    std::string levelName, levelID, plays, likes;

    void Set(const std::string& name, const std::string& id, const std::string& nPlays,
             const std::string& nLikes);

    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3& position) override;
};

class CloudLevelsList : public platform::Component {
    KEL_COMPONENT(CloudLevelsList)
public:
    /// Row spacing and depth, in the rows' layer units.
    static constexpr float kRowSpacing = 120;
    static constexpr float kRowDepth = 20;

    platform::Handle<CloudLevel> referenceA;
    platform::Handle<CloudLevel> referenceB;
    platform::Handle<RowScroller> scoller;
    std::vector<platform::Handle<CloudLevel>> levels;

    void Start() override;
    void RefreshList();

private:
    void ListLoaded(const platform::XmlDocument& doc);
};

}  // namespace online
