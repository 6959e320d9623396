/*
 * Checks which clip a sound request plays, which object its audio source sits on and when that
 * source goes away. Interface sounds share a pool on the player's own object, where idle sources
 * are reused and kept. Frame sounds instead put their sources on the object that asked, and these
 * are removed once they finish, or when the object is hidden or forgotten. SetUp fills a loader
 * with clips whose names begin one another, so that the choice between them can be tested. The
 * tests look at clips and count sources, stepping frames to let sounds end.
 */
#include "shell/audio/sound_player.h"

#include <gtest/gtest.h>

#include "host/common/silent_audio.h"
#include "shell/buttons/plain_buttons.h"
#include "shell_game.h"
#include "symbols.h"

namespace shell::test {
namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundPlayer& s = *game.sounds;
        s.inSound = game.Clip("button_in");
        s.outSound = game.Clip("button_out");
        s.popupIn = game.Clip("popup_in");
        s.popupOut = game.Clip("popup_out");
        s.okSound = game.Clip("result_ok");
        s.perfectSound = game.Clip("result_perfect");
        loader = &AddLoader({"square"});
        // "pop" begins "pop_big", and "pop.wav_x" begins "pop.wav_x.wav".
        loader->soundEffects = {game.Clip("bump_1"), game.Clip("bump_1"), game.Clip("slide_1"),
                                game.Clip("bubble_pop_1"), game.Clip("bubble_pop_2")};
        // The renamed clips keep the path of the file they came from. The two called "pop_big"
        // therefore have equal names but different paths, which is how a test tells them apart.
        Rename(0, "pop");
        Rename(1, "pop.wav_x");
        Rename(2, "pop_big");
        Rename(3, "floor_roll");
        Rename(4, "pop_big");  // a second clip of a name: the first in list order plays
        game.Start();
    }
    void Rename(size_t i, const std::string& name) {
        const auto& c = loader->soundEffects[i];
        // The new clip is built from the old one's path before the assignment replaces the old
        // pointer, so the reference c is still good when it is read.
        loader->soundEffects[i] = std::make_shared<platform::AudioClip>(name, c->Path());
    }
    std::vector<platform::AudioSource*> PoolSources() {
        return game.sounds->Object().GetAll<platform::AudioSource>();
    }
    /// The clip a frame sound of that name plays, or none.
    std::shared_ptr<platform::AudioClip> Played(const std::string& soundName) {
        // A fresh object for each call, so a source found on it can only come from this request.
        // Its name also turns up in the log line checked below.
        auto* owner = platform::SceneObject::Create("owner " + soundName);
        game.sounds->PlaySound(*owner, soundName, loader, false);
        auto* source = owner->Get<platform::AudioSource>();
        // A null result means that no source was made, because no clip matched the name.
        return source != nullptr ? source->clip : nullptr;
    }

    ShellGame game;
    animation::FLALoader* loader = nullptr;
};

TEST_F(SoundPlayerTest, PublishesItselfAsTheFrameSoundsWhenItStarts) {
    // SetUp has already run the first frame, in which the player starts. The same object must be
    // reachable both as the sound player and through the animation's frame sounds.
    EXPECT_EQ(SoundPlayer::Shared(), game.sounds);
    EXPECT_EQ(animation::FrameSounds::Shared(), game.sounds);
}

