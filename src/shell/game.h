#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace shell {

class ButtonScript;

/// What is loaded: the kind of level and where it comes from.
struct LoadedLevelData {
    enum MapType { Campaign = 0, Editor = 1, Cloud = 2, NumTypes = 3 };
    MapType mapType = NumTypes;
    int chapter = 0;
    int level = 0;
    /// The file name of an own level, the server id of an online one; empty at first.
    std::string levelID;
    std::string levelName;
};

/// What any screen asks of the main controller: the input flag, the back button, the loaded level,
/// the profile's level records, the advert hooks and screen operations. The main controller derives
/// from it and publishes itself; screens reach it through `Shared()`.
class Game : public platform::Component {
public:
    static Game* Shared() { return SharedHandle().Get(); }
    static void Publish(Game* game) { SharedHandle() = game; }

    // Input and the back key.
    virtual void EnableInput() = 0;
    virtual void DisableInput() = 0;
    virtual void SetBackButton(ButtonScript* button) = 0;

    virtual const LoadedLevelData& LoadedLevel() const = 0;
    /// A level has been solved: writes its new status and unlocks what follows.
    virtual void LevelFinished(bool allDustsCleared, bool secretFound) = 0;

    // The profile's records of campaign levels.
    virtual void LevelRetried(int chapter, int level) = 0;
    virtual bool IsHelpBought(int chapter, int level) const = 0;
    virtual int LastPlayedCampaignLevel() const = 0;
    virtual void SetLastPlayedCampaignLevel(int value) = 0;

    // Advert hooks: true when an advert now shows and `done` runs when it is over.
    virtual bool LevelStarted(std::function<void()> done) = 0;
    virtual bool LevelRestated(std::function<void()> done) = 0;
    virtual void ShowTopBanner() = 0;
    virtual void HideBanner() = 0;

    /// The sound of a failed level.
    virtual void PlayFallout() = 0;

    // Screen operations.
    virtual bool AskForRate() = 0;
    virtual void NextCampaignLevel() = 0;

private:
    static platform::Handle<Game>& SharedHandle() {
        static platform::Handle<Game> shared;
        return shared;
    }
};

}  // namespace shell
