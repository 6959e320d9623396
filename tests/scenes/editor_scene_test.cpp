#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "editor/store/editor_save.h"
#include "phone_fixture.h"
#include "platform/image/png.h"
#include "platform/render/camera.h"
#include "puzzle/faces/piece_presenters.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/target.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"
#include "shell/services/screenshot_utility.h"

namespace scenes::test {
namespace {

/// How far below a piece the finger holds it, in stage units (a little less than half a cell).
constexpr float kLift = 40;
/// How far a pale piece's middle stands apart from the bare floor's colour.
constexpr int kPieceOnFloor = 30;
/// How far a pixel of the picture may stray from the screen's: they are drawn at other scales.
constexpr int kNearColour = 24;

/// A stall a player would see on opening a screen, in ms; the sanitizers' builds run far slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(NDEBUG)
constexpr long long kStallMs = 2000;
#else
constexpr long long kStallMs = 250;
#endif

/// A world point of the phone's stage (x to the right, y down from the top at -1136).
glm::vec3 Stage(float x, float y) {
    return {x * 0.1f, -y * 0.1f, 0.0f};
}

std::optional<platform::Image> Decoded(const std::optional<std::vector<uint8_t>>& bytes) {
    if (!bytes) {
        return std::nullopt;
    }
    platform::PngDecodeResult decoded = platform::DecodePng(*bytes);
    return decoded.Ok() ? std::optional(decoded.image) : std::nullopt;
}

glm::ivec3 At(const platform::Image& image, glm::ivec2 p) {
    const uint8_t* c = &image.rgba[(size_t(p.y) * image.width + p.x) * 4];
    return {c[0], c[1], c[2]};
}

std::string Text(glm::ivec3 c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

/// The middle of a board cell, as a world point, lifted by stage units toward the bottom.
glm::vec3 Cell(puzzle::Position cell, float lift = 0) {
    return Stage(95.85f + puzzle::kCellSize * float(cell.x), -919 + puzzle::kCellSize * float(cell.y) + lift);
}

/// From the main menu through the tutorial's pages to a new level's empty editor.
bool OpenNewLevel(Phone& phone) {
    if (!phone.Error().empty()) {
        return false;
    }
    phone.Run(2);
    bool shown = phone.Tap("button_editor");
    phone.Run(3);
    shown = shown && phone.Tap("tutorialBubble");
    phone.Run(1.5f);
    shown = shown && phone.Tap("button_new_level");
    phone.Run(3);
    for (int page = 0; page < 6; ++page) {
        shown = shown && phone.Tap("tutorialBubble");
        phone.Run(1.2f);
    }
    return shown && phone.Shows(phone.Game().editor);
}

/// A piece dragged up from its shelf item onto a cell; it floats half a cell above the finger.
bool DragIn(Phone& phone, const std::string& item, puzzle::Position cell) {
    platform::SceneObject* found = phone.Find(item);
    if (found == nullptr) {
        return false;
    }
    phone.Drag(found->Position() * glm::vec3(1, 1, 0), Cell(cell, kLift));
    return true;
}

/// Where a world point lies in a picture that a camera drew, rows from the top.
glm::ivec2 InPicture(const platform::Camera& camera, const platform::Image& picture, glm::vec3 world) {
    const glm::vec3 at = camera.Object().Position();
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * float(picture.width) / float(picture.height);
    return {int((world.x - at.x + halfWidth) / (2 * halfWidth) * float(picture.width)),
            int((at.y + halfHeight - world.y) / (2 * halfHeight) * float(picture.height))};
}

// The picture is taken while the play screen's cover still opens, a few frames into the test
// play; it must show the board as the player then sees it: every piece, no cover.
TEST(EditorPicture, TheLevelsPictureShowsThePiecesAsTheScreenDoesWithoutTheCover) {
    Phone phone;
    ASSERT_TRUE(OpenNewLevel(phone));
    ASSERT_TRUE(DragIn(phone, "editor_item_soap", {1, 4}));
    ASSERT_TRUE(phone.Tap("button_test_play"));
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield));

    const std::string name = "EditorLevels000000.xml_invalid.png";
    std::optional<platform::Image> picture = Decoded(phone.Host().files.Read(name));
    ASSERT_TRUE(picture) << "no picture " << name;

    const platform::Image screen = phone.Host().Picture();
    ASSERT_GT(screen.width, 0);

