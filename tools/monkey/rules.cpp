/*
 * Compares the game's state with what was remembered from earlier frames and from before a
 * restart. Frame runs while the game plays and keeps the last accepted set of finished levels.
 * Over a restart, Quitting records what the game holds, Ended compares that with the container in
 * the data folder, and Started compares the new game with both. They must run in that order, as
 * each reads what the one before stored.
 */
#include "rules.h"

#include "console/controller/switch_kelvarin.h"
#include "menus/options/options_buttons.h"
#include "shell/game/own_levels.h"
#include "shell/profile/player_profile.h"
#include "shell/save/container.h"
#include "shell/save/save_data.h"
#include "shell/save/scramble.h"

namespace monkey {

namespace {

/// Progress may vanish this long after the reset button was pressed, in seconds.
constexpr float kResetTakes = 5;

// Missing bytes and empty bytes both become an empty string, so the checks treat an absent
// document and an empty one as equal.
std::string Text(const shell::SharedBytes& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool FocusShows(console::SwitchKelvarin& game) {
    const shell::ButtonScript* focus = game.buttonInFocus.Get();
    return focus != nullptr && focus->Object().ActiveInHierarchy();
}

// On the console, focus resting on the reset button counts as a press; elsewhere it is the last
// button handled. The cast needs console to be true only for a SwitchKelvarin.
bool ResetPressed(app::Kelvarin& game, bool console) {
    const shell::ButtonScript* button = game.lastHandledButton.Get();
    if (console) {
        button = static_cast<console::SwitchKelvarin&>(game).buttonInFocus.Get();
    }
    return button != nullptr && button->Get<menus::OptionsResetProgressYesButton>() != nullptr;
}

}  // namespace

// One bit per level. Chapters times levels per chapter must stay within the bitset's 100, because
// operator[] does not check its index. Without a profile no bit is set.
Rules::Finished Rules::FinishedLevels(app::Kelvarin& game) {
    Finished finished;
    shell::PlayerProfile* profile = game.GetProfile();
    size_t index = 0;  // levels in campaign order, chapter after chapter
    for (int chapter = 0; profile != nullptr && chapter < shell::PlayerProfile::kChapters; ++chapter) {
        for (int level = 0; level < shell::PlayerProfile::kLevelsPerChapter; ++level) {
            finished[index++] = shell::PlayerProfile::IsFinished(profile->GetLevelStatus(chapter, level));
        }
    }
    return finished;
}

int Rules::OwnLevelCount(app::Kelvarin& game) {
    shell::OwnLevels* levels = game.GetEditorSave();
    return levels != nullptr ? static_cast<int>(levels->GetLevels().size()) : 0;
}

Rules::Broken Rules::Frame(app::Kelvarin& game, bool console, float seconds) {
    const bool back =
        console ? FocusShows(static_cast<console::SwitchKelvarin&>(game)) : game.IsInputEnabled();
    // A single frame with input back clears the count. At 59.9 seconds away, a further frame of
    // 0.2 breaks the rule, while exactly 60 does not.
    awaySeconds_ = back ? 0 : awaySeconds_ + seconds;
    if (awaySeconds_ > kInputBound) {
        return console ? "the console's focus always comes back" : "input always comes back";
    }
    shell::PlayerProfile* profile = game.GetProfile();
    if (profile == nullptr) {
        return "the game has a profile";
    }
    if (profile->GetNumberOfStars() < 0) {
        return "secrets are never negative";
    }
    // Stays at 0 for as long as the reset button is the one found, so the five seconds start when
    // another takes its place.
    sinceReset_ = ResetPressed(game, console) ? 0 : sinceReset_ + seconds;
    const Finished now = FinishedLevels(game);
    // The mask leaves the levels that were finished and no longer are: 1101 before and 1001 now
    // give 0100. On the very first frame there is nothing to compare with.
    if (finished_ && (*finished_ & ~now).any() && sinceReset_ > kResetTakes) {
        return "a finished level never becomes unfinished without a reset";
    }
    // Progress lost within the allowed time is accepted here and becomes the new baseline.
    finished_ = now;
    return {};
}

void Rules::Quitting(app::Kelvarin& game) {
    quitDocuments_.clear();
    if (shell::SaveData* store = game.GetSaveData()) {
        for (const char* name : kDocuments) {
            quitDocuments_[name] = Text(store->LoadData(name));
        }
    }
    if (shell::PlayerProfile* profile = game.GetProfile()) {
        quitSecrets_ = profile->GetNumberOfStars();
    }
    quitOwnLevels_ = OwnLevelCount(game);
}

Rules::Broken Rules::Ended(const DataFolder& data, bool quit) {
    // Remembered for Started, which compares progress only after a quit.
    quit_ = quit;
    // Cleared before the early returns, so that Started never compares with documents of an
    // earlier restart.
    savedDocuments_.clear();
    const auto file = data.find(shell::SaveData::kFileName);
    if (file == data.end()) {
        // After a quit a missing save file is accepted only if the game held no campaign document;
        // after any other end it is always accepted.
        return quit && !quitDocuments_["campaign.xml"].empty() ? Broken("whatever is saved loads again")
                                                               : Broken();
    }
    const shell::container::ReadResult read =
        shell::container::Read(file->second, shell::kContainerScrambleValue);
    if (!read.complete) {
        return "whatever is saved loads again";
    }
    for (const char* name : kDocuments) {
        const auto entry = read.permanent.find(name);
        savedDocuments_[name] = entry != read.permanent.end() ? Text(entry->second) : std::string();
        // Without a quit the folder may lag behind the game, so the contents are just kept for
        // Started.
        if (quit && savedDocuments_[name] != quitDocuments_[name]) {
            return "whatever is saved loads again";
        }
    }
    return {};
}

Rules::Broken Rules::Started(app::Kelvarin& game) {
    shell::SaveData* store = game.GetSaveData();
    if (store == nullptr) {
        return "the game has a store";
    }
    for (const char* name : kDocuments) {
        const auto saved = savedDocuments_.find(name);
        // Documents that Ended did not record are skipped, and Autosave may differ after the
        // start.
        if (saved != savedDocuments_.end() && Text(store->LoadData(name)) != saved->second &&
            std::string_view(name) != "Autosave") {
            return "whatever is saved loads again";
        }
    }
    // The store holds the folder; the progress read from it must be the one saved.
    const Finished now = FinishedLevels(game);
    if (quit_) {
        if (finished_ && (*finished_ & ~now).any()) {
            return "a finished level never becomes unfinished without a reset";
        }
        if (game.GetProfile() != nullptr && game.GetProfile()->GetNumberOfStars() != quitSecrets_) {
            return "whatever is saved loads again";
        }
        if (OwnLevelCount(game) != quitOwnLevels_) {
            return "whatever is saved loads again";
        }
    }
    // After an end without a quit, unsaved progress may be gone; taking the loaded levels as the
    // baseline keeps Frame from reporting that as a loss.
    finished_ = now;
    awaySeconds_ = 0;
    return {};
}

}  // namespace monkey
