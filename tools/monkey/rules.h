#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>

#include "game_start.h"

namespace monkey {

/// The rules the game keeps whatever the player and the world do, checked frame by frame and at
/// each restart. A check answers the broken rule, or none.
class Rules {
public:
    /// How long input (the console: a visible focus) may stay away, in seconds of game time: a
    /// registration and a request that each meet a silent server (15 s apiece), the longest
    /// advert (10 s to load, 10 s to end) and the longest fade, with room to spare.
    static constexpr float kInputBound = 60;
    /// The documents of the data folder that the checks read.
    static constexpr const char* kDocuments[] = {"campaign.xml", "editorLevels.xml", "mycloud.xml",
                                                 "Autosave"};

    using Broken = std::optional<std::string>;

    /// After each frame of the running game; `seconds` is the game time the frame took.
    Broken Frame(app::Kelvarin& game, bool console, float seconds);
    /// Forgets how long input has been away: a new start, or a pause of the game.
    void Restarted() { awaySeconds_ = 0; }

    /// What the game held when it quit, taken once its quit hooks have run.
    void Quitting(app::Kelvarin& game);
    /// The data folder a game left behind: its container must read whole, and, after a quit,
    /// hold what the game held.
    Broken Ended(const DataFolder& data, bool quit);
    /// The first frames of the next start: it must hold what was saved.
    Broken Started(app::Kelvarin& game);

private:
    using Finished = std::bitset<100>;
    static Finished FinishedLevels(app::Kelvarin& game);
    static int OwnLevelCount(app::Kelvarin& game);

    float awaySeconds_ = 0;
    std::optional<Finished> finished_;
    /// Game time since the reset button was last pressed; progress may vanish only just after.
    float sinceReset_ = 1e9f;

    // Kept over a restart.
    std::map<std::string, std::string> quitDocuments_;
    std::map<std::string, std::string> savedDocuments_;
    bool quit_ = false;
    int quitSecrets_ = 0;
    int quitOwnLevels_ = 0;
};

}  // namespace monkey
