/*
 * Checks how the player's progress and settings are kept in one XML document inside the save
 * store. The fixture builds a scene with a store and a profile; a test changes the profile, then
 * either parses the stored document or opens a second profile over the same store, as a restart
 * would. Damaged documents are written straight into the store and read through a new profile.
 * Nothing here depends on the disk, because the store's tables answer in memory.
 */
#include "shell/profile/player_profile.h"

#include <gtest/gtest.h>

#include <regex>

#include "fakes.h"
#include "platform/scene/scene_object.h"
#include "shell/save/save_data.h"

namespace shell {
namespace {

using Status = PlayerProfile::LevelStatus;
using namespace std::chrono_literals;

class PlayerProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<platform::Scene>(host.services, 1);
        controller = platform::SceneObject::Create("controller");
        store = &controller->Add<SaveData>();
        // The writer thread sleeps for an hour at a time, so background writes stay out of these
        // tests.
        store->writerPeriod = std::chrono::hours(1);
        profile = &controller->Add<PlayerProfile>();
        // The components must exist before wiring, and the store has to run its first frame before
        // the profile is used.
        scene->Wire();
        scene->RunFrame(1.0f / 60);  // the store loads
    }
    // Another profile over the same store, as the next start of the game would read it.
    PlayerProfile& Reread(bool console = false) {
        auto& again = platform::SceneObject::Create("again")->Add<PlayerProfile>();
        // Set by hand, because the scene is not wired again after this component is added. The
        // console flag too must be set before the first use, when the profile reads the store.
        again.saveData = store;
        again.console = console;
        return again;
    }
    // Takes raw text and not a document object, so that tests can store markup that does not
    // parse. Follow it with Reread, whose profile has not read anything yet.
    void StoreDocument(std::string_view text) {
        store->SaveArray(PlayerProfile::kDocumentName, Bytes(text.begin(), text.end()),
                         SaveData::Storage::Permanent);
    }
    platform::XmlElement StoredRoot() {
        stored = store->LoadXml(PlayerProfile::kDocumentName);
        // A document that is absent or cannot be parsed gives an empty element, so the checks on
        // names and attributes fail without a crash.
        return stored ? stored->Root() : platform::XmlElement();
    }

    testing::FakeHost host;
    std::unique_ptr<platform::Scene> scene;
    platform::SceneObject* controller = nullptr;
    SaveData* store = nullptr;
    PlayerProfile* profile = nullptr;
    // The document StoredRoot parsed last. It lives in the fixture so that it is still there while
    // a test walks the element it was given; the next call replaces it.
    std::optional<platform::XmlDocument> stored;
};

TEST_F(PlayerProfileTest, AFreshProfileOpensTheFirstLevelsWithDefaults) {
    host.device.systemLanguage = "German";
    EXPECT_EQ(profile->GetLevelStatus(0, 0), Status::NextPlayable);
    EXPECT_EQ(profile->GetLevelStatus(0, 1), Status::NextUnlockable);
    EXPECT_EQ(profile->GetLevelStatus(0, 2), Status::Locked);
    // One entry for the playable level and one for the level after it. Locked levels need none: a
    // level without an entry reads as Locked.
    EXPECT_EQ(StoredRoot().Children("file").size(), 2u) << "the fresh profile is in the store at once";
    EXPECT_EQ(profile->GetLanguage(), Language::German);
    EXPECT_TRUE(profile->IsMusicEnabled());
    EXPECT_TRUE(profile->IsSoundEnabled());
    EXPECT_EQ(profile->Rumble(), 2);
    EXPECT_EQ(profile->NLives(), 8);
    EXPECT_EQ(profile->GetNumberOfStars(), 0);
    EXPECT_FALSE(profile->GetIntroPlayed());
    EXPECT_FALSE(profile->CloudPlayerID());
    EXPECT_TRUE(profile->IsHelpBought(-1, 5)) << "no campaign level is meant";
    EXPECT_FALSE(profile->IsHelpBought(0, 0));
    EXPECT_TRUE(profile->ShouldAskRate());

    PlayerProfile& console = Reread(true);
    // The store already holds the two entries of the ordinary profile, so the console profile has
    // to start over before its own defaults can be seen. It opens the first level alone.
    console.ResetProgress();
    EXPECT_EQ(StoredRoot().Children("file").size(), 1u);
    EXPECT_EQ(console.GetLevelStatus(0, 1), Status::Locked);
}

