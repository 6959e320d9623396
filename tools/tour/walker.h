#pragma once

#include <string>
#include <vector>

#include "game_driver.h"
#include "platform/render/camera.h"
#include "tour.h"

namespace tour {

/// One walk: each step is an action a player takes, then a picture of what it led to.
class Walker {
public:
    Walker(driver::GameDriver& game, const Options& options, std::vector<std::string>& saved)
        : game_(game), options_(options), saved_(saved) {}

    /// Taps an object by name; a missing one ends the walk with a reason.
    void Tap(const std::string& name, const std::string& where) {
        if (!failed_.empty()) {
            return;
        }
        if (!game_.Tap(name)) {
            failed_ = "no " + name + " to tap " + where;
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
    void Check(bool reached, const std::string& what) {
        if (failed_.empty() && !reached) {
            failed_ = what;
        }
    }
    void Shot(const std::string& name) {
        if (!failed_.empty()) {
            return;
        }
        ++shots_;
        const std::string file = (shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + name + ".png";
        if (!game_.Save(options_.folder + "/" + file)) {
            failed_ = "cannot write " + options_.folder + "/" + file;
            return;
        }
        saved_.push_back(file);
    }
    /// The middle of the screen, in world units.
    glm::vec3 Middle() const { return game_.Game().gameCamera->Object().Position() * glm::vec3(1, 1, 0); }
    const std::string& Failed() const { return failed_; }

private:
    driver::GameDriver& game_;
    const Options& options_;
    std::vector<std::string>& saved_;
    std::string failed_;
    int shots_ = 0;
};

/// A world point of the phone's stage (x to the right, y down from the top at -1136).
inline glm::vec3 Stage(float x, float y) {
    return {x * 0.1f, -y * 0.1f, 0.0f};
}

}  // namespace tour
