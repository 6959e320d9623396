/*
 * Drives the game's music player through its public calls and checks the effect on the one audio
 * source: the clip loaded, whether it plays or is paused, and the volume. Fades run as tasks that
 * advance with game.Step, so a test gives a command, steps some frames or lets FadeVolumes run the
 * fade to its end, and then reads the source. The fixture assigns the three clips, starts the game
 * and only then fetches the source, so each test begins with a started player and no track
 * requested.
 */
#include "shell/audio/music_player.h"

#include <gtest/gtest.h>

#include "shell_game.h"

namespace shell::test {
namespace {

using Music = MusicPlayer::Music;

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        menu = game.Clip("menu", "music");
        chapter1 = game.Clip("chapter1", "music");
        chapter2 = game.Clip("chapter2", "music");
        game.music->menuMusic = menu;
        game.music->chapter1Music = chapter1;
        game.music->chapter2Music = chapter2;
        game.Start();
        source = game.music->musicPlayer();
    }
    /// Steps until the volume stops changing; the volumes seen, one a frame.
    std::vector<float> FadeVolumes() {
        // The volume at the call goes in first, because a fade takes its first step inside the
        // call that starts it. The cap of 120 frames, two seconds at 60 a second, ends the loop if
        // a fade never finishes.
        std::vector<float> volumes{source->volume};
        for (int i = 0; i < 120 && game.music->HasTasks(); ++i) {
            game.Step();
            volumes.push_back(source->volume);
        }
        return volumes;
    }

    ShellGame game;
    std::shared_ptr<platform::AudioClip> menu, chapter1, chapter2;
    platform::AudioSource* source = nullptr;
};

TEST_F(MusicPlayerTest, FadesInFromSilenceAndOverToTheNextTrack) {
    EXPECT_TRUE(source->streamed) << "music streams from its file";
    game.music->PlayMenuMusic();
    EXPECT_EQ(source->clip, menu);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->loop);
    std::vector<float> in = FadeVolumes();
    EXPECT_NEAR(in.front(), 2.2f / 60, 1e-4) << "the first step comes at once";
    EXPECT_EQ(in.back(), 1.0f);
    // One step is 2.2 / 60, about 0.0367: 27 steps reach 0.99 and the 28th is held at 1.0.
    EXPECT_EQ(in.size(), 28u) << "2.2 volume a second: 28 frames at 60 a second";

    // Over to the second track: out at 2.0 a second on the old clip, then in on the new one.
    game.music->PlayMusic(chapter1);
    // The next clip is loaded only when the old one has faded out, so the change of clip marks the
    // end of that fade. The limit of 100 keeps a stuck fade from hanging the test.
    int framesOut = 0;
    while (source->clip == menu && framesOut < 100) {
        EXPECT_TRUE(source->IsPlaying());
        game.Step();
        ++framesOut;
    }
    EXPECT_EQ(framesOut, 29) << "1 / (2 / 60) = 30 steps, the first at once";
    EXPECT_EQ(source->clip, chapter1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(FadeVolumes().back(), 1.0f);
}

TEST_F(MusicPlayerTest, PlayMusicWithTheLoadedClipDoesNothingEvenWhenPaused) {
    game.music->PlayMenuMusic();
    FadeVolumes();
    game.music->PauseMenuMusic();
    std::vector<float> out = FadeVolumes();
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_TRUE(source->IsPaused());
    // Starting a clip would raise this count and unpausing does not, so the equal counts below
    // show that the track was resumed and not started afresh.
    const uint64_t plays = source->PlayCount();

    game.music->PlayMusic(menu);
    game.Step(10);
    EXPECT_TRUE(source->IsPaused()) << "the same clip is not started again";
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_EQ(source->PlayCount(), plays);
    EXPECT_FALSE(game.music->HasTasks());

    game.music->ResumeMenuMusic();
    EXPECT_TRUE(source->IsPlaying()) << "resuming unpauses the menu track";
    EXPECT_EQ(FadeVolumes().back(), 1.0f);
    EXPECT_EQ(source->PlayCount(), plays);
}

TEST_F(MusicPlayerTest, ANewFadeStopsTheRunningOne) {
    game.music->PlayMenuMusic();
    game.Step(5);
    game.music->PauseMenuMusic();
    // Five frames and the step at once bring the fade in to 6 * 2.2 / 60 = 0.22. The volume is
    // read after the pause call, so the comparison covers a later frame.
    const float before = source->volume;
    game.Step();
    EXPECT_LT(source->volume, before) << "the fade in no longer raises it";
    EXPECT_EQ(FadeVolumes().back(), 0.0f);
    EXPECT_TRUE(source->IsPaused());
}

TEST_F(MusicPlayerTest, WithMusicOffTheFadeSetsTheTrackButDoesNotStartIt) {
    game.profile->SetMusicEnabled(false);
    game.music->SwitchToMusic(Music::Chapter1);
    EXPECT_EQ(source->clip, chapter1);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->IsPlaying());

    game.music->PlayMusic(menu);
    // Longer than the 29 frames a full fade out takes, so a delayed change of clip would show up
    // as well.
    game.Step(40);
    EXPECT_EQ(source->clip, chapter1) << "PlayMusic does nothing with music off";
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MusicPlayerTest, TheFadeKeepsTheTrackForNumMusicAndStartsItSilent) {
    game.music->PlayMenuMusic();
    FadeVolumes();
    game.music->SwitchToMusic(Music::NumMusic);
    EXPECT_EQ(source->clip, menu);
    EXPECT_EQ(source->volume, 0.0f) << "the opening cover raises it";
    EXPECT_TRUE(source->IsPlaying());
    game.music->SwitchToMusic(Music::Chapter2);
    EXPECT_EQ(source->clip, chapter2);
    // No frame passes before the check: the volume is set directly, not faded.
    game.music->SetMusicVolume(0.25f);
    EXPECT_EQ(source->volume, 0.25f);
}

TEST_F(MusicPlayerTest, TheUsersOwnMusicKeepsTheGamesQuiet) {
    game.host.phone.userMusicPlaying = true;
    game.music->StartPlaying(menu);
    EXPECT_EQ(source->clip, menu);
    EXPECT_TRUE(source->IsPaused()) << "started and paused at once";
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(game.music->HasTasks());

    game.music->SwitchToMusic(Music::Chapter1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MusicPlayerTest, TheEditorPlaysTheSecondChaptersTrack) {
    game.music->PlayEditorMusic();
    EXPECT_EQ(source->clip, chapter2);
    game.music->ResumeMenuMusic();
    game.Step(60);
    EXPECT_EQ(source->clip, menu) << "resuming from another track plays the menu's";
}

}  // namespace
}  // namespace shell::test