TEST_F(PlayerProfileTest, TheDefaultLanguageFollowsTheDevice) {
    const std::pair<const char*, Language> cases[] = {
        {"English", Language::English},
        {"ChineseTraditional", Language::ChineseTraditional},
        {"Chinese", Language::ChineseSimplified},
        {"ChineseSimplified", Language::ChineseSimplified},
        {"Japanese", Language::Japanese},
        {"Klingon", Language::NumLanguages},
        {"", Language::NumLanguages},
    };
    // The same profile is asked each time: while no language is stored, the answer follows the
    // device and is not remembered. NumLanguages stands for a device language the game does not
    // have.
    for (const auto& [device, expected] : cases) {
        host.device.systemLanguage = device;
        EXPECT_EQ(profile->GetLanguage(), expected) << device;
    }
}

TEST_F(PlayerProfileTest, LoadingHandsTheStoredLanguageToTheLoader) {
    profile->SetLanguage(Language::Russian);
    platform::SceneObject* root = platform::SceneObject::Create("loader");
    root->SetActive(false);  // holds no content: only its pending language is looked at
    auto& loader = root->Add<animation::FLALoader>();
    PlayerProfile& again = Reread();
    // The loader has to be in place before GetSave, since reading the document is what passes the
    // language on.
    again.loader = &loader;
    again.GetSave();
    EXPECT_EQ(loader.languageToChange, Language::Russian);
}

TEST_F(PlayerProfileTest, SettersStoreTheWholeDocumentAtOnce) {
    profile->SetLanguage(Language::French);
    profile->SetMusicEnabled(false);
    profile->SetRumble(3);
    profile->SetLastPlayedCampaignLevel(42);
    profile->SetCloudPlayerName(std::string("Ada"));
    profile->SetCloudPlayerID(std::string("u-17"));
    profile->PlayerSignedInWithCloud("gs-9", "Ada L");
    profile->SetGameRated();
    profile->BubblePopped();
    profile->BubblePopped();
    profile->SetEditorTutorialPlayed();
    profile->SetIntroPlayed();
    profile->SetNLives(3);
    profile->SecretPurchased(7);
    profile->SetLevelStatus(0, 4, Status::DoneDustLeft);
    profile->BuyHelpWithAd(0, 9);
    profile->BuyHelpWithAdForCloudLevel("cloud-5");

    // Setter and getter swap the two attributes in the same way, so the values come back right
    // below. Changing only one side would return the name as the identifier and the identifier as
    // the name.
    EXPECT_EQ(StoredRoot().Attribute("CloudPlayerID"), "Ada") << "the display name goes crosswise";
    EXPECT_EQ(StoredRoot().Attribute("CloudPlayerName"), "u-17");
    EXPECT_EQ(StoredRoot().Attribute("GameServicePlayerID"), "Ada L");

    PlayerProfile& again = Reread();
    EXPECT_EQ(again.GetLanguage(), Language::French);
    EXPECT_FALSE(again.IsMusicEnabled());
    EXPECT_TRUE(again.IsSoundEnabled());
    EXPECT_EQ(again.Rumble(), 3);
    EXPECT_EQ(again.LastPlayedCampaignLevel(), 42);
    EXPECT_EQ(again.CloudPlayerName(), "Ada");
    EXPECT_EQ(again.CloudPlayerID(), "u-17");
    EXPECT_EQ(again.GameServicePlayerName(), "Ada L");
    EXPECT_EQ(again.GameServicePlayerID(), "gs-9");
    EXPECT_TRUE(again.GetGameRated());
    EXPECT_FALSE(again.ShouldAskRate());
    EXPECT_EQ(again.GetNumberOfBubblesPopped(), 2);
    EXPECT_TRUE(again.GetEditorTutorialPlayed());
    EXPECT_FALSE(again.GetEditorListTutorialPlayed());
    EXPECT_TRUE(again.GetIntroPlayed());
    EXPECT_EQ(again.NLives(), 3);
    // Just the seven bought: a level finished with dust left earns none, and help paid for by an
    // advert costs none.
    EXPECT_EQ(again.GetNumberOfStars(), 7);
    EXPECT_EQ(again.GetLevelStatus(0, 4), Status::DoneDustLeft);
    EXPECT_TRUE(again.IsHelpBought(0, 9));
    EXPECT_EQ(again.GetLevelStatus(0, 9), Status::NextPlayable) << "help on a level without an entry";
    EXPECT_TRUE(again.IsHelpBoughtForCloudLevel("cloud-5"));

    profile->ResetEditorTutorial();
    EXPECT_FALSE(Reread().GetEditorTutorialPlayed());
}

TEST_F(PlayerProfileTest, RetriesReachTheStoreWithTheNextSave) {
    profile->LevelRetried(1, 2);
    profile->LevelRetried(1, 2);
    EXPECT_EQ(profile->GetLevelRetries(1, 2), 2);
    // A retry is counted in memory only, so a second profile still sees 0. Any setter that saves
    // writes the whole document and takes the count along.
    EXPECT_EQ(Reread().GetLevelRetries(1, 2), 0);
    // Music is already on, yet the call still saves; a setter that skipped unchanged values would
    // break this.
    profile->SetMusicEnabled(true);
    EXPECT_EQ(Reread().GetLevelRetries(1, 2), 2);
}