    puzzle::Playfield* play = phone.Game().playfield->Get<puzzle::PlayScreenLink>()->playfield.Get();
    ASSERT_EQ(play->Soaps().size(), 1u);
    ASSERT_EQ(play->Targets().size(), 1u);
    const glm::vec3 soap = play->Soaps()[0]->Object().Position();
    const glm::vec3 target = play->Targets()[0]->Object().Position();
    const glm::vec3 floor = Cell({1, 6});
    const platform::Camera& camera = *phone.Game().Get<shell::ScreenshotUtility>()->screenshotCamerea;
    const platform::Camera& main = *phone.Game().gameCamera;
    for (const auto& [what, world] :
         {std::pair{"the soap", soap}, {"its target", target}, {"the floor", floor}}) {
        const glm::vec2 onScreen = main.WorldToScreenPoint(world);
        const glm::ivec3 seen = At(screen, {int(onScreen.x), screen.height - 1 - int(onScreen.y)});
        const glm::ivec3 kept = At(*picture, InPicture(camera, *picture, world));
        const glm::ivec3 apart = glm::abs(seen - kept);
        EXPECT_LE(std::max({apart.r, apart.g, apart.b}), kNearColour)
            << what << ": the screen shows " << Text(seen) << ", the picture " << Text(kept);
    }
}

// A tap turns a new brush from its row to a column; the brush shows the picture of a column's
// brush, and the ghost at its track's end shows as a pale brush on the floor.
TEST(EditorPieces, ABrushTurnedByATapShowsItsColumnPictureAndItsGhost) {
    Phone phone;
    ASSERT_TRUE(OpenNewLevel(phone));
    ASSERT_TRUE(DragIn(phone, "editor_item_brush", {1, 2}));
    phone.TapWorld(Cell({1, 2}));
    phone.Run(1);
    puzzle::Playfield* board = phone.Game().editor->Get<puzzle::PlayScreenLink>()->playfield.Get();
    ASSERT_EQ(board->Brushes().size(), 2u);
    const platform::Image screen = phone.Host().Picture();
    const platform::Camera& main = *phone.Game().gameCamera;
    auto seen = [&](glm::vec3 world) {
        const glm::vec2 p = main.WorldToScreenPoint(world);
        return At(screen, {int(p.x), screen.height - 1 - int(p.y)});
    };
    for (const puzzle::Brush* brush : board->Brushes()) {
        EXPECT_EQ(brush->direction, puzzle::North);
        EXPECT_EQ(brush->Object().Get<animation::Fla::SymbolInstance>()->FirstFrame(), 3.0f)
            << "the brush lying across a column";
        if (brush->isGhost) {
            // Two cells along the row, the same shade of floor without a piece.
            const glm::vec3 at = brush->Object().Position();
            const glm::ivec3 apart =
                glm::abs(seen(at) - seen(at + glm::vec3(2 * puzzle::kCellSize * 0.1f, 0, 0)));
            EXPECT_GT(std::max({apart.r, apart.g, apart.b}), kPieceOnFloor) << "the ghost is not drawn";
        }
    }
}

/// Whether anything under the object is on screen.
bool Showing(const platform::SceneObject* object) {
    if (object == nullptr) {
        return false;
    }
    for (const platform::SceneObject* child : object->Children()) {
        if (child->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

// The badge of a level that carries its solution and the found secret's display hang under the
// board's own player, whose redraws turn on what it holds. The editor board never shows the
// badge (it would stand between the name and the play button), and the test play of a level that
// is not proven yet shows neither, however often the screens redraw.
TEST(EditorBadge, NeitherTheEditorNorTheTestPlayOfAnUnprovenLevelShowsTheSolutionBadge) {
    Phone phone;
    ASSERT_TRUE(OpenNewLevel(phone));
    puzzle::Playfield* board = phone.Game().editor->Get<puzzle::PlayScreenLink>()->playfield.Get();
    ASSERT_TRUE(DragIn(phone, "editor_item_soap", {1, 4}));
    phone.Run(1);
    EXPECT_FALSE(Showing(board->Object().Find("hint indicator"))) << "the editor shows the badge";

    ASSERT_TRUE(phone.Tap("button_test_play"));
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield));
    puzzle::Playfield* play = phone.Game().playfield->Get<puzzle::PlayScreenLink>()->playfield.Get();
    ASSERT_NE(play->hint.Get(), nullptr);
    EXPECT_FALSE(play->hint->Object().ActiveInHierarchy()) << "a level without a solution shows the badge";
    EXPECT_FALSE(play->secretDisplay->Object().ActiveInHierarchy()) << "a secret nobody found shows";
}

// The own-levels list of the real screen, its rows drawn from their art, opens 200 levels
// without a stall (the scrolling to both ends is the list's own test).
TEST(EditorList, TwoHundredOwnLevelsOpenWithoutAStall) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    phone.Run(2);
    auto* levels = phone.Game().Get<editor::EditorSave>();
    ASSERT_NE(levels, nullptr);
    for (int i = 0; i < 200; ++i) {
        const std::string file = "EditorLevels" + std::to_string(100000 + i) + ".xml";
        phone.Game().GetLoadedLevelData().EditorLoaded(file, "");
        levels->RenameLevel(file, "level " + std::to_string(i));
    }
    const auto started = std::chrono::steady_clock::now();
    phone.Game().ShowEditorLevels();
    phone.Run(1.0f / 60);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    std::printf("200 own levels on the list's screen in %lld ms\n", static_cast<long long>(ms));
    EXPECT_EQ(phone.Game().levelList->LevelCount(), 200);
    EXPECT_LT(ms, kStallMs);
}

}  // namespace
}  // namespace scenes::test
