#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"

namespace puzzle {

struct LevelDocument;

/// A level drawn small on a list row or card: one figure a piece on the thumbnail grid, taken from
/// a pool of figures that all thumbnails share. The figure templates stand under the thumbnail's
/// child "Layer 2".
class TinyPlayfieldLoader final : public platform::Component {
    KEL_COMPONENT(TinyPlayfieldLoader)
public:
    using Figures =
        std::map<const platform::SceneObject*, std::vector<platform::Handle<platform::SceneObject>>>;

    /// Clears the thumbnail and draws the level; nothing for no document.
    void LoadLevel(const LevelDocument* doc);
    void Hide();
    /// The highest soap colour of the level last loaded (100 for the liquid soap); 0 without soaps.
    int HighestSoapColor() const { return highestSoapColor; }
    /// The figures shown now, by template.
    const Figures& Shown() const { return createdObjects; }
    /// Parked figures of all thumbnails, by the name of their template: every thumbnail has
    /// templates of its own, and a figure goes to whichever thumbnail needs one of its kind next.
    using Parked = std::map<std::string, std::vector<platform::Handle<platform::SceneObject>>>;
    static const Parked& SharedPool() { return Pool(); }

    platform::SceneObject* AddSoap(const Position& cell, int color);
    platform::SceneObject* AddWall(const Position& cell, int color);
    platform::SceneObject* AddTarget(const Position& cell, int color);
    platform::SceneObject* AddDust(const Position& cell);
    platform::SceneObject* AddHole(const Position& cell, bool fixed);
    platform::SceneObject* AddTeleport(const Position& cell);
    platform::SceneObject* AddTPaper(const Position& cell);
    platform::SceneObject* AddBrush(const Position& cell, Direction direction);
    platform::SceneObject* AddStar(const Position& /*cell*/) { return nullptr; }
    platform::SceneObject* AddOneWay(const Position& cell, Direction direction);

    platform::SceneObject* CreateObject(platform::SceneObject& templateObject);
    void AddObject(platform::SceneObject& figure, const platform::SceneObject& templateObject,
                   const Position& cell);

    void OnEnable() override { Hide(); }

private:
    static Parked& Pool();
    platform::SceneObject* Figure(const char* path, const Position& cell, float frame = -1.0f);

    Figures createdObjects;
    int highestSoapColor = 0;
};

}  // namespace puzzle