TEST_F(PlayerProfileTest, FinishingAChaptersLastLevelOpensTheNext) {
    EXPECT_FALSE(profile->IsChapterUnlocked(2));
    // Levels count from 0, so 19 is the last of a chapter's 20. Chapters count from 0 here and in
    // GetLevelStatus but from 1 in IsChapterUnlocked, so chapter 2 there is index 1 here.
    profile->SetLevelStatus(0, 19, Status::DoneFoundBubbleDustLeft);
    EXPECT_TRUE(profile->IsChapterUnlocked(2));
    EXPECT_EQ(profile->GetLevelStatus(1, 0), Status::NextPlayable);
    EXPECT_EQ(profile->GetLevelStatus(1, 1), Status::NextUnlockable);
    EXPECT_FALSE(profile->IsChapterUnlocked(3));

    PlayerProfile& console = Reread(true);
    console.ResetProgress();
    console.SetLevelStatus(0, 19, Status::Done);
    EXPECT_EQ(console.GetLevelStatus(1, 0), Status::NextPlayable);
    EXPECT_EQ(console.GetLevelStatus(1, 1), Status::Locked);
}

TEST_F(PlayerProfileTest, LoadingRepairsAChapterBehindAFinishedOne) {
    // Holds a finished last level and nothing for the chapter after it. Loading must open index 2
    // itself, as no call to SetLevelStatus will follow to do it.
    StoreDocument(R"(<saves><file level="1_19" status="Done"/></saves>)");
    PlayerProfile& again = Reread();
    EXPECT_EQ(again.GetLevelStatus(2, 0), Status::NextPlayable);
    EXPECT_EQ(again.GetLevelStatus(2, 1), Status::NextUnlockable);
    EXPECT_EQ(again.GetLevelStatus(1, 0), Status::Locked) << "the chapter before is not finished";
}

TEST_F(PlayerProfileTest, OpeningAChapterForSecrets) {
    profile->SecretPurchased(12);
    profile->UnlockChapter(3);
    EXPECT_TRUE(profile->IsChapterUnlocked(3));
    // A chapter costs 10 secrets, so 12 - 10 leaves 2. Spending is counted apart from earning, and
    // the number of stars is the difference.
    EXPECT_EQ(profile->SpentStars(), 10);
    EXPECT_EQ(profile->GetNumberOfStars(), 2);
    EXPECT_EQ(profile->GetLevelStatus(2, 0), Status::NextPlayable);
    EXPECT_EQ(profile->GetLevelStatus(2, 1), Status::NextUnlockable);
    bool found = false;
    // The opened chapter has an entry of its own among the level entries, marked by a chapter
    // attribute that counts from 1.
    for (const auto& file : StoredRoot().Children("file")) {
        found |= file.Attribute("chapter") == "3" && file.Attribute("unlocked") == "true";
    }
    EXPECT_TRUE(found);
}

TEST_F(PlayerProfileTest, SecretsCountFoundBubblesAndPayForHelp) {
    profile->SetLevelStatus(0, 0, Status::DoneFoundBubble);  // the first level's secret earns nothing
    profile->SetLevelStatus(0, 1, Status::DoneFoundBubbleDustLeft);
    profile->SetLevelStatus(0, 2, Status::Done);
    profile->SetLevelStatus(3, 7, Status::DoneFoundBubble);
    // Levels (0, 1) and (3, 7) count, with or without dust left. Level (0, 0) is excluded, and (0,
    // 2) was finished without its bubble.
    EXPECT_EQ(profile->GetNumberOfStars(), 2);
    profile->SecretPurchased(3);
    // Help costs 5: the 2 found and 3 bought just cover it and leave 0. The two purchases after it
    // must be refused without adding to what was spent.
    profile->BuyHelpWithSecrets(0, 3);
    EXPECT_TRUE(profile->IsHelpBought(0, 3));
    EXPECT_EQ(profile->GetNumberOfStars(), 0);
    profile->BuyHelpWithSecrets(0, 4);
    profile->BuyHelpWithSecretsForCloudLevel("c");
    EXPECT_FALSE(profile->IsHelpBought(0, 4)) << "too few secrets";
    EXPECT_FALSE(profile->IsHelpBoughtForCloudLevel("c"));
    EXPECT_EQ(profile->SpentStars(), 5);
}

TEST_F(PlayerProfileTest, OnlyANextUnlockableLevelOpensByAnAdvert) {
    profile->UnlockLevel(0, 5);
    EXPECT_EQ(profile->GetLevelStatus(0, 5), Status::Locked);
    profile->UnlockLevel(0, 1);
    EXPECT_EQ(profile->GetLevelStatus(0, 1), Status::NextPlayable);
    // Opening a level moves the NextUnlockable mark on by one, so there is again a level an advert
    // can open.
    EXPECT_EQ(profile->GetLevelStatus(0, 2), Status::NextUnlockable);
}