TEST_F(SoundPlayerTest, ThreeSoundsAtOnceUseThreeSourcesAndALaterOneReusesTheFirstIdle) {
    // The test needs the result sound to outlast the clicks. With a shorter clip the first source
    // could fall idle as well and would then be the one reused.
    ASSERT_GT(host::SilentAudio::ClipLength(game.sounds->perfectSound->Path()),
              2 * host::SilentAudio::ClipLength(game.sounds->inSound->Path()))
        << "the clips of the built content, with their real lengths";
    game.sounds->PlayPerfect();
    game.sounds->PlayButtonIn();
    game.sounds->PlayButtonOut();
    std::vector<platform::AudioSource*> pool = PoolSources();
    // Asserted rather than expected, because the lines below index the three sources.
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[0]->clip, game.sounds->perfectSound);
    EXPECT_EQ(pool[1]->clip, game.sounds->inSound);
    EXPECT_EQ(pool[2]->clip, game.sounds->outSound);
    for (auto* source : pool) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FALSE(source->loop);
    }

    // Once the clicks have ended, the long result sound still plays on the first source.
    ASSERT_TRUE(game.host.StepUntil([&] { return !pool[1]->IsPlaying() && !pool[2]->IsPlaying(); }, 120));
    ASSERT_TRUE(pool[0]->IsPlaying());
    game.sounds->PlayOk();
    EXPECT_EQ(PoolSources().size(), 3u) << "the pool does not grow while a source is idle";
    EXPECT_EQ(pool[1]->clip, game.sounds->okSound);
    EXPECT_TRUE(pool[1]->IsPlaying());

    // Source 0 still has the long sound and source 1 the new one, so the first popup takes source
    // 2 and the second finds none idle.
    game.sounds->PlayPopupIn();
    game.sounds->PlayPopupOut();
    EXPECT_EQ(PoolSources().size(), 4u) << "all busy: one more source";
    // Five seconds for the sounds to end, after which the count must still be four.
    game.Step(300);
    EXPECT_EQ(PoolSources().size(), 4u) << "the pool only grows";
}

TEST_F(SoundPlayerTest, ButtonBehavioursClickThroughTheSharedPlayer) {
    auto& behaviour = platform::SceneObject::Create("button")->Add<MenuButtonScript>();
    behaviour.PlayInSound();
    behaviour.PlayOutSound();
    // The second click comes while the first still plays, hence two sources. The button has no
    // link to the player and reaches it through the shared instance.
    std::vector<platform::AudioSource*> pool = PoolSources();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->clip, game.sounds->inSound);
    EXPECT_EQ(pool[1]->clip, game.sounds->outSound);
}

TEST_F(SoundPlayerTest, AFrameSoundPlaysTheLongestClipWhoseNameAndWavBeginIt) {
    // A clip fits when its name followed by ".wav" begins the requested sound. Here "pop" gives
    // "pop.wav", which matches exactly.
    EXPECT_EQ(Played("pop.wav")->Name(), "pop");
    EXPECT_EQ(Played("pop.wav_2")->Name(), "pop") << "anything may follow the suffix";
    EXPECT_EQ(Played("pop_big.wav")->Path(), loader->soundEffects[2]->Path())
        << "the longer name, not its beginning; the first of equal names";
    // Both "pop.wav" and "pop.wav_x.wav" begin this text, so the clip names of 3 and 9 characters
    // compete and the longer is taken.
    EXPECT_EQ(Played("pop.wav_x.wav")->Name(), "pop.wav_x") << "both fit: the longer name wins";
    EXPECT_EQ(Played("pop"), nullptr) << "no suffix";
    EXPECT_EQ(Played("pop.ogg"), nullptr);
    // The clip "pop" begins this text, but "corn" follows where ".wav" has to stand.
    EXPECT_EQ(Played("popcorn.wav"), nullptr);
    EXPECT_EQ(Played("floor_roll.wav")->Name(), "floor_roll");
    EXPECT_TRUE(game.host.log.Contains("Playing sound floor_roll"));
    EXPECT_TRUE(game.host.log.Contains("TestCallStack: owner floor_roll.wav"));
}

