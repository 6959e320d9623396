#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../puzzle/play_fixture.h"
#include "../support/pictures.h"
#include "animation/library/fla_loader.h"
#include "host/headless/headless_host.h"
#include "puzzle/level/level_document.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/playfield.h"

namespace {

using puzzle::Position;

// The play screen from the built content, drawn through the real renderer. Without the board's art
// in the library there is nothing to look at, and the test says so.
TEST(PlayScreenTest, DrawsALevelAndASoapsMove) {
    host::HeadlessOptions options;
    if (const char* dir = std::getenv("KEL_CONTENT")) {
        options.contentDir = dir;
    }
    host::HeadlessHost host(options);
    Position::SetTurned(false);
    Position::SetOffset(puzzle::kPhoneBoardOrigin);
    // A campaign level, as the main controller has it loaded: its name shows over the board.
    auto* controller = platform::SceneObject::Create("controller");
    controller->Add<shell::PlayerProfile>();
    auto& game = controller->Add<puzzle::test::FakeGame>();
    game.loaded.CampaignLoaded(3, 11);
    shell::Game::Publish(&game);
    puzzle::PlayBoard made = puzzle::BuildPlayBoard(host.GetScene(), true);
    host.GetScene().Wire();
    if (made.loader == nullptr || !made.loader->FindSymbol("playfield_C.xml")) {
        GTEST_SKIP() << "the built content has no play screen";
    }
    constexpr const char* kLevel = R"(<tiles>
  <tile x="0" y="0" color="-1" type="ColorWall" /><tile x="1" y="0" color="-1" type="ColorWall" />
  <tile x="3" y="0" type="Dust" /><tile x="5" y="0" type="Teleport" otherX="0" otherY="6" />
  <tile x="0" y="6" /><tile x="6" y="1" color="0" type="Target" />
  <tile x="2" y="2" color="0" type="Soap" /><tile x="5" y="2" color="-1" type="ColorWall" />
  <tile x="4" y="3" type="OneWay" direction="South" /><tile x="1" y="4" type="TPaper" />
  <tile x="3" y="4" color="1" type="ColorWall" /><tile x="6" y="4" type="Hole" />
  <tile x="0" y="5" color="3" type="ColorWall" /><tile x="2" y="5" type="Hole" closed="true" />
  <tile x="5" y="5" color="1" type="Soap" /><tile x="2" y="6" type="Dust" />
  <tile x="3" y="7" type="Brush" direction="East" start="3" end="6" />
  <tile x="0" y="8" color="-1" type="ColorWall" /><tile x="1" y="8" type="OneWay" direction="East" />
  <tile x="4" y="8" color="1" type="Target" /><tile x="6" y="8" color="2" type="Soap" />
  <tile x="6" y="8" color="2" type="Target" />
</tiles>)";
    auto level = puzzle::LevelDocument::Parse(kLevel);
    ASSERT_TRUE(level) << level.error;
    made.playfield->LoadCampaign("look", &*level.document, 3, 11);
    made.playfield->Play(true);
    host.Step(120);
    ASSERT_TRUE(made.playfield->levelName);
    EXPECT_TRUE(made.playfield->levelName->Object().ActiveSelf()) << "the level's name shows";
    host::test::SavePicture(host, "play-screen");
    // A strip of the red soap's slide to the right.
    for (puzzle::Soap* soap : made.playfield->Soaps()) {
        if (soap->GetColor() == 0) {
            made.playfield->MoveSoap(*soap, puzzle::East);
        }
    }
    for (int i = 0; i < 6; ++i) {
        host.Step(4);
        host::test::SavePicture(host, "play-move-" + std::to_string(i));
    }
    // The blue soap slides off the board: the cover closes, the level is rebuilt, the cover opens.
    host.Step(120);
    for (puzzle::Soap* soap : made.playfield->Soaps()) {
        if (soap->GetColor() == 1) {
            made.playfield->MoveSoap(*soap, puzzle::East);
        }
    }
    ASSERT_TRUE(host.StepUntil([&] { return made.playfield->GetRestart().Running(); }, 240));
    ASSERT_TRUE(made.playfield->fade);
    EXPECT_TRUE(host.StepUntil([&] { return made.playfield->fade->Object().ActiveSelf(); }, 120));
    EXPECT_TRUE(host.StepUntil([&] { return made.playfield->CanGoBack(); }, 600)) << "uncovered again";
    EXPECT_EQ(made.playfield->GetRestart().Restarts(), 1);
}

}  // namespace
