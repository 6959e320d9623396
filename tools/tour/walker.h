#pragma once

#include <string>
#include <vector>

#include "game_driver.h"
#include "platform/render/camera.h"
#include "steps.h"

namespace tour {

/// One walk: each step is an action a player takes, then a picture of what it led to.
class Walker final : public Steps {
public:
    Walker(driver::GameDriver& game, const Options& options, std::vector<std::string>& saved)
        : Steps(options, saved, ""), game_(game) {}

    /// Taps an object by name, then lets `after` seconds pass; a missing one ends the walk with a
    /// reason.
    void Tap(const std::string& name, const std::string& where, float after = 1) {
        if (!failed_.empty()) {
            return;
        }
        if (!game_.Tap(name)) {
            failed_ = "no " + name + " to tap " + where;
            return;
        }
        if (after > 0) {
            Run(after);
        }
    }
    /// Runs until an object of that name shows, at most that long.
    void WaitFor(const std::string& name, float seconds) {
        for (float waited = 0; failed_.empty() && waited < seconds && game_.Find(name) == nullptr;
             waited += 0.25f) {
            game_.Run(0.25f);
        }
    }
    void Run(float seconds) {
        if (failed_.empty()) {
            game_.Run(seconds);
        }
    }
    /// The middle of the screen, in world units.
    glm::vec3 Middle() const { return game_.Game().gameCamera->Object().Position() * glm::vec3(1, 1, 0); }

private:
    bool SavePng(const std::string& path) override { return game_.Save(path); }

    driver::GameDriver& game_;
};

/// A world point of the phone's stage (x to the right, y down from the top at -1136).
inline glm::vec3 Stage(float x, float y) {
    return {x * 0.1f, -y * 0.1f, 0.0f};
}

}  // namespace tour
