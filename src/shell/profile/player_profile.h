#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/xml/xml.h"
#include "shell/profile/language.h"
#include "shell/profile/prompt_time.h"

namespace shell {

class SaveData;

/// The player's progress and settings, kept as one document in the save store. Every setter
/// writes the whole document back at once, except the three counters that say otherwise. A
/// damaged status, number or time in a stored document reads as absent.
class PlayerProfile final : public platform::Component {
    KEL_COMPONENT(PlayerProfile)
public:
    enum class LevelStatus {
        Locked = 0,
        NextPlayable = 1,
        /// Can be opened early by watching an advert; never given in the controller edition.
        NextUnlockable = 2,
        Done = 3,
        DoneDustLeft = 4,
        DoneFoundBubble = 5,
        DoneFoundBubbleDustLeft = 6,
    };
    static const char* LevelStatusName(LevelStatus status);
    static std::optional<LevelStatus> LevelStatusFromName(std::string_view name);
    static bool IsFinished(LevelStatus status) { return status >= LevelStatus::Done; }

    static constexpr const char* kDocumentName = "campaign.xml";
    static constexpr int kChapters = 5;
    static constexpr int kLevelsPerChapter = 20;
    static constexpr int kOneHelpPrice = 5;
    static constexpr int kChapterUnlockPrice = 10;
    static constexpr int kDefaultRumble = 2;
    static constexpr auto kRateAskPause = std::chrono::hours(24);

    /// The store; the one on this object when none is set.
    platform::Handle<SaveData> saveData;
    /// The controller edition, where no level is ever `NextUnlockable`.
    bool console = false;
    /// The advertising manager's interstitial lives; the advert counter starts one above it.
    int interstitialLives = 7;
    /// The animation loader, whose pending language the profile sets when it loads.
    platform::Handle<animation::FLALoader> loader;
    /// The wall clock of the prompt times; the system's when none is set.
    std::function<WallClock::time_point()> clock;

    PlayerProfile() = default;
    /// A copy loads the document afresh on first use.
    PlayerProfile(const PlayerProfile& other);

    // The document.
    platform::XmlElement GetSave();
    void Save();
    void Load();
    /// A fresh profile: progress and settings alike.
    void ResetProgress();

    // Settings.
    Language GetLanguage();
    void SetLanguage(Language language);
    bool IsMusicEnabled();
    void SetMusicEnabled(bool enabled);
    bool IsSoundEnabled();
    void SetSoundEnabled(bool enabled);
    int Rumble();
    void SetRumble(int strength);
    int LastPlayedCampaignLevel();
    void SetLastPlayedCampaignLevel(int level);
    // Each pair is stored crosswise: the display name in the attribute ending in "ID".
    std::optional<std::string> CloudPlayerName();
    void SetCloudPlayerName(const std::optional<std::string>& name);
    std::optional<std::string> CloudPlayerID();
    void SetCloudPlayerID(const std::optional<std::string>& id);
    std::optional<std::string> GameServicePlayerName();
    void SetGameServicePlayerName(const std::optional<std::string>& name);
    std::optional<std::string> GameServicePlayerID();
    void SetGameServicePlayerID(const std::optional<std::string>& id);
    void PlayerSignedInWithCloud(const std::string& playerID, const std::string& displayName);
    bool GetGameRated();
    void SetGameRated();
    int GetNumberOfBubblesPopped();
    void BubblePopped();
    bool GetEditorListTutorialPlayed();
    void SetEditorListTutorialPlayed();
    bool GetEditorTutorialPlayed();
    void SetEditorTutorialPlayed();
    bool GetEditorValidListTutorialPlayed();
    void SetEditorValidListTutorialPlayed();
    void ResetEditorTutorial();
    bool GetIntroPlayed();
    void SetIntroPlayed();
    int NLives();
    void SetNLives(int lives);
    void AskedForRate();
    bool ShouldAskRate();
    void AskedForNotifications();
    bool ShouldAskNotifications() { return false; }
    void SetNotificationsAllowed();
    bool NotificationsAllowed() { return true; }

    // Campaign progress: chapters and levels from 0, except where a chapter is counted from 1.
    LevelStatus GetLevelStatus(int chapter, int level);
    void SetLevelStatus(int chapter, int level, LevelStatus status);
    void UnlockLevel(int chapter, int level);
    bool IsChapterUnlocked(int chapterFrom1);
    void UnlockChapter(int chapterFrom1);
    void CheckLevelUnlock();
    int GetLevelRetries(int chapter, int level);
    /// Counts a try; reaches the store with the next save.
    void LevelRetried(int chapter, int level);
    bool IsHelpBought(int chapter, int level);
    bool IsHelpBoughtForCloudLevel(const std::string& level);
    void BuyHelpWithSecrets(int chapter, int level);
    void BuyHelpWithSecretsForCloudLevel(const std::string& level);
    void BuyHelpWithAd(int chapter, int level);
    void BuyHelpWithAdForCloudLevel(const std::string& level);
    int GetNumberOfStars();
    int SpentStars();
    void SetSpentStars(int stars);
    int PurchasedStars();
    void SetPurchasedStars(int stars);
    void SecretPurchased(int value);

private:
    SaveData* Store();
    WallClock::time_point Now() const;
    void CheckChapterUnlock(int chapter);
    void BuyHelp(int chapter, int level);
    void BuyHelpForCloudLevel(const std::string& level);
    platform::XmlElement FindFile(std::string_view key, std::string_view value);
    platform::XmlElement FindOrAddFile(std::string_view key, std::string_view value);
    platform::XmlElement LevelElement(int chapter, int level, bool create);
    // Attribute readers that take a damaged value for an absent one.
    int IntAttribute(std::string_view name, int fallback);
    bool BoolAttribute(std::string_view name, bool fallback);
    std::optional<std::string> TextAttribute(std::string_view name);
    void SetTextAttribute(std::string_view name, const std::optional<std::string>& value);

    std::optional<platform::XmlDocument> campaignSave;
};

}  // namespace shell