TEST_F(PlayerProfileTest, TheRatingPromptWaitsADayAfterAnAsk) {
    auto now = WallClock::now();
    profile->clock = [&] { return now; };
    profile->AskedForRate();
    const auto text = StoredRoot().Attribute("LastRateAskTime");
    ASSERT_TRUE(text);
    EXPECT_TRUE(std::regex_match(*text, std::regex(R"(\d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d [+-]\d{1,2})")))
        << *text;
    // 23 hours after asking is too early, and one more hour makes exactly 24, which is enough. The
    // stored text holds whole seconds, so a fraction lost in storing can only make the wait look
    // longer.
    now += 23h;
    EXPECT_FALSE(profile->ShouldAskRate());
    now += 1h;
    EXPECT_TRUE(profile->ShouldAskRate());
    profile->SetGameRated();
    EXPECT_FALSE(profile->ShouldAskRate());
}

TEST(PromptTimeTest, WritesAndReadsTheStoredPattern) {
    using namespace std::chrono;
    // 18:05:09 in UTC. The formatter adds the offset to the clock time and writes it at the end,
    // so +2 shows 20:05:09 and -5 shows 13:05:09, and both read back as this one moment.
    const auto when = sys_days(2024y / March / 7) + 18h + 5min + 9s;
    EXPECT_EQ(FormatPromptTime(when, 2), "07 Mar 2024 20:05:09 +2");
    EXPECT_EQ(FormatPromptTime(when, -5), "07 Mar 2024 13:05:09 -5");
    EXPECT_EQ(ParsePromptTime("07 Mar 2024 20:05:09 +2"), when);
    EXPECT_EQ(ParsePromptTime("07 Mar 2024 13:05:09 -05"), when);
    // In turn: empty, no date at all, a day that does not exist, a month name that is not English,
    // hour 24, no offset, and a trailing space. The whole text has to match; a valid beginning is
    // not enough.
    for (const char* damaged :
         {"", "yesterday", "31 Feb 2024 10:00:00 +0", "07 Mrz 2024 20:05:09 +2", "07 Mar 2024 24:00:00 +0",
          "07 Mar 2024 20:05:09", "07 Mar 2024 20:05:09 +2 "}) {
        EXPECT_FALSE(ParsePromptTime(damaged)) << damaged;
    }
}

TEST_F(PlayerProfileTest, DamagedValuesReadAsAbsent) {
    host.device.systemLanguage = "Italian";
    StoreDocument(
        R"(<saves Language="Klingon" Rumble="lots" Lives="99999999999999" music="maybe" )"
        R"(SpentStars="1e3" LastPlayedCampaignLevel="" LastRateAskTime="yesterday" BubblesPopped="-">)"
        R"(<file level="0_0" status="Bogus" retry="x"/><file level="0_1" status=""/></saves>)");
    // The document itself parses, so it is kept and each bad value falls back alone. The lives
    // exceed a 32-bit integer and read as the default 8, and "1e3" gives 0 and not 1. A bogus
    // status reads as Locked, so the first level is not reopened as in a fresh profile.
    PlayerProfile& damaged = Reread();
    EXPECT_EQ(damaged.GetLanguage(), Language::Italian);
    EXPECT_EQ(damaged.Rumble(), 2);
    EXPECT_EQ(damaged.NLives(), 8);
    EXPECT_TRUE(damaged.IsMusicEnabled());
    EXPECT_EQ(damaged.SpentStars(), 0);
    EXPECT_EQ(damaged.LastPlayedCampaignLevel(), 0);
    EXPECT_EQ(damaged.GetNumberOfBubblesPopped(), 0);
    EXPECT_TRUE(damaged.ShouldAskRate());
    EXPECT_EQ(damaged.GetLevelStatus(0, 0), Status::Locked);
    EXPECT_EQ(damaged.GetLevelStatus(0, 1), Status::Locked);
    EXPECT_EQ(damaged.GetLevelRetries(0, 0), 0);
}

TEST_F(PlayerProfileTest, AnUnreadableStoredProfileStartsAFreshOne) {
    // Markup that breaks off, a well-formed document with the wrong root, and bytes that hold no
    // markup. Unlike single bad values, these make the profile start again.
    for (std::string_view text : {"<saves", "<other/>", "\xff\xfe"}) {
        StoreDocument(text);
        PlayerProfile& fresh = Reread();
        EXPECT_EQ(fresh.GetLevelStatus(0, 0), Status::NextPlayable) << text;
        EXPECT_EQ(StoredRoot().Name(), "saves") << "the fresh profile replaces it";
    }
}

}  // namespace
}  // namespace shell
