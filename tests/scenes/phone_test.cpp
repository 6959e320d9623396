#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/kelvarin.h"
#include "host/headless/headless_host.h"
#include "platform/render/camera.h"
#include "scenes/phone/phone_scene.h"
#include "shell/profile/player_profile.h"

namespace {

// The phone edition's whole scene from the built content on the headless host, stepped at 60
// frames a second, with taps at stage points.
struct Phone {
    explicit Phone(int width = 750, int height = 1334) : host(Options(width, height)) {
        host.device.systemLanguage = "English";
        error = scenes::BuildPhone(host.GetScene(), host.Launch());
        host.GetScene().Wire();
        game = host.GetScene().FindObject("Kelvarin")->Get<app::Kelvarin>();
    }
    static host::HeadlessOptions Options(int width, int height) {
        host::HeadlessOptions options;
        options.launch.screenWidth = width;
        options.launch.screenHeight = height;
        return options;
    }
    void Run(float seconds) { host.Step(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60); }
    /// Taps the stage point (x right, y down from the top edge at minus the height).
    void Tap(glm::vec2 stage) {
        const glm::vec3 world{stage.x / 10, -stage.y / 10, 0};
        host.input.Tap(host.NextFrame(), glm::vec2(game->gameCamera->WorldToScreenPoint(world)));
        Run(0.1f);
    }
    void Save(const std::string& name) {
        if (const char* folder = std::getenv("KEL_PICTURES")) {
            EXPECT_TRUE(host.SavePng(std::string(folder) + "/" + name + ".png")) << host.RendererError();
        }
    }
    bool Shows(const platform::Handle<platform::SceneObject>& root) const {
        return root && root->ActiveSelf();
    }

    host::HeadlessHost host;
    std::string error;
    app::Kelvarin* game = nullptr;
};

TEST(PhoneScene, StartsOnTheMainMenu) {
    Phone phone;
    ASSERT_EQ(phone.error, "");
    phone.Run(2);
    EXPECT_TRUE(phone.Shows(phone.game->mainMenu));
    phone.Save("phone-main-menu");
}

TEST(PhoneScene, ShowsEveryScreenOfTheCampaign) {
    Phone phone;
    ASSERT_EQ(phone.error, "");
    phone.Run(1);
    phone.game->GetProfile()->SetIntroPlayed();
    phone.game->ShowCampaignLevels();
    phone.Run(2);
    EXPECT_TRUE(phone.Shows(phone.game->campaignLevels));
    phone.Save("phone-level-select");
    EXPECT_TRUE(phone.game->ShowCampaignLevel(0, 0));
    phone.Run(4);
    EXPECT_TRUE(phone.Shows(phone.game->playfield));
    phone.Save("phone-level-1-1");
    phone.game->ShowIntro(false);
    phone.Run(1.5f);
    phone.Save("phone-intro");
}

TEST(PhoneScene, CentresTheChapterPageOnEveryScreenShape) {
    for (auto [width, height] : {std::pair{750, 1334}, {768, 1024}, {1080, 2340}}) {
        Phone phone(width, height);
        ASSERT_EQ(phone.error, "");
        phone.Run(1);
        phone.game->GetProfile()->SetIntroPlayed();
        phone.game->ShowCampaignLevels();
        phone.Run(1);
        // The first chapter's page origin lies on the screen root's origin, its middle under the
        // camera.
        EXPECT_NEAR(phone.host.GetScene().FindObject("page1")->Position().x, 0, 0.01)
            << width << "x" << height;
    }
}

}  // namespace
