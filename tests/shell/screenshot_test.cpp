/*
 * Exercises capturing, validating and sharing a level's picture, plus the store screenshot tool,
 * on the headless host. The fixture puts a red board under a blue cover, so the colour of one
 * centre pixel tells what was drawn. TakeScreenshot only requests a capture; stepping frames
 * completes it, and the result is read back from the host's files. Tests that draw are skipped
 * when the host has no renderer, while the copying, sharing and share screen tests run without
 * one. Picture names come from the level loaded at the start of SetUp.
 */
#include "shell/services/screenshot_utility.h"

#include <gtest/gtest.h>

#include "animation/fade/fade_script.h"
#include "animation/text/text_instance.h"
#include "platform/image/png.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "shell/buttons/button_script.h"
#include "shell/services/screenshot_script.h"
#include "shell_game.h"

namespace shell::test {
namespace {

constexpr platform::Color kBoard{1, 0, 0, 1};
constexpr platform::Color kCover{0, 0, 1, 1};

/// A quad over [x0, x1) x [y0, y1) of its object, in one colour.
platform::MeshRenderer& AddQuad(platform::SceneObject* parent, const std::string& name, glm::vec2 min,
                                glm::vec2 max, platform::Color color, int order) {
    auto* object = platform::SceneObject::Create(name, parent);
    auto mesh = std::make_shared<platform::Mesh>();
    // Corners run from the minimum corner round the rectangle, and the texture coordinates below
    // follow the same order. The triangles 0-1-2 and 0-2-3 share the diagonal from corner 0 to
    // corner 2, so together they cover the whole quad.
    mesh->SetVertices({{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors({color, color, color, color});
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}, 0);
    object->Add<platform::MeshFilter>().mesh = mesh;
    auto& renderer = object->Add<platform::MeshRenderer>();
    // A single white texel leaves the vertex colour unchanged when the sprite is drawn, which is
    // why the tests can expect exact values such as 255, 0, 0 for the board.
    platform::Image white{1, 1, {255, 255, 255, 255}, true};
    renderer.SetMaterial(std::make_shared<platform::Material>(
        "white", platform::Shader::Sprite, std::make_shared<platform::Texture>("white", std::move(white))));
    renderer.sortingOrder = order;
    return renderer;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Later names build on this file name: the unvalidated picture is "EditorLevels000001.xml"
        // plus "_invalid.png", the validated one the same name plus ".png".
        game.game->loaded.EditorLoaded("EditorLevels000001.xml", "bath");
        shots = &game.controller->Add<ScreenshotUtility>();
        auto* cameraObject = platform::SceneObject::Create("screenshot camera");
        auto& camera = cameraObject->Add<platform::Camera>();
        camera.orthographicSize = 56.8f;
        // The camera starts inactive, and the first test checks that it is inactive again after a
        // capture.
        cameraObject->SetActive(false);
        shots->screenshotCamerea = &camera;
        shots->screenshotTexture = {60, 90};

        // The play screen, away from everything else, with its cover up.
        playfield = platform::SceneObject::Create("playfield");
        // TakeScreenshot has to follow this offset: the camera is expected at x 1036, which is
        // 1000 plus 36. A camera placed without regard to the play screen would miss the board,
        // which spans x 980 to 1100.
        playfield->SetLocalPosition({1000, 0, 0});
        AddQuad(playfield, "board", {-20, -20}, {100, 140}, kBoard, 0);
        cover = platform::SceneObject::Create("fade", playfield);
        cover->Add<animation::FadeScript>();
        // Same rectangle as the board but order 10 against 0, so a cover left visible would turn
        // the centre pixel blue.
        coverQuad = &AddQuad(cover, "cover", {-20, -20}, {100, 140}, kCover, 10);
        game.Start();
    }
    /// The picture's pixel at its centre, if there is a picture.
    std::optional<platform::Image> Picture(const std::string& name) {
        // A missing file and one that does not decode as PNG both give nullopt, so callers assert
        // on the result before they read it. Otherwise the whole decoded image comes back, and
        // Centre picks the pixel.
        auto bytes = game.host.files.Read(name);
        if (!bytes) {
            return std::nullopt;
        }
        platform::PngDecodeResult decoded = platform::DecodePng(*bytes);
        return decoded.Ok() ? std::optional(decoded.image) : std::nullopt;
    }
    static glm::ivec4 Centre(const platform::Image& image) {
        // Four bytes per pixel, row after row. For the 60 by 90 picture the index is (45 * 60 +
        // 30) * 4 = 10920.
        const uint8_t* p = &image.rgba[(size_t(image.height / 2) * image.width + image.width / 2) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Declared first and so destroyed last. The raw pointers below point into its scene and hold
    // no ownership.
    ShellGame game;
    ScreenshotUtility* shots = nullptr;
    platform::SceneObject* playfield = nullptr;
    platform::SceneObject* cover = nullptr;
    platform::MeshRenderer* coverQuad = nullptr;
};

TEST_F(ScreenshotTest, TheThirdPassCapturesThePlayScreenWithoutItsCover) {
    if (game.host.Renderer() == nullptr) {
        GTEST_SKIP() << game.host.RendererError();
    }
    const std::string name = "EditorLevels000001.xml_invalid.png";
    EXPECT_EQ(ScreenshotUtility::InvalidScreenshotName(), name);
    shots->TakeScreenshot(*playfield);
    EXPECT_EQ(shots->screenshotCamerea->Object().Position(), glm::vec3(1036, 56.95f, 0));
    // Two frames must leave no file and the third must write it, so this pins the exact delay.
    // Stepping three at once would also accept a picture taken too early.
    game.Step(2);
    EXPECT_FALSE(game.host.files.Exists(name));
    game.Step();
    std::optional<platform::Image> picture = Picture(name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 60);
    EXPECT_EQ(picture->height, 90);
    EXPECT_EQ(Centre(*picture), glm::ivec4(255, 0, 0, 255)) << "the board, not the cover over it";
    // The cover is hidden for the capture only. If its renderer stayed disabled, the player would
    // see the bare board afterwards.
    EXPECT_TRUE(coverQuad->Enabled()) << "the cover is back for the screen";
    EXPECT_FALSE(shots->screenshotCamerea->Object().ActiveSelf());
    EXPECT_EQ(shots->takeScreenshotInNextFrames, 0);
}

TEST_F(ScreenshotTest, TwoTestPlaysLeaveOnePictureTheNewer) {
    if (game.host.Renderer() == nullptr) {
        GTEST_SKIP() << game.host.RendererError();
    }
    shots->TakeScreenshot(*playfield);
    game.Step(3);
    const auto first = game.host.files.Read(ScreenshotUtility::InvalidScreenshotName());
    ASSERT_TRUE(first);
    // The red board is switched off and a green one takes its place, so a green centre proves that
    // the second capture replaced the content of the first file.
    playfield->Find("board")->SetActive(false);
    AddQuad(playfield, "board 2", {-20, -20}, {100, 140}, {0, 1, 0, 1}, 0);
    shots->TakeScreenshot(*playfield);
    game.Step(3);
    std::optional<platform::Image> picture = Picture(ScreenshotUtility::InvalidScreenshotName());
    ASSERT_TRUE(picture);
    EXPECT_EQ(Centre(*picture), glm::ivec4(0, 255, 0, 255));
    size_t pictures = 0;
    for (const auto& [file, bytes] : game.host.files.Contents()) {
        // The comparison adds 1 for each file with ".png" in its name. A second capture saved
        // under another name would raise the total to 2.
        pictures += file.find(".png") != std::string::npos;
    }
    EXPECT_EQ(pictures, 1u);
}

TEST_F(ScreenshotTest, ValidatingCopiesThePictureOrWritesNothingWithoutOne) {
    // Nothing has been captured yet, so there is no source to copy and no target may appear, not
    // even an empty one.
    shots->ValidateScreenshot();
    EXPECT_FALSE(game.host.files.Exists("EditorLevels000001.xml.png"));
    // Plain text stands in for a picture, which shows that validating copies the bytes without
    // decoding them. That is also why no renderer is needed here.
    game.host.files.Put("EditorLevels000001.xml_invalid.png", "picture 1");
    shots->ValidateScreenshot();
    EXPECT_EQ(game.host.files.Text("EditorLevels000001.xml.png"), "picture 1");
    game.host.files.Put("EditorLevels000001.xml_invalid.png", "picture 2");
    shots->ValidateScreenshot();
    EXPECT_EQ(game.host.files.Text("EditorLevels000001.xml.png"), "picture 2") << "replaced";
}

TEST_F(ScreenshotTest, SharingSendsTheLinkWithTheValidatedPicture) {
    game.game->shareString = "kelvarin://levels.example.com?abc";
    // No picture is stored in this test, so the share carries the path of the validated picture
    // whether or not the file exists.
    ShareLoadedLevel();
    ASSERT_EQ(game.host.phone.shares.size(), 1u);
    EXPECT_EQ(game.host.phone.shares[0].text, "kelvarin://levels.example.com?abc");
    EXPECT_EQ(game.host.phone.shares[0].imagePath, "/memory/data/EditorLevels000001.xml.png");
    EXPECT_EQ(ScreenshotUtility::ScreenshotPath(), "/memory/data/EditorLevels000001.xml.png");
    EXPECT_EQ(ScreenshotUtility::TmpScreenshotName(), "EditorLevels000001.xml.png.tmp");
}

TEST_F(ScreenshotTest, TheShareScreenShowsTheLevelsNameAndTakesTheBackKey) {
    auto& levels = game.controller->Add<FakeOwnLevels>();
    levels.names["EditorLevels000001.xml"] = "Bubble bath";
    // The share screen finds the level's name through the controller's own levels, looked up by
    // the loaded file name, so both must be in place before Show.
    game.game->editorSave = &levels;
    auto* screen = platform::SceneObject::Create("share screen");
    auto& share = screen->Add<ShareScreen>();
    share.levelNameText = platform::SceneObject::Create("name", screen);
    auto& text = share.levelNameText->Add<animation::Fla::TextInstance>();
    share.backButton = &platform::SceneObject::Create("back", screen)->Add<ButtonScript>();
    screen->SetActive(false);
    game.Step();
    share.Show();
    EXPECT_TRUE(screen->ActiveSelf());
    EXPECT_EQ(text.Text(), "BUBBLE BATH") << "texts are drawn in upper case";
    EXPECT_EQ(game.game->GetBackButton(), share.backButton.Get());
}

TEST_F(ScreenshotTest, TheStoreToolSavesThreeTimeStampedPictures) {
    if (game.host.Renderer() == nullptr) {
        GTEST_SKIP() << game.host.RendererError();
    }
    RenderTarget target{shots->screenshotCamerea, 30, 40};
    // The same spot that TakeScreenshot picks for this play screen, set by hand because the store
    // tool is called directly with a render target.
    shots->screenshotCamerea->Object().SetPosition({1036, 56.95f, 0});
    const std::string name = ScreenshotScript::SaveScreenshot(target, "3_7_2024_6_05_09_PM", "X");
    // The name is the time stamp, an underscore, the given suffix and ".png".
    EXPECT_EQ(name, "3_7_2024_6_05_09_PM_X.png");
    EXPECT_TRUE(game.host.files.Exists(name));
    EXPECT_TRUE(game.host.log.Contains("Saving screenshot to /memory/data/3_7_2024_6_05_09_PM_X.png"));
    const std::string stamp = ScreenshotScript::TimeStamp(std::chrono::system_clock::now());
    // The stamp becomes part of a file name, so it may hold no path separators, colons or spaces.
    EXPECT_EQ(stamp.find_first_of("/\\: "), std::string::npos);
}

}  // namespace
}  // namespace shell::test
