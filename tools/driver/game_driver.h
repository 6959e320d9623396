#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/kelvarin.h"
#include "host/headless/headless_host.h"
#include "puzzle/board/direction.h"
#include "puzzle/level/validation_data.h"

namespace driver {

/// What the game is started with.
struct DriverOptions {
    int width = 750;
    int height = 1334;
    /// The device's language, by its name in the language table ("English", "German", ...).
    std::string language = "English";
};

/// The phone edition's whole scene from the built content on the headless host, stepped at 60
/// frames a second, and played only as a player would: touches at the places where the screen
/// shows things, and swipes on the board.
class GameDriver {
public:
    explicit GameDriver(const DriverOptions& options = {});

    /// Why the scene could not be built; empty when it runs.
    const std::string& Error() const { return error_; }
    app::Kelvarin& Game() const { return *game_; }
    host::HeadlessHost& Host() { return host_; }

    void Run(float seconds);
    /// Taps the world point, then lets half a second pass.
    void TapWorld(glm::vec3 world);
    /// Taps the middle of what the first active object of that name draws; false when no such
    /// object is on screen.
    bool Tap(const std::string& name);
    /// Drags the finger from one world point to another over a tenth of a second, then lets two
    /// seconds pass.
    void Drag(glm::vec3 from, glm::vec3 to);
    /// Runs until the game takes input again, at most that long; false when it still does not.
    bool WaitForInput(float seconds);
    /// Swipes the soap on the board cell in a board direction and waits until the move is over;
    /// false when no soap stands there.
    bool Swipe(int x, int y, puzzle::Direction direction);
    /// The moves of a campaign level's stored solution (chapter and level from 0), as the level
    /// select has the level; none when it has none.
    std::vector<puzzle::ValidationData::Step> StoredSolution(int chapter, int level) const;
    /// Swipes those moves; false when a move finds no soap or the level has none.
    bool PlayStoredSolution(int chapter, int level);
    /// The first active object of that name, depth first.
    platform::SceneObject* Find(const std::string& name);
    static platform::SceneObject* Find(const platform::Scene& scene, const std::string& name);
    /// The middle of what an object draws, in world units; false when it draws nothing.
    static bool Middle(platform::SceneObject& object, glm::vec3& middle);
    bool Shows(const platform::Handle<platform::SceneObject>& root) const {
        return root && root->ActiveSelf();
    }
    /// The picture now, as a PNG; false when it could not be written.
    bool Save(const std::string& path);

private:
    glm::vec2 Pixel(glm::vec3 world) const;

    host::HeadlessHost host_;
    std::string error_;
    app::Kelvarin* game_ = nullptr;
};

}  // namespace driver
