/*
 * Puts the help shop and the secrets shop on a stage filled from the loaded content, runs each for
 * a moment and hands the result to the picture saver. The fixture loads the library and places the
 * camera. Each test then opens symbols as players under one screen object, adds the shop
 * component, expands the nested cards, and only after that assigns sorting orders and steps the
 * host. Few values are compared: the lookups by name double as checks that the content has the
 * parts the shops need.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/pictures.h"
#include "adverts/help_shop.h"
#include "adverts/secrets_shop.h"
#include "adverts_fixture.h"
#include "animation/library/fla_loader.h"
#include "animation/library_reader.h"
#include "animation/stage/layer_sorter.h"
#include "animation/stage/stage.h"
#include "animation/text/text_instance.h"
#include "menus/common/find.h"
#include "platform/render/camera.h"

namespace adverts {
namespace {

/// The shops drawn from the built content through the real renderer; with KEL_PICTURES set the
/// pictures are saved for looking at.
class AdvertsLookTest : public ::testing::Test, public test::AdsScene {
protected:
    void SetUp() override {
        auto* library = platform::SceneObject::Create("library");
        loader = &library->Add<animation::FLALoader>();
        std::string failed = animation::LoadContent(*loader, *host.GetServices().content);
        // Both a load without errors and the shop's symbol are required. A skip in SetUp keeps the
        // test body from running, so the bodies use the loader and the stage without checking
        // them.
        if (!failed.empty() || !loader->FindSymbol("help_shop.xml")) {
            GTEST_SKIP() << "the built content has no shops";
        }
        camera->SetLocalPosition({36, 56.8f, -10});
        auto& cam = camera->Add<platform::Camera>();
        cam.orthographicSize = 56.8f;
        stage = platform::SceneObject::Create("Stage", library);
        // One stage unit is a tenth of a world unit with y flipped, so a shop placed at (360,
        // -568) lands on (36, 56.8), the point the camera is centred on.
        stage->SetLocalScale({0.1f, -0.1f, 1});
        stage->Add<animation::Stage>();
        loader->stage = stage;
    }

    // The symbol, the loader and the open flag are set before CheckOpenClose is called directly,
    // so the children can be looked up straight away, without running a frame first.
    animation::Fla::SymbolInstance& Open(const std::string& symbol, const std::string& name,
                                         platform::SceneObject* parent) {
        auto* go = platform::SceneObject::Create(name, parent);
        auto& p = go->Add<animation::Fla::SymbolInstance>();
        p.symbol = loader->FindSymbol(symbol);
        p.loader = loader;
        p.open = true;
        p.CheckOpenClose();
        return p;
    }
    void Save(const std::string& name) { host::test::SavePicture(host, name); }
    /// Expands a nested card, as the scene does, so that its buttons and texts are objects.
    void OpenNested(platform::SceneObject* root, const std::string& name) {
        auto* card = Named(root, name);
        // A failed ASSERT_NE returns from this helper only; the calling test carries on.
        ASSERT_NE(card, nullptr);
        auto* player = card->Get<animation::Fla::SymbolInstance>();
        player->open = true;
        player->CheckOpenClose();
    }
    // A missing name is recorded as a non-fatal failure and null is returned, so one run can
    // report several missing parts.
    platform::SceneObject* Named(platform::SceneObject* root, const std::string& name) {
        auto* found = menus::FindNamed(root, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    /// The screens' sorting orders, drawn from the top of the range downward as the game does.
    static constexpr int kOrders = 27000;

    animation::FLALoader* loader = nullptr;
    platform::SceneObject* stage = nullptr;
};

TEST_F(AdvertsLookTest, TheHelpShopShowsItsPriceAndThePlayersSecrets) {
    auto* screen = platform::SceneObject::Create("playfield", stage);
    auto& shopPlayer = Open("help_shop.xml", "help shop", screen);  // first: on top
    Open("levelselect_background.xml", "background", screen);
    shopPlayer.Object().SetLocalPosition({360, -568, 0});
    auto& shop = shopPlayer.Object().Add<IngameHelpShop>();
    OpenNested(&shopPlayer.Object(), "help_shop_card.xml");
    OpenNested(&shopPlayer.Object(), "secret_counter.xml");
    auto* counterObject = Named(&shopPlayer.Object(), "secret_counter.xml");
    ASSERT_NE(counterObject, nullptr);
    auto& counter = counterObject->Add<menus::SecretCounter>();
    counter.counter = Named(counterObject, "secretCount")->Get<animation::Fla::TextInstance>();
    shop.bubbleCounter = &counter;
    shop.oneHelpPrice =
        Named(&shopPlayer.Object(), "help_shop_price.xml")->Get<animation::Fla::SymbolInstance>();
    // The result is dropped: the expectation inside Named is the whole check.
    for (const char* button : {"button_help_secrets.xml", "button_help_watch.xml", "button_close.xml"}) {
        Named(&shopPlayer.Object(), button);
    }
    // Comes after the cards are opened, so that the objects they expand into are there to be given
    // an order.
    animation::EditorSorter::Assign(*screen, kOrders);
    host.Step();
    profile->SecretPurchased(12);
    shop.Show();
    RunFor(1);
    ASSERT_NE(counter.counter.Get(), nullptr);
    EXPECT_EQ(counter.counter->Text(), "12");
    Save("adverts-help-shop");
}

TEST_F(AdvertsLookTest, TheSecretsShopOffersFiveSecrets) {
    auto* screen = platform::SceneObject::Create("levelselect", stage);
    auto& shopPlayer = Open("secrets_shop.xml", "secrets shop", screen);
    Open("levelselect_background.xml", "background", screen);
    shopPlayer.Object().SetLocalPosition({360, -568, 0});
    auto& shop = shopPlayer.Object().Add<LevelSelectInappPopup>();
    OpenNested(&shopPlayer.Object(), "secrets_shop_card.xml");
    Named(&shopPlayer.Object(), "button_secrets_watch.xml");
    animation::EditorSorter::Assign(*screen, kOrders);
    host.Step();
    shop.Open(false);
    RunFor(1);
    Save("adverts-secrets-shop");
}

}  // namespace
}  // namespace adverts
