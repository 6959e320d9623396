/*
 * Keeps the player's settings, campaign progress and secrets in one XML document, held in memory
 * and written back through the save store. The first access through `GetSave` loads the document
 * or starts a fresh one, then repairs the chapter openings. Readers fall back to a default when an
 * attribute is missing or unreadable, and a typical setter changes the document and then calls
 * `Save`. Level statuses drive the rest: `SetLevelStatus` runs the chapter check, which may set
 * further statuses, and the secrets balance is counted from the statuses on each request.
 */
#include "shell/profile/player_profile.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "shell/save/save_data.h"

namespace shell {

namespace {

using Status = PlayerProfile::LevelStatus;

// The document's names.
constexpr const char* kRoot = "saves";
// Levels and bought chapters are both `file` children of the root, told apart by the key attribute
// they carry: `level="0_3"` goes with status, retry and helpBought, `chapter="2"` with unlocked.
// The settings and counters are attributes of the root itself.
constexpr const char* kFile = "file";
constexpr const char* kLevel = "level";
constexpr const char* kChapter = "chapter";
constexpr const char* kStatus = "status";
constexpr const char* kHelpBought = "helpBought";
constexpr const char* kRetry = "retry";
constexpr const char* kUnlocked = "unlocked";
constexpr const char* kLanguage = "Language";
constexpr const char* kLastPlayedCampaignLevel = "LastPlayedCampaignLevel";
constexpr const char* kCloudPlayerID = "CloudPlayerID";
constexpr const char* kCloudPlayerName = "CloudPlayerName";
constexpr const char* kGameServicePlayerID = "GameServicePlayerID";
constexpr const char* kGameServicePlayerName = "GameServicePlayerName";
constexpr const char* kRated = "Rated";
constexpr const char* kBubblesPopped = "BubblesPopped";
constexpr const char* kEditorListTutorialPlayed = "EditorListTutorialPlayed";
constexpr const char* kEditorTutorialPlayed = "EditorTutorialPlayed";
constexpr const char* kEditorValidListTutorialPlayed = "EditorValidListTutorialPlayed";
constexpr const char* kSpentStars = "SpentStars";
constexpr const char* kPurchasedStars = "PurchasedStars";
constexpr const char* kIntroPlayed = "IntroPlayed";
constexpr const char* kLives = "Lives";
constexpr const char* kLastNotificationAskTime = "LastNotificationAskTime";
constexpr const char* kLastRateAskTime = "LastRateAskTime";
constexpr const char* kNotificationsAllowed = "NotificationsAllowed";
constexpr const char* kMusic = "music";
constexpr const char* kSound = "sound";
constexpr const char* kRumble = "Rumble";

// The position in this table is the numeric value of the status, and the texts are what saves
// contain. Reordering it or renaming an entry changes how existing saves are read.
constexpr std::array<const char*, 7> kStatusNames = {
    "Locked",       "NextPlayable",    "NextUnlockable",          "Done",
    "DoneDustLeft", "DoneFoundBubble", "DoneFoundBubbleDustLeft",
};

// Both numbers count from 0, so the fourth level of the first chapter is "0_3". The separator
// keeps chapter 1, level 11 ("1_11") apart from chapter 11, level 1 ("11_1").
std::string LevelKey(int chapter, int level) {
    return std::to_string(chapter) + "_" + std::to_string(level);
}

// Folds only the letters A to Z, independent of the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// A whole decimal integer, or none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // `std::from_chars` accepts a leading minus but no plus, so a plus is stepped over here: "+5"
    // gives 5.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [ptr, error] = std::from_chars(begin, end, value);
    // Text left over ("12a"), no digits ("" or "+") and a value too large for an int all give
    // none, so callers use their fallback and not a partial number.
    if (error != std::errc() || ptr != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace

// A value outside the table gives "Locked"; a negative one becomes a huge index in the cast and
// ends there too.
const char* PlayerProfile::LevelStatusName(LevelStatus status) {
    const auto i = static_cast<size_t>(status);
    return i < kStatusNames.size() ? kStatusNames[i] : kStatusNames[0];
}

std::optional<PlayerProfile::LevelStatus> PlayerProfile::LevelStatusFromName(std::string_view name) {
    for (size_t i = 0; i < kStatusNames.size(); ++i) {
        if (name == kStatusNames[i]) {
            return static_cast<LevelStatus>(i);
        }
    }
    return std::nullopt;
}

// The loaded document is left out, so a copy reads its own from the store on first use and does
// not carry over changes held only in the other's memory.
PlayerProfile::PlayerProfile(const PlayerProfile& other)
    : platform::Component(other),
      saveData(other.saveData),
      console(other.console),
      interstitialLives(other.interstitialLives),
      loader(other.loader),
      clock(other.clock) {}

// A store that was set explicitly wins over the one on the same object. The result can be null,
// which `Save` and `Load` both handle.
SaveData* PlayerProfile::Store() {
    if (SaveData* set = saveData.Get()) {
        return set;
    }
    return Object().Get<SaveData>();
}

// Writing a prompt time and checking its pause both go through here, so a clock that was set
// governs both.
WallClock::time_point PlayerProfile::Now() const {
    return clock ? clock() : WallClock::now();
}

// --- The document ---

platform::XmlElement PlayerProfile::GetSave() {
    if (!campaignSave) {
        Load();
        // Runs only after `Load` has filled `campaignSave`, because the check reads statuses
        // through `GetSave` again. It gives an already stored save the first level it is due when
        // the chapter before is finished.
        CheckLevelUnlock();
    }
    return campaignSave->Root();
}

// Writes the whole document each time, and does nothing without a store or before a document
// exists. It does not load one itself.
void PlayerProfile::Save() {
    if (SaveData* store = Store(); store != nullptr && campaignSave) {
        store->SaveXML(kDocumentName, *campaignSave, SaveData::Storage::Permanent);
    }
}

void PlayerProfile::Load() {
    SaveData* store = Store();
    std::optional<platform::XmlDocument> stored =
        store != nullptr ? store->LoadXml(kDocumentName) : std::nullopt;
    // A missing document, or one whose root is not "saves", is replaced by fresh progress, which
    // is saved at once. Without a store the fresh progress lives in memory only.
    if (stored && stored->Root().Name() == kRoot) {
        campaignSave = std::move(stored);
    } else {
        ResetProgress();
    }
    // The document has to be in place by now: `GetLanguage` reads it through `GetSave`, which
    // would otherwise start another load.
    if (animation::FLALoader* fla = loader.Get()) {
        fla->languageToChange = GetLanguage();  // applied in the loader's next frame
    }
}

void PlayerProfile::ResetProgress() {
    // The empty document is created before any status is set, since `SetLevelStatus` reaches it
    // through `GetSave` and would load again without it. Settings and purchased secrets are in the
    // same document, so they start over as well.
    campaignSave.emplace();
    campaignSave->CreateRoot(kRoot);
    SetLevelStatus(0, 0, LevelStatus::NextPlayable);
    // The console edition gets no `NextUnlockable` level here; the same test guards the other
    // places that hand out that status.
    if (!console) {
        SetLevelStatus(0, 1, LevelStatus::NextUnlockable);
    }
    Save();
}

// --- Attribute helpers ---

int PlayerProfile::IntAttribute(std::string_view name, int fallback) {
    const auto text = GetSave().Attribute(name);
    return text ? ParseInt(*text).value_or(fallback) : fallback;
}

bool PlayerProfile::BoolAttribute(std::string_view name, bool fallback) {
    const auto text = GetSave().Attribute(name);
    return text ? ParseBool(*text).value_or(fallback) : fallback;
}

std::optional<std::string> PlayerProfile::TextAttribute(std::string_view name) {
    return GetSave().Attribute(name);
}

// None removes the attribute, so a later read gives none again; an empty text is stored as a value
// of its own.
void PlayerProfile::SetTextAttribute(std::string_view name, const std::optional<std::string>& value) {
    if (value) {
        GetSave().SetAttribute(name, *value);
    } else {
        GetSave().RemoveAttribute(name);
    }
    Save();
}

// The first match wins. An element without the key attribute never matches, and without a match
// the returned element is empty and tests false.
platform::XmlElement PlayerProfile::FindFile(std::string_view key, std::string_view value) {
    for (const platform::XmlElement& file : GetSave().Children(kFile)) {
        if (file.Attribute(key) == value) {
            return file;
        }
    }
    return {};
}

// A new element carries only its key, so a level added this way reads as `Locked` until a status
// is written.
platform::XmlElement PlayerProfile::FindOrAddFile(std::string_view key, std::string_view value) {
    if (platform::XmlElement found = FindFile(key, value)) {
        return found;
    }
    platform::XmlElement added = GetSave().AppendChild(kFile);
    added.SetAttribute(key, value);
    return added;
}

// Readers pass false for `create`, so asking about an untouched level adds nothing to the save.
platform::XmlElement PlayerProfile::LevelElement(int chapter, int level, bool create) {
    const std::string key = LevelKey(chapter, level);
    return create ? FindOrAddFile(kLevel, key) : FindFile(kLevel, key);
}

// --- Settings ---

Language PlayerProfile::GetLanguage() {
    // A stored "NumLanguages" counts as a stored choice and is returned as it is. Only a missing
    // or unknown name goes on to the device's language.
    if (const auto stored = TextAttribute(kLanguage)) {
        if (const auto language = LanguageFromName(*stored)) {
            return *language;
        }
    }
    const platform::Scene* scene = platform::Scene::CurrentOrNull();
    const platform::DeviceInfo* device = scene != nullptr ? scene->GetServices().device : nullptr;
    return LanguageForSystem(device != nullptr ? device->SystemLanguage() : std::string());
}

// Only stores the choice; the loader is told of the language in `Load`.
void PlayerProfile::SetLanguage(Language language) {
    if (language == Language::NumLanguages) {
        SetTextAttribute(kLanguage, std::string("NumLanguages"));
    } else {
        SetTextAttribute(kLanguage, std::string(animation::FLALoader::LanguageName(language)));
    }
}

bool PlayerProfile::IsMusicEnabled() {
    return BoolAttribute(kMusic, true);
}

void PlayerProfile::SetMusicEnabled(bool enabled) {
    GetSave().SetAttribute(kMusic, enabled);
    Save();
}

bool PlayerProfile::IsSoundEnabled() {
    return BoolAttribute(kSound, true);
}

void PlayerProfile::SetSoundEnabled(bool enabled) {
    GetSave().SetAttribute(kSound, enabled);
    Save();
}

int PlayerProfile::Rumble() {
    return IntAttribute(kRumble, kDefaultRumble);
}

void PlayerProfile::SetRumble(int strength) {
    GetSave().SetAttribute(kRumble, strength);
    Save();
}

int PlayerProfile::LastPlayedCampaignLevel() {
    return IntAttribute(kLastPlayedCampaignLevel, 0);
}

void PlayerProfile::SetLastPlayedCampaignLevel(int level) {
    GetSave().SetAttribute(kLastPlayedCampaignLevel, level);
    Save();
}

std::optional<std::string> PlayerProfile::CloudPlayerName() {
    return TextAttribute(kCloudPlayerID);
}

void PlayerProfile::SetCloudPlayerName(const std::optional<std::string>& name) {
    SetTextAttribute(kCloudPlayerID, name);
}

std::optional<std::string> PlayerProfile::CloudPlayerID() {
    return TextAttribute(kCloudPlayerName);
}

void PlayerProfile::SetCloudPlayerID(const std::optional<std::string>& id) {
    SetTextAttribute(kCloudPlayerName, id);
}

std::optional<std::string> PlayerProfile::GameServicePlayerName() {
    return TextAttribute(kGameServicePlayerID);
}

void PlayerProfile::SetGameServicePlayerName(const std::optional<std::string>& name) {
    SetTextAttribute(kGameServicePlayerID, name);
}

std::optional<std::string> PlayerProfile::GameServicePlayerID() {
    return TextAttribute(kGameServicePlayerName);
}

void PlayerProfile::SetGameServicePlayerID(const std::optional<std::string>& id) {
    SetTextAttribute(kGameServicePlayerName, id);
}

void PlayerProfile::PlayerSignedInWithCloud(const std::string& playerID, const std::string& displayName) {
    SetGameServicePlayerName(displayName);
    SetGameServicePlayerID(playerID);
    platform::DebugLog("GameCenter {0} {1}", playerID, displayName);
}

bool PlayerProfile::GetGameRated() {
    return BoolAttribute(kRated, false);
}

void PlayerProfile::SetGameRated() {
    GetSave().SetAttribute(kRated, true);
    Save();
}

int PlayerProfile::GetNumberOfBubblesPopped() {
    return IntAttribute(kBubblesPopped, 0);
}

// The count is read before the write, so the first bubble on a new save stores 1.
void PlayerProfile::BubblePopped() {
    GetSave().SetAttribute(kBubblesPopped, GetNumberOfBubblesPopped() + 1);
    Save();
}

bool PlayerProfile::GetEditorListTutorialPlayed() {
    return BoolAttribute(kEditorListTutorialPlayed, false);
}

void PlayerProfile::SetEditorListTutorialPlayed() {
    GetSave().SetAttribute(kEditorListTutorialPlayed, true);
    Save();
}

bool PlayerProfile::GetEditorTutorialPlayed() {
    return BoolAttribute(kEditorTutorialPlayed, false);
}

void PlayerProfile::SetEditorTutorialPlayed() {
    GetSave().SetAttribute(kEditorTutorialPlayed, true);
    Save();
}

bool PlayerProfile::GetEditorValidListTutorialPlayed() {
    return BoolAttribute(kEditorValidListTutorialPlayed, false);
}

void PlayerProfile::SetEditorValidListTutorialPlayed() {
    GetSave().SetAttribute(kEditorValidListTutorialPlayed, true);
    Save();
}

// Sets the three flags to false with a single save at the end, where separate setters would write
// the document three times.
void PlayerProfile::ResetEditorTutorial() {
    platform::XmlElement root = GetSave();
    root.SetAttribute(kEditorListTutorialPlayed, false);
    root.SetAttribute(kEditorTutorialPlayed, false);
    root.SetAttribute(kEditorValidListTutorialPlayed, false);
    Save();
}

bool PlayerProfile::GetIntroPlayed() {
    // Only the presence of the attribute counts, whatever its text, unlike the tutorial flags,
    // which are parsed.
    return GetSave().Attribute(kIntroPlayed).has_value();
}

void PlayerProfile::SetIntroPlayed() {
    GetSave().SetAttribute(kIntroPlayed, true);
    Save();
}

int PlayerProfile::NLives() {
    // Until a number is stored, the default follows `interstitialLives`: with 3 there, the answer
    // is 4. Reading does not store it.
    return IntAttribute(kLives, interstitialLives + 1);
}

void PlayerProfile::SetNLives(int lives) {
    GetSave().SetAttribute(kLives, lives);
    Save();
}

void PlayerProfile::AskedForRate() {
    // One reading serves both the time and its offset, so the offset belongs to the very moment
    // that is written.
    const auto now = Now();
    GetSave().SetAttribute(kLastRateAskTime, FormatPromptTime(now, LocalUtcOffsetHours(now)));
    Save();
}

// Within the pause after the last prompt the answer is no, also when the stored time lies in the
// future because the clock was set back. After it, or when never asked, only a rated game stops
// the prompt.
bool PlayerProfile::ShouldAskRate() {
    if (const auto text = TextAttribute(kLastRateAskTime)) {
        // A time that does not parse counts as never asked.
        if (const auto asked = ParsePromptTime(*text); asked && Now() < *asked + kRateAskPause) {
            return false;
        }
    }
    return !GetGameRated();
}

void PlayerProfile::AskedForNotifications() {
    const auto now = Now();
    GetSave().SetAttribute(kLastNotificationAskTime, FormatPromptTime(now, LocalUtcOffsetHours(now)));
    Save();
}

void PlayerProfile::SetNotificationsAllowed() {
    GetSave().SetAttribute(kNotificationsAllowed, true);
    Save();
}

// --- Campaign progress ---

PlayerProfile::LevelStatus PlayerProfile::GetLevelStatus(int chapter, int level) {
    const platform::XmlElement element = LevelElement(chapter, level, false);
    const auto text = element ? element.Attribute(kStatus) : std::nullopt;
    return text ? LevelStatusFromName(*text).value_or(LevelStatus::Locked) : LevelStatus::Locked;
}

void PlayerProfile::SetLevelStatus(int chapter, int level, LevelStatus status) {
    // The status is written before the check, so that finishing the last level of a chapter opens
    // the next chapter within the same call.
    LevelElement(chapter, level, true).SetAttribute(kStatus, LevelStatusName(status));
    CheckLevelUnlock();
    Save();
}

// Anything but a `NextUnlockable` level is left alone, so a second call for the same level changes
// nothing. Off the console the offer moves on by one: opening level 1 of chapter 0 makes "0_1"
// `NextPlayable` and "0_2" `NextUnlockable`.
void PlayerProfile::UnlockLevel(int chapter, int level) {
    if (GetLevelStatus(chapter, level) != LevelStatus::NextUnlockable) {
        return;
    }
    SetLevelStatus(chapter, level, LevelStatus::NextPlayable);
    // The last level has no follower in its chapter; the next chapter is opened by the chapter
    // check instead.
    if (level + 1 < kLevelsPerChapter && !console) {
        SetLevelStatus(chapter, level + 1, LevelStatus::NextUnlockable);
    }
    Save();
}

bool PlayerProfile::IsChapterUnlocked(int chapterFrom1) {
    if (chapterFrom1 == 1) {
        return true;
    }
    // Takes the chapter counted from 1, while statuses count from 0, hence the 2: for chapter 3
    // this reads the last level of chapter index 1, the one before it. A chapter whose predecessor
    // is finished needs no `unlocked` entry.
    if (IsFinished(GetLevelStatus(chapterFrom1 - 2, kLevelsPerChapter - 1))) {
        return true;
    }
    const platform::XmlElement element = FindFile(kChapter, std::to_string(chapterFrom1));
    return element && element.Attribute(kUnlocked) == "true";
}

// Adds the price without looking at the balance, so having enough secrets is the caller's
// condition, and every call charges again. For chapter 3 it marks `chapter="3"` and makes "2_0"
// playable.
void PlayerProfile::UnlockChapter(int chapterFrom1) {
    platform::XmlElement root = GetSave();
    root.SetAttribute(kSpentStars, SpentStars() + kChapterUnlockPrice);
    FindOrAddFile(kChapter, std::to_string(chapterFrom1)).SetAttribute(kUnlocked, true);
    Save();
    SetLevelStatus(chapterFrom1 - 1, 0, LevelStatus::NextPlayable);
    if (!console) {
        SetLevelStatus(chapterFrom1 - 1, 1, LevelStatus::NextUnlockable);
    }
}

void PlayerProfile::CheckLevelUnlock() {
    // Starts at 1 because the first chapter is open from the start and has no chapter before it to
    // look at.
    for (int chapter = 1; chapter < kChapters; ++chapter) {
        CheckChapterUnlock(chapter);
    }
}

void PlayerProfile::CheckChapterUnlock(int chapter) {
    // A chapter that is open behind a finished chapter always has a playable first level. Each
    // repair turns a locked first level playable, so the nested checks end.
    if (!IsChapterUnlocked(chapter + 1)) {
        return;
    }
    // A bought chapter is open too, even if the one before is unfinished. Such a chapter is not
    // repaired here; `UnlockChapter` sets its first levels itself.
    const LevelStatus last = GetLevelStatus(chapter - 1, kLevelsPerChapter - 1);
    if (last == LevelStatus::Locked || last == LevelStatus::NextPlayable ||
        GetLevelStatus(chapter, 0) != LevelStatus::Locked) {
        return;
    }
    SetLevelStatus(chapter, 0, LevelStatus::NextPlayable);
    if (!console) {
        SetLevelStatus(chapter, 1, LevelStatus::NextUnlockable);
    }
}

int PlayerProfile::GetLevelRetries(int chapter, int level) {
    const platform::XmlElement element = LevelElement(chapter, level, false);
    const auto text = element ? element.Attribute(kRetry) : std::nullopt;
    return text ? ParseInt(*text).value_or(0) : 0;
}

void PlayerProfile::LevelRetried(int chapter, int level) {
    const int retries = GetLevelRetries(chapter, level);
    LevelElement(chapter, level, true).SetAttribute(kRetry, retries + 1);
}

bool PlayerProfile::IsHelpBought(int chapter, int level) {
    // With -1 for either number there is no campaign entry to look up: help counts as bought, and
    // `BuyHelp` adds nothing to the save.
    if (chapter == -1 || level == -1) {
        return true;
    }
    const platform::XmlElement element = LevelElement(chapter, level, false);
    // The comparison is exact, so "True" does not count here, although `ParseBool` would accept
    // it.
    return element && element.Attribute(kHelpBought) == "true";
}

bool PlayerProfile::IsHelpBoughtForCloudLevel(const std::string& level) {
    // Online levels are kept under the same `level` attribute as campaign levels, with the id as
    // the key in place of chapter and level numbers.
    const platform::XmlElement element = FindFile(kLevel, level);
    return element && element.Attribute(kHelpBought) == "true";
}

// Does not save; `BuyHelpWithSecrets` and `BuyHelpWithAd` do so afterwards, which lets the charge
// and the help reach the store in one write.
void PlayerProfile::BuyHelp(int chapter, int level) {
    if (chapter == -1 || level == -1) {
        return;
    }
    platform::XmlElement element = LevelElement(chapter, level, false);
    // A level without an entry gets `NextPlayable` along with the help, since an entry without a
    // status would read as `Locked`. An existing entry keeps its status. The attribute is written
    // directly, so no chapter check runs.
    if (!element) {
        element = LevelElement(chapter, level, true);
        element.SetAttribute(kStatus, LevelStatusName(LevelStatus::NextPlayable));
    }
    element.SetAttribute(kHelpBought, true);
}

void PlayerProfile::BuyHelpForCloudLevel(const std::string& level) {
    FindOrAddFile(kLevel, level).SetAttribute(kHelpBought, true);
}

void PlayerProfile::BuyHelpWithSecrets(int chapter, int level) {
    // With too few secrets nothing is charged and nothing is reported; `IsHelpBought` tells
    // whether it worked. A balance equal to the price is enough and drops to 0.
    if (GetNumberOfStars() < kOneHelpPrice) {
        return;
    }
    GetSave().SetAttribute(kSpentStars, SpentStars() + kOneHelpPrice);
    BuyHelp(chapter, level);
    Save();
}

void PlayerProfile::BuyHelpWithSecretsForCloudLevel(const std::string& level) {
    if (GetNumberOfStars() < kOneHelpPrice) {
        return;
    }
    GetSave().SetAttribute(kSpentStars, SpentStars() + kOneHelpPrice);
    BuyHelpForCloudLevel(level);
    Save();
}

void PlayerProfile::BuyHelpWithAd(int chapter, int level) {
    BuyHelp(chapter, level);
    Save();
}

void PlayerProfile::BuyHelpWithAdForCloudLevel(const std::string& level) {
    BuyHelpForCloudLevel(level);
    Save();
}

// Spending never touches the level statuses; it only raises a separate total. With 12 secrets
// found, 5 purchased and 10 spent, the balance is 12 + 5 - 10 = 7.
int PlayerProfile::GetNumberOfStars() {
    int found = 0;
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        for (int level = 0; level < kLevelsPerChapter; ++level) {
            if (chapter == 0 && level == 0) {
                continue;  // the first level's secret earns nothing
            }
            const LevelStatus status = GetLevelStatus(chapter, level);
            // Adds 1 for either status with a found bubble, whether or not dust was left.
            found += status == LevelStatus::DoneFoundBubble || status == LevelStatus::DoneFoundBubbleDustLeft;
        }
    }
    return found + PurchasedStars() - SpentStars();
}

int PlayerProfile::SpentStars() {
    return IntAttribute(kSpentStars, 0);
}

void PlayerProfile::SetSpentStars(int stars) {
    GetSave().SetAttribute(kSpentStars, stars);
}

int PlayerProfile::PurchasedStars() {
    return IntAttribute(kPurchasedStars, 0);
}

void PlayerProfile::SetPurchasedStars(int stars) {
    GetSave().SetAttribute(kPurchasedStars, stars);
}

// Adds to the purchased total, which is kept apart from the secrets found in levels, and saves at
// once.
void PlayerProfile::SecretPurchased(int value) {
    SetPurchasedStars(PurchasedStars() + value);
    Save();
}

}  // namespace shell
