/*
 * Builds a playable board around a fake game, menu and finish screen and drives it frame by frame,
 * as a player would. A test loads a level, swipes from a cell and settles, then reads the board or
 * what the fakes recorded. The board's turn and origin are statics of Position, shared by the
 * whole process, so the constructor sets both for its own kind of board before building it.
 */
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "puzzle/pieces/soap.h"
#include "puzzle/play/swipe_input.h"

namespace puzzle::test {

PlayFixture::PlayFixture(bool console) : scene(services, 7) {
    scene.SetFixedDeltaTime(kFrame);
    Position::SetTurned(console);
    Position::SetOffset(console ? kConsoleBoardOrigin : kPhoneBoardOrigin);
    auto* controller = platform::SceneObject::Create("controller");
    profile = &controller->Add<shell::PlayerProfile>();
    game = &controller->Add<FakeGame>();
    shell::Game::Publish(game);
    menu = &platform::SceneObject::Create("menu")->Add<FakeMenu>();
    finish = &platform::SceneObject::Create("finish")->Add<FakeFinish>();
    board = BuildPlayBoard(scene, false);
    playfield = board.playfield;
    playfield->ingameMenu = menu;
    playfield->gameFinishScreen = finish;
    scene.Wire();
    Run(1);
}

PlayFixture::~PlayFixture() {
    Position::SetTurned(false);
    Position::SetOffset(kPhoneBoardOrigin);
}

void PlayFixture::Load(std::string_view drawing, shell::LoadedLevelData::MapType type,
                       const ValidationData* solution) {
    LevelDocument level = Draw(drawing).level;
    if (solution != nullptr) {
        level.solution = *solution;
    }
    Load(level, type);
}

void PlayFixture::Load(const LevelDocument& level, shell::LoadedLevelData::MapType type) {
    game->loaded.mapType = type;
    game->loaded.levelID = type == shell::LoadedLevelData::MapType::Cloud ? "cloud-1" : "";
    if (type == shell::LoadedLevelData::MapType::Editor) {
        playfield->LoadEditor("level", &level, "", 5);
    } else if (type == shell::LoadedLevelData::MapType::Campaign) {
        playfield->LoadCampaign("level", &level, game->loaded.selectedChapter, game->loaded.selectedLevel);
    } else {
        playfield->LoadFromCloud("level", &level, "cloud-1", 0);
    }
    playfield->Play(type != shell::LoadedLevelData::MapType::Editor);
    // 60 frames are one second of scene time, enough for an opening that no tutorial card holds
    // back.
    Run(60);
}

void PlayFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.RunFrame(kFrame);
    }
}

void PlayFixture::Settle() {
    // A busy pass runs one frame, so 3600 of them make a minute. Running out of passes raises no
    // failure; the caller's own checks have to notice.
    for (int i = 0; i < 3600; ++i) {
        Run(1);
        const bool busy = !playfield->CanMove() || playfield->GetRestart().Running() ||
                          playfield->GetLevelEnd().Running() || playfield->IsOpening();
        if (!busy) {
            Run(30);  // a whole step at rest
            // Asked again because a restart or level end can begin shortly after the pieces stop;
            // the loop then goes on waiting.
            if (playfield->CanMove() && !playfield->GetRestart().Running() &&
                !playfield->GetLevelEnd().Running()) {
                return;
            }
        }
    }
}

Soap* PlayFixture::SoapAt(const Position& cell) const {
    for (Soap* soap : playfield->Soaps()) {
        if (soap->actor && soap->actor->position == cell) {
            return soap;
        }
    }
    return nullptr;
}

void PlayFixture::Swipe(const Position& cell, Direction boardDirection) {
    Soap* soap = SoapAt(cell);
    // ASSERT returns from Swipe only: the test is marked failed but continues after the call.
    ASSERT_NE(soap, nullptr) << "no soap on " << cell.x << "," << cell.y;
    const glm::vec3 at = soap->Object().Position();
    const Direction screen = Position::Turned() ? TurnForConsole(boardDirection) : boardDirection;
    // A world unit a step of the finger, which is up for North.
    static const glm::vec3 kWay[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    // The finger goes down, then travels 2 and 8 units, with a frame after each so that input sees
    // them one by one. No frame follows the release; callers run the move themselves.
    board.input->Tap(at);
    Run(1);
    board.input->Touch(at + 2.0f * kWay[screen]);
    Run(1);
    board.input->Touch(at + 8.0f * kWay[screen]);
    Run(1);
    board.input->Release(at + 8.0f * kWay[screen]);
}

std::string CampaignLevelText(const std::string& name) {
    std::ifstream in(std::string(KEL_LEVELS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LevelDocument CampaignLevel(const std::string& name) {
    auto parsed = LevelDocument::Parse(CampaignLevelText(name), true);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(parsed) << name << ": " << parsed.error;
    return parsed ? *parsed.document : LevelDocument{};
}

}  // namespace puzzle::test
