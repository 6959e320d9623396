// The level flow: starting levels, their results, the campaign's progress and the prompts.

#include <string_view>

#include "animation/fade/fade_script.h"
#include "app/kelvarin.h"
#include "platform/text/unicode.h"
#include "puzzle/level/level_document.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/editor_tutorial.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"
#include "shell/services/analytics_events.h"
#include "shell/services/screenshot_utility.h"

namespace app {

using shell::AnalyticsEvents;
using Status = shell::PlayerProfile::LevelStatus;
using MapType = shell::LoadedLevelData::MapType;

namespace {

// Chapters and levels are indexed from zero here and in GetLevelStatus and SetLevelStatus, but
// IsChapterUnlocked and the popup's ShowUnlock take chapter numbers counted from one. For chapter
// index 0, chapter + 1 is its own number and chapter + 2 is the number of the chapter after it.
constexpr int kChapters = shell::PlayerProfile::kChapters;
constexpr int kLevels = shell::PlayerProfile::kLevelsPerChapter;
constexpr int kLastChapter = kChapters - 1;
constexpr int kLastLevel = kLevels - 1;

// ShowCampaignLevel starts neither of these statuses. NextPlayable and the finished statuses count
// as open, so LevelFinished leaves such a level as it is when it looks for the next one to open.
bool IsClosed(Status status) {
    return status == Status::Locked || status == Status::NextUnlockable;
}

/// A stored level's text ends at the first NUL: documents are kept with the zeros of the buffer
/// they were written into.
std::string_view StoredText(const shell::SharedBytes& data) {
    if (!data) {
        return {};
    }
    // The view points into the buffer of data and owns nothing, so it must be used while an owner
    // still holds the bytes. With no NUL in the text, find returns npos and substr keeps the whole
    // of it.
    std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
    return text.substr(0, text.find('\0'));
}

}  // namespace

// Returns true only when the level was read and the playfield shown. Each refusal returns false,
// including those that open a popup, and NextCampaignLevel takes false as the sign to go back to
// the level select.
bool Kelvarin::ShowCampaignLevel(int chapter, int level) {
    shell::PlayerProfile* profile = GetProfile();
    if (profile == nullptr) {
        return false;
    }
    // The chapter is checked before the level, so a tap in a locked chapter brings up the chapter
    // offer whatever status the level itself has.
    if (!profile->IsChapterUnlocked(chapter + 1)) {
        if (levelSelectPopup) {
            levelSelectPopup->ShowUnlock(chapter + 1);
        }
        return false;
    }
    const Status status = profile->GetLevelStatus(chapter, level);
    if (status == Status::NextUnlockable) {
        UnlockCampaignLevel(chapter, level);
        return false;
    }
    if (status == Status::Locked) {
        return false;
    }
    AnalyticsEvents::CampaignLevelStarted(chapter, level);
    // LevelFinished, NextCampaignLevel and IsHelpBought take the current level from
    // loadedLevelData and not from the play screen, so it has to be recorded before play begins.
    loadedLevelData.CampaignLoaded(chapter, level);
    if (chapter < 0 || chapter >= kChapters || !levelSelect) {
        return false;
    }
    // A level missing from the content or one that does not read starts nothing.
    const std::vector<std::string>& texts = levelSelect->ChapterLevels(chapter);
    // The bound is the number of texts the chapter really has, not kLevels, so a chapter with
    // fewer texts is not read past its end.
    if (level < 0 || level >= static_cast<int>(texts.size())) {
        return false;
    }
    const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(texts[level]);
    if (!parsed) {
        return false;
    }
    ShowPlayfield(true);
    if (shell::PlayScreen* play = PlayField()) {
        play->LoadCampaign(std::string(), &*parsed.document, chapter, level);
        play->Play(true);
    }
    // Chapter and level are packed into one running index: chapter 2, level 3 is stored as 2 *
    // kLevels + 3. Dividing by kLevels gives the chapter back and the remainder gives the level.
    profile->SetLastPlayedCampaignLevel(chapter * kLevels + level);
    if (shell::PlayScreen* play = PlayField()) {
        play->ShowIngameUI(profile->IsHelpBought(chapter, level));
    }
    return true;
}

// Records a result and opens what follows it. A cloud level is only reported to analytics, and an
// own level changes nothing; the campaign alone has progress to keep.
void Kelvarin::LevelFinished(bool allDustsCleared, bool secretFound) {
    const MapType type = loadedLevelData.mapType;
    if (type == MapType::Cloud) {
        AnalyticsEvents::CloudLevelFinished();
        return;
    }
    shell::PlayerProfile* profile = GetProfile();
    if (type != MapType::Campaign || profile == nullptr) {
        return;
    }
    const int chapter = loadedLevelData.selectedChapter;
    const int level = loadedLevelData.selectedLevel;

    // Each of the two facts keeps its best earlier result.
    const Status present = profile->GetLevelStatus(chapter, level);
    // The stored status is merged with the new result, so a replay cannot lose anything. If
    // DoneFoundBubbleDustLeft is stored and this run clears the dust but misses the secret, both
    // facts become true and the result is DoneFoundBubble.
    const bool dust = allDustsCleared || present == Status::Done || present == Status::DoneFoundBubble;
    const bool secret =
        secretFound || present == Status::DoneFoundBubble || present == Status::DoneFoundBubbleDustLeft;
    AnalyticsEvents::CampaignLevelFinished(chapter, level, dust, secret,
                                           profile->GetLevelRetries(chapter, level));

    const Status result = secret ? (dust ? Status::DoneFoundBubble : Status::DoneFoundBubbleDustLeft)
                                 : (dust ? Status::Done : Status::DoneDustLeft);
    if (result != present) {
        profile->SetLevelStatus(chapter, level, result);
    }

    // The next level is opened only while it is closed; without that test, replaying an early
    // level would reset a finished successor to NextPlayable. After a chapter's last level the
    // successor is level 0 of the next chapter, and only if that chapter is already unlocked.
    if (level < kLastLevel) {
        if (IsClosed(profile->GetLevelStatus(chapter, level + 1))) {
            OpenLevel(chapter, level + 1);
        }
    } else if (chapter < kLastChapter && profile->IsChapterUnlocked(chapter + 2)) {
        if (IsClosed(profile->GetLevelStatus(chapter + 1, 0))) {
            OpenLevel(chapter + 1, 0);
        }
    }
}

// Makes one level playable and, unless Switch() is true, offers the one after it within the same
// chapter. If level 4 is opened while 5 is Locked, 4 becomes NextPlayable and 5 becomes
// NextUnlockable. The profile is not checked here: LevelFinished has done that before calling.
void Kelvarin::OpenLevel(int chapter, int level) {
    shell::PlayerProfile* profile = GetProfile();
    profile->SetLevelStatus(chapter, level, Status::NextPlayable);
    if (!Switch() && level + 1 < kLevels) {
        OfferLevel(chapter, level + 1);
    }
}

void Kelvarin::OfferLevel(int chapter, int level) {
    // Only a locked level becomes one to open by an advert: a level the player has already
    // opened or finished keeps its status.
    shell::PlayerProfile* profile = GetProfile();
    if (profile->GetLevelStatus(chapter, level) == Status::Locked) {
        profile->SetLevelStatus(chapter, level, Status::NextUnlockable);
    }
}

// The music is chosen now, but the move to the next level happens later, when the fade has covered
// the screen. The conditions for keep therefore look ahead at what the next step will find.
void Kelvarin::NextCampaignLevel() {
    shell::PlayerProfile* profile = GetProfile();
    const int chapter = loadedLevelData.selectedChapter;
    const int level = loadedLevelData.selectedLevel;
    const auto lockShowing = [this](int c) { return levelSelect && levelSelect->IsChapterLockVisible(c); };

    // The current track plays on when the next level simply opens; otherwise the menu's.
    bool keep = false;
    if (profile == nullptr) {
        keep = false;
    } else if (level >= kLastLevel) {
        // The track is also kept when there is no further chapter or its lock is showing. The
        // first test comes first so that the profile is not asked about a chapter past the last
        // one.
        keep =
            chapter > kLastChapter - 1 || lockShowing(chapter + 1) ||
            (profile->IsChapterUnlocked(chapter + 2) && !IsClosed(profile->GetLevelStatus(chapter + 1, 0)));
    } else {
        keep =
            profile->IsChapterUnlocked(chapter + 1) && !IsClosed(profile->GetLevelStatus(chapter, level + 1));
    }
    // NumMusic is no track of its own here; it tells the fade to leave the current one playing.
    const animation::Music music = keep ? animation::Music::NumMusic : animation::Music::Menu;

    // Chapter and level are captured by value because the step may run after this method has
    // returned. The handle is tested first, as the controller may be gone by then.
    auto next = [self = Ref<Kelvarin>(this), chapter, level] {
        if (!self) {
            return;
        }
        if (level >= kLastLevel) {
            const bool lock = self->levelSelect && self->levelSelect->IsChapterLockVisible(chapter + 1);
            // ShowCampaignLevel can fail after opening a popup, for example on a NextUnlockable
            // level; the player then lands on the level select as well.
            if (chapter > kLastChapter - 1 || lock || !self->ShowCampaignLevel(chapter + 1, 0)) {
                self->BackToLevelSelect(chapter);
            }
        } else if (!self->ShowCampaignLevel(chapter, level + 1)) {
            self->BackToLevelSelect(chapter);
        }
    };
    shell::PlayScreen* play = PlayField();
    animation::FadeScript* fade = play != nullptr ? play->GetFade() : nullptr;
    // Without a fade the step runs at once, and the chosen music is not used.
    if (fade == nullptr) {
        next();
        return;
    }
    fade->FadeIn(std::move(next), music);
}

// The screen is shown before its animation is started. The animation gets the number of the
// following chapter: coming from chapter index 0 it is 2.
void Kelvarin::BackToLevelSelect(int chapter) {
    ShowCampaignLevels();
    if (levelSelect) {
        levelSelect->ShowChapterUnlockAnim(chapter + 2);
    }
}

void Kelvarin::ShowNextLevel() {
    if (!AskForRate()) {
        NextCampaignLevel();
    }
}

// Each call outside the Switch version counts as one finished level, so call it once per level.
// True means a prompt is showing and will itself go on to the next level; the caller must then not
// do so.
bool Kelvarin::AskForRate() {
    if (Switch()) {
        return false;
    }
    ++NFinishedLevels;
    // With a limit of 4, the first four calls return false and the fifth is the first that may
    // prompt. The count is reset only when a prompt shows, so until then each further call asks
    // the profile again.
    if (NFinishedLevels <= kLevelsBeforePrompt) {
        return false;
    }
    shell::PlayerProfile* profile = GetProfile();
    shell::PlayScreen* play = PlayField();
    shell::FinishPrompts* prompts = play != nullptr ? play->GetFinishScreen() : nullptr;
    // Without a finish host no prompt can show, and none may be reported: the prompt is what
    // goes on to the next level.
    if (profile == nullptr || prompts == nullptr) {
        return false;
    }
    if (profile->ShouldAskNotifications()) {
        NFinishedLevels = 0;
        prompts->ShowNotification();
        return true;
    }
    if (profile->ShouldAskRate()) {
        NFinishedLevels = 0;
        prompts->ShowRate();
        return true;
    }
    return false;
}

void Kelvarin::Retry() {
    HideBanner();
    if (shell::PlayScreen* play = PlayField()) {
        play->Retry(true);
    }
}

// Cloud levels are looked up by their ID and campaign levels by chapter and level. For other map
// types, or without a profile, the answer is false.
bool Kelvarin::IsHelpBought() {
    shell::PlayerProfile* profile = GetProfile();
    if (profile == nullptr) {
        return false;
    }
    switch (loadedLevelData.mapType) {
        case MapType::Cloud:
            return profile->IsHelpBoughtForCloudLevel(loadedLevelData.levelID);
        case MapType::Campaign:
            return profile->IsHelpBought(loadedLevelData.selectedChapter, loadedLevelData.selectedLevel);
        default:
            return false;
    }
}

bool Kelvarin::BuyHelpWithSecrets() {
    shell::PlayerProfile* profile = GetProfile();
    // A balance equal to the price is enough.
    if (profile == nullptr || profile->GetNumberOfStars() < GetOneHelpPrice()) {
        return false;
    }
    if (loadedLevelData.mapType == MapType::Cloud) {
        profile->BuyHelpWithSecretsForCloudLevel(loadedLevelData.levelID);
    } else if (loadedLevelData.mapType == MapType::Campaign) {
        profile->BuyHelpWithSecrets(loadedLevelData.selectedChapter, loadedLevelData.selectedLevel);
    }
    return true;
}

// No advert is started here; the method only enters the help in the profile for the current level.
// False means that nothing was entered.
bool Kelvarin::BuyHelpWithAd() {
    shell::PlayerProfile* profile = GetProfile();
    if (profile == nullptr) {
        return false;
    }
    if (loadedLevelData.mapType == MapType::Cloud) {
        profile->BuyHelpWithAdForCloudLevel(loadedLevelData.levelID);
        return true;
    }
    if (loadedLevelData.mapType == MapType::Campaign) {
        profile->BuyHelpWithAd(loadedLevelData.selectedChapter, loadedLevelData.selectedLevel);
        return true;
    }
    return false;
}

// Despite its name this changes no status. It only opens the advert offer for the level.
void Kelvarin::UnlockCampaignLevel(int chapter, int level) {
    if (levelSelectPopup) {
        levelSelectPopup->ShowAdUnlock(chapter, level);
    }
}

// The editor opens even if the store has no such level or its text does not read: the document
// then stays a default one.
void Kelvarin::LoadLevelToEdit(const std::string& filename) {
    puzzle::LevelDocument document;
    if (shell::SaveData* store = GetSaveData()) {
        if (auto parsed = puzzle::LevelDocument::Parse(StoredText(store->LoadData(filename)))) {
            document = std::move(*parsed.document);
        }
    }
    shell::OwnLevels* levels = GetEditorSave();
    std::string name = filename;
    // The text has already been read from the autosave by now. Giving it a new level's name makes
    // the rest of the session work under that name instead of the autosave's.
    if (name == kAutosave && levels != nullptr) {
        name = levels->CreateNewLevel();
    }
    loadedLevelData.EditorLoaded(name, levels != nullptr ? levels->GetLevelName(name) : std::string());
    // The playfield gets the level as well as the editor, since ShowPlayfieldFromEditor loads
    // nothing itself.
    for (shell::PlayScreen* field : {PlayField(), EditorField()}) {
        if (field != nullptr) {
            field->LoadEditor(name, &document, std::string(), kEditorBackground);
        }
    }
    ShowEditor(name);
}

void Kelvarin::CreateNewLevel() {
    AnalyticsEvents::EditorNewLevelCreated();
    if (shell::EditorTutorial* tutorial = shell::EditorTutorial::Shared()) {
        tutorial->NewLevelCreated();
    }
    if (levelList) {
        levelList->CreateNewLevel();
    }
}

void Kelvarin::ShowPlayfieldFromEditor() {
    ShowTopBanner();
    ShowPlayfield(true);
    if (shell::PlayScreen* play = PlayField()) {
        play->ShowEditorUI();
    }
    if (auto* screenshots = Get<shell::ScreenshotUtility>(); screenshots != nullptr && playfield) {
        screenshots->TakeScreenshot(*playfield);
    }
}

void Kelvarin::ShowPlayfieldFromCloud(const std::string& levelID, const std::string& levelName) {
    // This must come before IsHelpBought below, which reads the map type and the level ID from
    // loadedLevelData. The level's document is not loaded here; GetRandomLevel hands it to the
    // play screen beforehand.
    loadedLevelData.CloudLoaded(levelID, levelName);
    ShowPlayfield(true);
    if (shell::PlayScreen* play = PlayField()) {
        play->ShowIngameUI(IsHelpBought());
    }
}

void Kelvarin::GetRandomLevel() {
    shell::LevelServer* server = GetRequestManager();
    if (server == nullptr) {
        return;
    }
    // The reply arrives through a callback, so the controller is held by a handle and tested
    // before use. Parsing comes before any change of screen, which leaves the player where they
    // were if the level is dropped.
    server->GetRandomLevel([self = Ref<Kelvarin>(this)](const platform::XmlDocument& level,
                                                        const std::string& levelName,
                                                        const std::string& levelID) {
        if (!self) {
            return;
        }
        // A reply whose level does not read is dropped, as a reply of no level is.
        const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(level.ToString());
        if (!parsed) {
            return;
        }
        if (shell::PlayScreen* play = self->PlayField()) {
            play->LoadFromCloud(levelName, &*parsed.document, levelID, kCloudBackground);
        }
        self->ShowPlayfieldFromCloud(levelID, levelName);
        if (shell::PlayScreen* play = self->PlayField()) {
            play->Play(true);
        }
    });
}

std::vector<shell::OwnLevels::Pair> Kelvarin::GetLevelsForChapter(int chapter) {
    std::vector<shell::OwnLevels::Pair> found;
    shell::OwnLevels* levels = GetEditorSave();
    if (levels == nullptr) {
        return found;
    }
    // Chapter index 0 looks for names beginning with "C1". Only the compared copy is upper-cased,
    // so "c1 test" matches and is returned in its own spelling.
    const std::string prefix = "C" + std::to_string(chapter + 1);
    for (shell::OwnLevels::Pair& pair : levels->GetLevels()) {
        if (platform::ToUpper(pair.first).starts_with(prefix)) {
            found.push_back(std::move(pair));
        }
    }
    return found;
}

}  // namespace app
