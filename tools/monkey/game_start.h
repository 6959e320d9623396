#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/kelvarin.h"
#include "host/headless/headless_host.h"

namespace monkey {

/// The data folder, carried from one start of the game to the next.
using DataFolder = std::map<std::string, std::vector<uint8_t>>;

/// One start of the game, as the desktop starts it: the boot scene, which loads the main scene of
/// either edition, on the headless host over a data folder in memory. Frames are never drawn.
class GameStart {
public:
    GameStart(bool console, uint32_t seed, const DataFolder& data);
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    host::HeadlessHost& Host() { return *host_; }
    /// Why the game could not start; empty when it runs.
    const std::string& Error() const { return error_; }
    /// The main controller, once the main scene runs; none before.
    app::Kelvarin* Game();

    /// Runs one frame of `dt` seconds.
    void Step(float dt);
    /// Ends the game as a killed process ends (after `Host().Quit()` for a game that quits);
    /// its data folder is what stays.
    DataFolder End();

private:
    /// Writes the store's pending snapshot once its share of the writer's sleep has passed in
    /// game time: the writer itself sleeps for good here, so that a run repeats.
    void KeepWriterTime(float dt);

    std::mt19937 random_;
    float writeIn_ = -1;  ///< seconds of game time until the pending snapshot is written; -1: none
    std::unique_ptr<host::HeadlessHost> host_;
    std::string error_;
    platform::Scene* scene_ = nullptr;
    app::Kelvarin* game_ = nullptr;
};

}  // namespace monkey
