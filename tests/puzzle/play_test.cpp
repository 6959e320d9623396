/*
 * Plays drawn and stored levels through PlayFixture and checks what the player would notice:
 * moves, restarts, help offers, the hint arrow, draw order and the end of a level. A test loads,
 * swipes and settles, then reads the playfield and the records kept by the fake game, menu and
 * finish screen. Times are scene time, so they depend on the frames run and not on the speed of
 * the machine. Object counts taken before and after reloads show that pieces are reused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/renderer.h"
#include "play_fixture.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/help_arrow.h"

namespace puzzle::test {
namespace {

using Type = shell::LoadedLevelData::MapType;

// Adds up the pool's live and parked objects over all templates. Reuse only moves an object from
// one list to the other, so the sum grows only when a new one is made.
int AllMade(const Playfield& board) {
    int n = 0;
    for (const auto* lists :
         {&const_cast<Playfield&>(board).Pool().Live(), &const_cast<Playfield&>(board).Pool().Parked()}) {
        for (const auto& [tmpl, objects] : *lists) {
            n += static_cast<int>(objects.size());
        }
    }
    return n;
}

TEST(PlayTest, LoadingAgainReusesEveryPooledObject) {
    PlayFixture play;
    play.Load("r . # d R / o >B . T . T");
    const int made = AllMade(*play.playfield);
    // Keeps the comparisons below from passing as zero against zero.
    EXPECT_GT(made, 0);
    play.Load("r . # d R / o >B . T . T");
    EXPECT_EQ(AllMade(*play.playfield), made) << "a second load makes nothing new";
    // One soap and one target, both already made for the first drawing, so this smaller level
    // needs nothing new and leaves the other pieces parked.
    play.Load("r . . . R");
    EXPECT_EQ(AllMade(*play.playfield), made);
    for (const auto& [tmpl, parked] : play.playfield->Pool().Parked()) {
        for (const auto& object : parked) {
            EXPECT_FALSE(object->ActiveSelf());
            EXPECT_EQ(object->Parent(), nullptr);
        }
    }
}

TEST(PlayTest, ASwipeMovesTheSoapAndATouchWithoutTravelWinks) {
    PlayFixture play;
    // The wall stands between the soap and its target, so the swipe below cannot solve the level.
    play.Load("r . . . # R");
    EXPECT_TRUE(play.game->inputEnabled) << "the opening has ended";
    // A drawing of a single row lies on row 4 of the board, while one of several rows starts at
    // row 0.
    const glm::vec3 at = play.SoapAt(Position(0, 4))->Object().Position();
    play.board.input->Tap(at);
    play.board.input->Touch(at + glm::vec3(3, 0, 0));
    play.board.input->Release(at + glm::vec3(3, 0, 0));
    play.Settle();
    EXPECT_NE(play.SoapAt(Position(0, 4)), nullptr) << "a short touch moves nothing";

    play.Swipe(Position(0, 4), East);
    play.Settle();
    EXPECT_NE(play.SoapAt(Position(3, 4)), nullptr) << "stopped before the wall";
}

TEST(PlayTest, ASolvedLevelReportsAtOnceAndTheSoapsFlyOffBeforeTheFinishScreen) {
    PlayFixture play;
    // Three moves solve it: the red soap stops on the dust at column 1 and cleans it, then goes on
    // to its target at column 2; the blue soap crosses the secret on its way to its own target.
    play.Load("r d R . . . / b * B");
    play.Swipe(Position(0, 0), East);
    play.Settle();
    play.Swipe(Position(1, 0), East);
    play.Settle();
    // One soap on its target is not enough while the other is still away from its own.
    ASSERT_TRUE(play.game->finished.empty());
    play.Swipe(Position(0, 1), East);
    // Steps single frames, for ten seconds at most, so that the checks below see the board right
    // after the report.
    for (int i = 0; i < 600 && play.game->finished.empty(); ++i) {
        play.Run(1);
    }
    ASSERT_EQ(play.game->finished.size(), 1u);
    EXPECT_TRUE(play.game->finished[0].dust);
    EXPECT_TRUE(play.game->finished[0].secret);
    const double solved = play.game->finished[0].time;
    EXPECT_FALSE(play.playfield->CanGoBack()) << "no back or restart during the level end";

    // Runs until n soaps have flown off and gives the seconds since the level was reported. The
    // scene's clock only moves forward, so the calls must ask for rising counts.
    auto flownAt = [&](int n) {
        while (play.playfield->GetLevelEnd().Flown() < n) {
            play.Run(1);
        }
        return play.Now() - solved;
    };
    // The tolerance of 0.05 seconds is three frames.
    EXPECT_NEAR(flownAt(1), 1.1, 0.05);
    EXPECT_NEAR(flownAt(2), 1.6, 0.05);
    while (play.finish->shownAt < 0) {
        play.Run(1);
    }
    // The finish screen follows 2.5 seconds after the second and last soap, 4.1 seconds after the
    // report.
    EXPECT_NEAR(play.finish->shownAt - solved, 1.6 + 2.5, 0.05);
    EXPECT_TRUE(play.finish->secret);
    EXPECT_EQ(play.finish->dusts, 1);
    EXPECT_EQ(play.game->finished.size(), 1u) << "reported once";
}

TEST(PlayTest, AFailingMoveRestartsTheLevel) {
    PlayFixture play;
    // Nothing stands in the soap's row, so it slides off the right edge, which fails the move.
    play.Load("r . . . . . . / . . . . R");
    play.Swipe(Position(0, 0), East);
    play.Settle();
    EXPECT_EQ(play.playfield->GetRestart().Restarts(), 1);
    EXPECT_NE(play.SoapAt(Position(0, 0)), nullptr) << "rebuilt as loaded";
    EXPECT_EQ(play.playfield->Soaps().size(), 1u);
}

TEST(PlayTest, HelpIsOfferedAfterEveryFourthRestartButNotOnOwnLevels) {
    struct Case {
        Type type;
        bool bought;
        int offers;
    };
    for (const Case c : {Case{Type::Cloud, false, 2}, Case{Type::Campaign, false, 2},
                         Case{Type::Campaign, true, 0}, Case{Type::Editor, false, 0}}) {
        PlayFixture play;
        play.game->loaded.selectedChapter = 2;
        play.game->loaded.selectedLevel = 5;
        if (c.bought) {
            // Bought for the same chapter and level that Load hands to LoadCampaign, and before
            // loading, so that this case starts with its help already paid for.
            play.profile->BuyHelpWithAd(2, 5);
        }
        play.Load("r . . . R", c.type);
        std::vector<int> offersAfter;
        for (int i = 0; i < 8; ++i) {
            play.playfield->Retry(true);
            play.Settle();
            offersAfter.push_back(play.menu->offers);
        }
        EXPECT_EQ(play.menu->offers, c.offers) << "level kind " << static_cast<int>(c.type);
        if (c.offers == 2) {
            // The count after each of the eight restarts: the offers come with the fourth and the
            // eighth, not before.
            EXPECT_EQ(offersAfter, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));
        }
    }
}

// Where the arrow points: its cell and its turn about the screen axis (East 90, South 180).
std::pair<Position, int> Arrow(const HelpArrow& arrow) {
    // Adding 360 before the remainder brings negative turns into 0 to 359: -90 becomes 270, and a
    // full 360 becomes 0.
    const int turn = (static_cast<int>(std::lround(arrow.Object().LocalRotationZ())) + 360) % 360;
    return {Position::GetPosition(arrow.Object().LocalPosition()), turn};
}

TEST(PlayTest, TheHintArrowFollowsTheStoredSolutionUntilPlayLeavesIt) {
    PlayFixture play;
    ValidationData solution;
    solution.finished = true;
    // The wall on row 4 stops the soap at row 3, which is why the second step starts from (0, 3).
    // That step is only shown by the arrow and never played here.
    solution.AddStep(0, 0, 0, South);
    solution.AddStep(0, 3, 0, East);
    play.Load("r / . / . / . / # . . . R", Type::Cloud, &solution);
    const HelpArrow& arrow = *play.board.helpArrow;
    play.playfield->ShowHelp();
    ASSERT_TRUE(arrow.Object().ActiveSelf());
    EXPECT_EQ(Arrow(arrow), std::make_pair(Position(0, 0), 180));

    play.Swipe(Position(0, 0), South);
    EXPECT_FALSE(arrow.Object().ActiveSelf()) << "hidden while the soap moves";
    play.Settle();
    ASSERT_NE(play.SoapAt(Position(0, 3)), nullptr);
    ASSERT_TRUE(arrow.Object().ActiveSelf()) << "the next move once the soap rests";
    EXPECT_EQ(Arrow(arrow), std::make_pair(Position(0, 3), 90));

    play.Swipe(Position(0, 3), North);  // not the recorded move
    play.Settle();
    EXPECT_FALSE(arrow.Object().ActiveSelf()) << "no arrow once play has left the solution";
    // Leaving the solution does more than hide the arrow: the hints stop being needed and the
    // menu's help is paused, which is why ResumeHelp comes before ShowHelp below.
    EXPECT_FALSE(play.playfield->GetHints().helpNeeded);
    EXPECT_TRUE(play.menu->paused);

    // Asking again (the bar resumes its help) restarts the level and shows the first move once it
    // is uncovered.
    play.playfield->ResumeHelp();
    play.playfield->ShowHelp();
    play.Settle();
    EXPECT_NE(play.SoapAt(Position(0, 0)), nullptr);
    ASSERT_TRUE(arrow.Object().ActiveSelf());
    EXPECT_EQ(Arrow(arrow), std::make_pair(Position(0, 0), 180));
}

TEST(PlayTest, ALevelWithoutSolutionShowsNoArrowButBuysTheHelp) {
    PlayFixture play;
    play.Load("r . . . R");
    // There is no step to point at, yet the request must still be entered as bought help.
    play.playfield->ShowHelp();
    EXPECT_FALSE(play.board.helpArrow->Object().ActiveSelf());
    EXPECT_TRUE(play.playfield->GetHints().helpBought);
}

TEST(PlayTest, AMoveRecordedOnTheConsoleReplaysFromItsRecord) {
    // Held outside the block so that the record outlives the console fixture. That fixture has to
    // be gone before the next one is built, since both set the shared turn and origin of Position.
    ValidationData recorded;
    {
        PlayFixture console(true);
        console.Load("r . . . R", Type::Editor);
        console.Swipe(Position(0, 4), East);
        console.Settle();
        recorded = console.playfield->RecordingValidation();
    }
    ASSERT_EQ(recorded.steps.size(), 1u);
    EXPECT_EQ(recorded.steps[0].direction, East) << "recorded as a board direction";
    EXPECT_TRUE(recorded.finished);
    for (const bool console : {true, false}) {
        PlayFixture play(console);
        play.Load("r . . . R", Type::Cloud, &recorded);
        play.Swipe(Position(0, 4), East);
        play.Settle();
        // currentStep goes from 0 to 1 when the swipe matches the only recorded step; a move off
        // the record would leave -1. Running it on both devices shows that the record does not
        // depend on how the board is turned.
        EXPECT_EQ(play.playfield->LoadedValidation()->currentStep, 1) << (console ? "console" : "phone");
    }
}

}  // namespace
}  // namespace puzzle::test

namespace puzzle::test {
namespace {

// The piece layers number their pieces by cell: lower rows above higher ones, a soap above the
// other pieces of its cell, and the numbers follow a sliding soap.
TEST(DrawOrderTest, PiecesDrawByTheirCellAndSoapsAboveTheirCell) {
    PlayFixture play;
    // The fixture's board has no art, so the templates get a renderer here. This must come before
    // Load, because the pieces are made from the templates.
    for (auto* t : {&play.playfield->templates.soap, &play.playfield->templates.wall,
                    &play.playfield->templates.target}) {
        auto& renderer = (*t)->Add<platform::MeshRenderer>();
        (*t)->Get<animation::Fla::SymbolInstance>()->renderer = &renderer;
    }
    play.Load("# . . . / . r . # / . # R b+B");
    // Gives the sorting order of the first piece on the cell that is a soap, or is not one, as
    // asked. A cell without such a piece fails the test and yields 0.
    auto order = [&](const Position& cell, bool soap) {
        for (platform::SceneObject* o : play.playfield->Select(cell)) {
            if ((o->Get<Soap>() != nullptr) == soap) {
                return o->Get<animation::Fla::SymbolInstance>()->renderer->sortingOrder;
            }
        }
        ADD_FAILURE() << "nothing on " << cell.x << "," << cell.y;
        return 0;
    };
    EXPECT_GT(order(Position(1, 2), false), order(Position(0, 0), false)) << "the lower wall on top";
    EXPECT_GT(order(Position(1, 2), false), order(Position(1, 1), true)) << "in front of the soap above it";
    EXPECT_GT(order(Position(3, 2), true), order(Position(3, 2), false)) << "a soap above its target";
    const int before = order(Position(1, 1), true);
    play.Swipe(Position(1, 1), East);
    play.Settle();
    // The wall at column 3 stops the soap at column 2. Each column to the right lowers the number
    // by 20, so in one row the pieces further left lie on top.
    EXPECT_EQ(order(Position(2, 1), true), before - 20) << "one cell to the right";
}

}  // namespace
}  // namespace puzzle::test

namespace puzzle::test {
namespace {

// Counts the object itself and everything below it: a parent with two childless children gives 3.
int CountObjects(const platform::SceneObject& object) {
    int count = 1;
    for (const platform::SceneObject* child : object.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

int CountObjects(const platform::Scene& scene) {
    int count = 0;
    for (const platform::SceneObject* root : scene.Roots()) {
        count += CountObjects(*root);
    }
    return count;
}

TEST(PlayTest, AThousandRestartsLeaveTheNumberOfObjectsUnchanged) {
    PlayFixture play;
    // Every kind of piece, so that every pool is drawn from and given back.
    play.Load("r b . d * . T / # #r > o h H . / l L . >B . . . / . . T . . R B");
    play.Settle();
    // One restart goes ahead of the baseline, so that anything the first restart makes is already
    // counted in it.
    play.playfield->Retry(true);
    play.Settle();
    const int before = CountObjects(play.scene);
    for (int i = 0; i < 1000; ++i) {
        play.playfield->Retry(true);
        play.Settle();
    }
    EXPECT_EQ(CountObjects(play.scene), before);
    // The restart before the baseline counts too: 1001 divided by 4 is 250 offers in whole
    // numbers.
    EXPECT_EQ(play.menu->offers, 1001 / 4) << "every restart ran: help came after each fourth";
    // The red, the blue and the liquid soap, with none left over from earlier rounds.
    EXPECT_EQ(play.playfield->Soaps().size(), 3u);
}

}  // namespace
}  // namespace puzzle::test

namespace puzzle::test {
namespace {

TEST(PlayTest, ALevelWithoutDustCountsAsCleanedForThePlayerButNotForTheRecord) {
    PlayFixture play;
    play.Load("r . . . R");
    play.Swipe(Position(0, 4), East);
    // Waits up to ten seconds for the report. If none comes, the ASSERT below ends the test before
    // finished[0] is read.
    for (int i = 0; i < 600 && play.game->finished.empty(); ++i) {
        play.Run(1);
    }
    ASSERT_EQ(play.game->finished.size(), 1u);
    EXPECT_TRUE(play.game->finished[0].dust) << "nothing was left to clean";
    EXPECT_FALSE(play.playfield->RecordingValidation().allDustCleared) << "the record keeps the rule's flag";

    // Only this fixture is used from here on, as building it publishes its own game in place of
    // the first one's.
    PlayFixture dusty;
    // The soap reaches its target along row 0 and never touches the dust on row 1.
    dusty.Load("r . . . R / . . d");
    dusty.Swipe(Position(0, 0), East);
    for (int i = 0; i < 600 && dusty.game->finished.empty(); ++i) {
        dusty.Run(1);
    }
    ASSERT_EQ(dusty.game->finished.size(), 1u);
    EXPECT_FALSE(dusty.game->finished[0].dust) << "dust left on the board";
}

}  // namespace
}  // namespace puzzle::test

namespace puzzle::test {
namespace {

/// The move the arrow shows: its cell and, from its turn about the screen axis, its direction.
std::pair<Position, Direction> Hinted(const HelpArrow& arrow) {
    const auto [cell, turn] = Arrow(arrow);
    switch (turn) {
        case 90:
            return {cell, East};
        case 180:
            return {cell, South};
        case 270:
            return {cell, West};
        // North is a turn of 0; any angle not listed above ends up here as well.
        default:
            return {cell, North};
    }
}

// Plays a campaign level by the arrow alone, leaves the way once, asks again, and follows the
// arrow from the level's first move to its last.
TEST(PlayTest, TheHintLeadsThroughACampaignLevelAndRecoversAfterAWrongMove) {
    // Two soaps; a one-way tile; the teleport; a brush: each moves pieces the hint must wait for.
    for (const char* name : {"1/07.xml", "2/05.xml", "4/03.xml", "5/07.xml"}) {
        SCOPED_TRACE(name);
        const LevelDocument level = CampaignLevel(name);
        // Checked first because the steps are read through the solution on the next line.
        ASSERT_TRUE(level.solution);
        const auto& steps = level.solution->steps;
        PlayFixture play;
        play.Load(level, Type::Cloud);
        const HelpArrow& arrow = *play.board.helpArrow;
        play.playfield->ShowHelp();
        ASSERT_TRUE(arrow.Object().ActiveSelf());
        ASSERT_EQ(Hinted(arrow), std::make_pair(steps[0].position, steps[0].direction));

        // The first move as hinted, then one the record does not hold.
        play.Swipe(steps[0].position, steps[0].direction);
        play.Settle();
        // With the first move played, the arrow now shows the second step, whose soap is the one
        // to lead astray.
        const auto [cell, hinted] = Hinted(arrow);
        // NumDirections means that no direction has been chosen yet.
        Direction wrong = NumDirections;
        for (const Direction d : {East, North, West, South}) {
            const Position next = cell.Next(d);
            // Takes the first direction, in the order East, North, West, South, that is not the
            // hinted one and leads to an empty cell on the board. The empty cell matters: a soap
            // that is blocked at once would stay put and not leave the solution.
            if (d != hinted && next.IsValid() && play.playfield->Select(next).empty() &&
                wrong == NumDirections) {
                wrong = d;
            }
        }
        // Read before the wrong move, because a soap that slides off the board restarts the level
        // by itself and raises the count by one.
        const int restarts = play.playfield->GetRestart().Restarts();
        play.Swipe(cell, wrong);
        play.Settle();
        EXPECT_FALSE(arrow.Object().ActiveSelf()) << "no arrow off the way";
        EXPECT_FALSE(play.playfield->GetHints().helpNeeded);
        // Off the record, or off the board, which starts the level over with a fresh record.
        EXPECT_TRUE(play.playfield->LoadedValidation()->currentStep == -1 ||
                    play.playfield->GetRestart().Restarts() == restarts + 1);

        // Asking again starts the level over and leads from the first move to the last.
        play.playfield->ResumeHelp();
        play.playfield->ShowHelp();
        play.Settle();
        size_t led = 0;
        // The second condition keeps steps[led] in range if the level is still unsolved after its
        // last step.
        while (play.game->finished.empty() && led < steps.size()) {
            ASSERT_TRUE(arrow.Object().ActiveSelf()) << "move " << led + 1;
            ASSERT_EQ(Hinted(arrow), std::make_pair(steps[led].position, steps[led].direction))
                << "move " << led + 1;
            play.Swipe(steps[led].position, steps[led].direction);
            ++led;
            play.Settle();
        }
        // Together with the single report below, this shows that the level was solved by the last
        // step and not earlier.
        EXPECT_EQ(led, steps.size());
        ASSERT_EQ(play.game->finished.size(), 1u) << "solved by the last hinted move";
        EXPECT_TRUE(play.game->finished[0].dust);
        EXPECT_TRUE(play.game->finished[0].secret);
    }
}

}  // namespace
}  // namespace puzzle::test
