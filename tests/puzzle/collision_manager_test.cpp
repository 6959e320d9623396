/*
 * Drives the collision manager with bare actors in row 0 instead of a whole board. Each actor gets
 * a Mover that sets its direction at every step; Simulate() plays one grid step, in which
 * colliding actors are stopped or dragged over several passes, and Cells() then reads where they
 * end up. The two clock tests do not call Simulate() but let scene frames or FixedUpdate() decide
 * when a step is due, and count the steps in the Mover.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {
namespace {

using Actor = CollisionManager::Actor;

/// Moves its actor in a set direction every step; holds the steps back while `drawing`.
struct Mover final : CollisionManager::ActorDelegate {
    // NumDirections means no move of its own: walls keep it, and so does a roll that moves only
    // when dragged.
    Direction direction = NumDirections;
    bool drawing = false;
    int steps = 0;
    void PreStep(Actor& a) override {
        a.direction = direction;
        ++steps;
    }
    bool IsAnimationFinished() override { return !drawing; }
};

// Keeps the log in memory so that a test can compare the exact lines and their order.
struct Lines final : platform::Log {
    std::vector<std::string> lines;
    void Write(const std::string& line) override { lines.push_back(line); }
};

class CollisionManagerTest : public ::testing::Test {
protected:
    CollisionManagerTest() : scene(services, 1) {
        services.log = &log;
        manager = &platform::SceneObject::Create("board")->Add<CollisionManager>();
    }

    /// An actor on (x, 0): weight 2 moving `d`, or -1 for a fixed piece.
    Actor& Add(const char* name, int x, int weight, Direction d = NumDirections, bool asSoap = false) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        if (asSoap) {
            object->Add<Soap>();
        }
        auto actor = manager->CreateActor(*object);
        // Both positions start on the same cell, so the actor begins at rest.
        actor->position = actor->nextPosition = Position(x, 0);
        actor->weight = weight;
        // The actor holds a plain pointer to its Mover, so each Mover is allocated on its own:
        // growing the vector must not move it.
        movers.emplace_back(std::make_unique<Mover>());
        movers.back()->direction = d;
        actor->actorDelegate = movers.back().get();
        // The caller gets a plain reference. This second owner keeps the actor alive even after
        // the manager lets go of it, as on Reset() or DestroyActor().
        held.push_back(actor);
        return *actor;
    }
    // The result follows the manager's actor order, which the tests expect to be the order of the
    // Add() calls. The y is left out because everything stands in row 0.
    std::vector<int> Cells() const {
        std::vector<int> xs;
        for (const auto& a : manager->Actors()) {
            xs.push_back(a->nextPosition.x);
        }
        return xs;
    }

    // Members are built in this order, so the log and the services exist before the scene that is
    // constructed from them.
    Lines log;
    platform::Services services;
    platform::Scene scene;
    CollisionManager* manager = nullptr;
    std::vector<std::unique_ptr<Mover>> movers;
    std::vector<std::shared_ptr<Actor>> held;
};

TEST_F(CollisionManagerTest, AFixedPieceStopsAMoverInTheCellBeforeIt) {
    Add("soap", 0, 2, East);
    Add("wall", 1, -1);
    manager->debugLogEnabled = true;
    // Pass 1 finds the soap heading for the wall's cell and puts it back on x = 0; pass 2 finds
    // nothing more to solve, and the step ends.
    manager->Simulate();
    EXPECT_EQ(Cells(), (std::vector<int>{0, 1}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Simulation start",
                             "Step simulation 1",
                             "[soap] (0,0) by [East] (1,0)",
                             "Collision by bActor.position == aActor.nextPosition soap wall",
                             "Collision: [soap(0,0)] + [wall(1,0)]",
                             "Collision response [wall(1,0)] is not dynamic [soap(0,0)] stops",
                             "Step simulation 2",
                             "Result",
                             "[soap] (0,0) => (0,0)",
                             "[wall] (1,0) => (1,0)",
                         }));
}

// The two would swap cells 2 and 3 without ever aiming at the same one, so comparing next
// positions alone would miss this meeting.
TEST_F(CollisionManagerTest, EqualPiecesMeetingHeadOnBothStop) {
    Add("a", 2, 2, East);
    Add("b", 3, 2, West);
    manager->Simulate();
    EXPECT_EQ(Cells(), (std::vector<int>{2, 3}));
}

TEST_F(CollisionManagerTest, OfTwoSoapsSlidingIntoOneCellTheLastMovedGoesOn) {
    for (bool redLast : {false, true}) {
        // Empties the manager, so that the second round's Cells() lists only its own two soaps.
        manager->Reset();
        Actor& red = Add("red", 2, 2, East, true);
        Actor& blue = Add("blue", 4, 2, West, true);
        // Both soaps aim for x = 3, and the later interaction wins: with red at 2 and blue at 1,
        // red moves to 3 and blue stays on 4.
        red.pieceObject->Get<Soap>()->lastPlayerInteraction = redLast ? 2.0f : 1.0f;
        blue.pieceObject->Get<Soap>()->lastPlayerInteraction = redLast ? 1.0f : 2.0f;
        manager->Simulate();
        EXPECT_EQ(Cells(), (redLast ? std::vector<int>{3, 4} : std::vector<int>{2, 3}));
    }
}

TEST_F(CollisionManagerTest, PiecesThatAreNotSoapsBothStopAtACellTheyShare) {
    Add("a", 2, 2, East);
    Add("b", 4, 2, West);
    manager->Simulate();
    EXPECT_EQ(Cells(), (std::vector<int>{2, 4}));
}

TEST_F(CollisionManagerTest, AHeavierPieceDragsALighterOneUntilAWallStopsBoth) {
    Add("soap", 0, 2, East);
    Add("roll", 1, 1);
    manager->Simulate();
    EXPECT_EQ(Cells(), (std::vector<int>{1, 2})) << "the roll is dragged along";
    // Soap and roll now stand on 1 and 2. The roll would be dragged to 3, where the wall is, so
    // neither moves.
    Add("wall", 3, -1);
    manager->Simulate();
    EXPECT_EQ(Cells(), (std::vector<int>{1, 2, 3})) << "the roll stops at the wall, and the soap behind it";
}

TEST_F(CollisionManagerTest, FollowersStopOneBehindTheOther) {
    Add("back", 0, 2, East);
    Add("front", 1, 2, East);
    Add("wall", 4, -1);
    // Two steps bring the pair from 0 and 1 to 2 and 3, right before the wall; the third step must
    // change nothing.
    manager->Simulate();
    manager->Simulate();
    EXPECT_EQ(Cells(), (std::vector<int>{2, 3, 4}));
    manager->Simulate();
    EXPECT_EQ(Cells(), (std::vector<int>{2, 3, 4}));
}

TEST_F(CollisionManagerTest, AStepEndsAfterTenPasses) {
    // Each pass stops one more of a train running into a wall; the last two are never stopped.
    for (int x = 0; x < 12; ++x) {
        Add("car", x, 2, East);
    }
    Add("wall", 12, -1);
    manager->Simulate();
    // Ten passes stop the cars from x = 11 down to x = 2. The cars from 0 and 1 still advance to 1
    // and 2, so cell 2 appears twice.
    EXPECT_EQ(Cells(), (std::vector<int>{1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(CollisionManagerTest, StepsWaitForTheDrawnMoveAndAreNotMadeUp) {
    scene.SetFixedDeltaTime(1.0f / 60.0f);  // a fifth of a step each
    Add("soap", 0, 2, East);
    Mover& mover = *movers.back();
    scene.Wire();
    scene.RunFrame(1.0f / 60.0f);
    for (int i = 0; i < 5; ++i) {
        scene.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(mover.steps, 1) << "the clock entered step 1";
    mover.drawing = true;
    // Twenty frames are four steps' worth of clock, all of them held back by the drawing piece.
    for (int i = 0; i < 20; ++i) {
        scene.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(mover.steps, 1) << "no step while a piece still draws its move";
    mover.drawing = false;
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(mover.steps, 2) << "exactly one step, however many were skipped";
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(mover.steps, 2);
}

TEST_F(CollisionManagerTest, TheClockStillStepsAfterDaysOfPlay) {
    scene.SetFixedDeltaTime(1.0f / 60.0f);
    Add("soap", 0, 2, East);
    Mover& mover = *movers.back();
    scene.Wire();
    scene.RunFrame(1.0f / 60.0f);
    // Five days of fixed steps, past the point where a float clock no longer grows by a fifth.
    constexpr int64_t kFixedSteps = 60LL * 60 * 60 * 24 * 5;
    for (int64_t i = 0; i < kFixedSteps; ++i) {
        manager->FixedUpdate();
    }
    const int steps = mover.steps;
    EXPECT_NEAR(manager->GetTime(), kFixedSteps / 5.0, 1.0);
    for (int i = 0; i < 5; ++i) {
        // Five fifths cross one whole step wherever the count starts, so the check needs only the
        // difference.
        manager->FixedUpdate();
    }
    EXPECT_EQ(mover.steps, steps + 1) << "five fixed steps still make one grid step";
}

TEST_F(CollisionManagerTest, AnActorDestroyedDuringAStepGoesWhenItEnds) {
    struct Destroyer final : CollisionManager::ActorDelegate {
        CollisionManager* manager = nullptr;
        Actor* victim = nullptr;
        // Runs while the manager is still busy with the step, and asks it to drop an actor other
        // than the one being handled.
        void PostStep(Actor&) override { manager->DestroyActor(*victim); }
    } destroyer;
    Actor& a = Add("a", 0, 2, East);
    Actor& b = Add("b", 5, -1);
    destroyer.manager = manager;
    destroyer.victim = &b;
    // Replaces the Mover that Add() set, so nothing directs this actor any more; it is there only
    // to trigger the call.
    a.actorDelegate = &destroyer;
    manager->Simulate();
    EXPECT_EQ(manager->Actors().size(), 1u);
}

}  // namespace
}  // namespace puzzle