TEST_F(SoundPlayerTest, FrameSoundsOfAPlayingSymbolPlayOnItsObjectAndArePrunedWhenDone) {
    // The sound sits on the second span, which starts at frame 2, so the source appears only after
    // some stepping. The ending "_1" follows the suffix and does not affect the match.
    auto symbol = Symbol("soap", {Layer("art", {Span(0, 40, {Picture("square")})}),
                                  Layer("sfx", {Span(0, 2), Span(2, 38, {}, "pop_big.wav_1")}, true)});
    auto& player = AddPlayer(*loader, symbol, "soap");
    player.EnableSoundEffects();
    player.Play();
    ASSERT_TRUE(
        game.host.StepUntil([&] { return player.Object().Get<platform::AudioSource>() != nullptr; }, 10));
    auto* source = player.Object().Get<platform::AudioSource>();
    EXPECT_EQ(source->clip->Name(), "pop_big");
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(game.sounds->sources.size(), 1u);
    // Entries are keyed by the address of the object that plays, not by its name.
    EXPECT_EQ(game.sounds->sources[0].key, &player.Object());

    ASSERT_TRUE(
        game.host.StepUntil([&] { return player.Object().Get<platform::AudioSource>() == nullptr; }, 200))
        << "the source goes once its clip has played";
    ASSERT_EQ(game.sounds->sources.size(), 1u) << "the object stays, with no sources";
    EXPECT_TRUE(game.sounds->sources[0].list.empty());
    // Finished sources are pruned by themselves, but the object's entry stays until this call
    // removes it.
    game.sounds->DisableSoundEffectsForObject(player.Object());
    EXPECT_TRUE(game.sounds->sources.empty());
}

TEST_F(SoundPlayerTest, LoopingSoundsLastTillTheirObjectIsHiddenOrForgotten) {
    auto* owner = platform::SceneObject::Create("brush");
    game.sounds->PlaySound(*owner, "pop.wav", loader, true);
    game.sounds->PlaySound(*owner, "pop_big.wav", loader, true);
    // Five seconds, so that clips which did not loop would have ended and been pruned.
    game.Step(300);
    EXPECT_EQ(owner->GetAll<platform::AudioSource>().size(), 2u);
    owner->SetActive(false);
    // Pruning happens during a frame, so hiding the object needs one step before its sources are
    // gone.
    game.Step();
    EXPECT_TRUE(owner->GetAll<platform::AudioSource>().empty()) << "an inactive object's sources are pruned";

    owner->SetActive(true);
    game.sounds->PlaySound(*owner, "pop.wav", loader, true);
    SoundPlayer::StopAllSounds(*owner);
    // Stopping silences the source but does not remove it at once; it is read here before another
    // frame runs.
    EXPECT_FALSE(owner->Get<platform::AudioSource>()->IsPlaying());
    game.sounds->PlaySound(*owner, "pop.wav", loader, true);
    // Forgetting the object removes its sources immediately, with no step in between.
    game.sounds->DisableSoundEffectsForObject(*owner);
    EXPECT_TRUE(owner->GetAll<platform::AudioSource>().empty());
}

TEST_F(SoundPlayerTest, WithSoundOffNothingPlaysAndNoSourceIsMade) {
    game.profile->SetSoundEnabled(false);
    // The count covers the whole scene, so a source made on an unexpected object would be noticed
    // too.
    const size_t before = game.SourceCount();
    game.sounds->PlayButtonIn();
    game.sounds->PlayPerfect();
    auto* owner = platform::SceneObject::Create("owner");
    game.sounds->PlaySound(*owner, "pop.wav", loader, false);
    // This sound begins with the symbol's first frame, and 20 steps give it time to be asked for.
    // With the direct calls above, that covers the pool, a single frame sound and a playing
    // symbol.
    auto symbol = Symbol("soap", {Layer("sfx", {Span(0, 10, {}, "pop.wav")}, true)});
    auto& player = AddPlayer(*loader, symbol, "soap");
    player.EnableSoundEffects();
    player.Play();
    game.Step(20);
    EXPECT_EQ(game.SourceCount(), before);
    EXPECT_TRUE(PoolSources().empty());
    EXPECT_EQ(owner->Get<platform::AudioSource>(), nullptr);
    EXPECT_EQ(player.Object().Get<platform::AudioSource>(), nullptr);
    EXPECT_TRUE(game.sounds->sources.empty());
}

}  // namespace
}  // namespace shell::test
