// The adverts: the advertising manager on the main camera's object, the help shop and the
// secrets shop over the after-level host, the secrets shop over the level select's popups, and
// the skip-a-level panel's watch button.
#include "adverts/ad_object.h"
#include "adverts/help_shop.h"
#include "adverts/secrets_shop.h"
#include "menus/common/find.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/level_select/level_select_popup.h"
#include "menus/level_select/new_level_select.h"
#include "puzzle/play/play_screen_link.h"
#include "scenes/kit/settings.h"
#include "scenes/phone/phone_parts.h"

namespace scenes::phone {

namespace {

using platform::SceneObject;

/// Where the middle of the screen lies for a child of `parent`, a descendant of the screen root:
/// the hosts of the shops sit at different places on their screens.
glm::vec2 ScreenCentreUnder(SceneObject* parent, SceneObject* screen) {
    // Adds up the local positions from `parent` up to, but not including, the screen. A parent at
    // (10, -20) inside a layer at (5, 0) gives (15, -20), which is then taken off the screen's
    // centre. Only positions count: a scaled or turned ancestor would put the result off.
    glm::vec2 offset{0, 0};
    for (SceneObject* at = parent; at != nullptr && at != screen; at = at->Parent()) {
        offset += glm::vec2(at->LocalPosition());
    }
    return kScreenCentre - offset;
}

/// The secrets shop, expanded under its host, first among the host's children so that it lies
/// over them.
adverts::LevelSelectInappPopup& BuildSecretsShop(SceneKit& kit, SceneObject* parent, SceneObject* screen,
                                                 menus::GameFinishScreen* finish,
                                                 menus::LevelSelectPopup* popups) {
    auto& player = kit.Expanded(parent, "inapp", "secrets_shop", ScreenCentreUnder(parent, screen));
    SceneObject* root = &player.Object();
    root->SetAsFirstSibling();
    // The card is a nested player, so it has to be opened before the buttons inside it can be
    // looked up below.
    kit.OpenPart(root, "secrets_shop_card.xml");
    auto& shop = root->Add<adverts::LevelSelectInappPopup>();
    // The two callers each pass one host and null for the other: the play screen gives `finish`,
    // the level select gives `popups`. The buttons get the same pair.
    shop.gameFinishScreen = finish;
    shop.popup = popups;
    if (auto* watch = kit.PartButton<adverts::InappShopWatchVideoButton>(root, "button_secrets_watch.xml")) {
        watch->gameFinishScreen = finish;
        watch->levelSelectPopup = popups;
    }
    if (auto* close = kit.PartButton<adverts::InappPopupCloseInappButton>(root, "button_close.xml")) {
        close->gameFinishScreen = finish;
        close->levelSelectPopup = popups;
    }
    // The root stands at the screen's centre, so stepping back by that centre puts the blocker's
    // corner on the screen's top left. It is added after the card to lie beneath the buttons.
    kit.Blocker(root, -kScreenCentre);
    root->SetActive(false);
    return shop;
}

void BuildPlayShops(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = menus::FindNamed(parts.stage, "playfield");
    auto* link = screen != nullptr ? screen->Get<puzzle::PlayScreenLink>() : nullptr;
    SceneObject* hostObject = screen != nullptr ? menus::FindNamed(screen, "finish") : nullptr;
    auto* finish = hostObject != nullptr ? hostObject->Get<menus::GameFinishScreen>() : nullptr;
    SceneObject* views = hostObject != nullptr ? menus::FindNamed(hostObject, "Layer 1") : nullptr;
    // Checked together before anything is built, so a missing host leaves no half-made shop
    // behind. The playfield itself is not part of this check and may be null further down.
    if (link == nullptr || finish == nullptr || views == nullptr) {
        kit.Fail("the play screen has no after-level host for the shops");
        return;
    }
    puzzle::Playfield* playfield = link->playfield.Get();

    // The help shop first, then the secrets shop before it: the secrets shop opens over it.
    auto& player = kit.Expanded(views, "helpShop", "help_shop", ScreenCentreUnder(views, screen));
    SceneObject* root = &player.Object();
    root->SetAsFirstSibling();
    kit.OpenPart(root, "help_shop_card.xml");
    auto& shop = root->Add<adverts::IngameHelpShop>();
    shop.gameFinishScreen = finish;
    // The counter is a nested player too: its text can be found only after opening. If the part is
    // missing, the fault is recorded and the shop's `bubbleCounter` is left as it was.
    if (auto* counterPlayer = kit.OpenPart(root, "secret_counter.xml")) {
        auto& counter = counterPlayer->Object().Add<menus::SecretCounter>();
        counter.counter =
            kit.PartComponent<animation::Fla::TextInstance>(&counterPlayer->Object(), "secretCount");
        shop.bubbleCounter = &counter;
    }
    shop.oneHelpPrice = kit.OpenPart(root, "help_shop_price.xml");
    if (auto* buy = kit.PartButton<adverts::HelpShopBuyForSecretsButton>(root, "button_help_secrets.xml")) {
        buy->playfield = playfield;
        buy->gameFinishScreen = finish;
    }
    if (auto* watch = kit.PartButton<adverts::HelpShopWatchVideoButton>(root, "button_help_watch.xml")) {
        watch->playfield = playfield;
        watch->gameFinishScreen = finish;
    }
    if (auto* close = kit.PartButton<adverts::HelpShopCloseButton>(root, "button_close.xml")) {
        close->gameFinishScreen = finish;
        // PartButton puts a ButtonScript on the part before the close behaviour, so this lookup
        // finds one.
        shop.backButton = close->Get<shell::ButtonScript>();
    }
    if (playfield != nullptr) {
        shop.playfieldBackButton = playfield->backButton;
    }
    kit.Blocker(root, -kScreenCentre);
    // Hidden only after its parts are found and wired; the shop starts closed.
    root->SetActive(false);
    // The link runs both ways: the shop and its buttons point to the finish screen, and the finish
    // screen points back to the shop. These are plain addresses of components on scene objects, so
    // they hold only while those objects live.
    finish->ingameHelpShop = &shop;

    finish->inapp = &BuildSecretsShop(kit, views, screen, finish, nullptr);
}

void BuildLevelSelectShops(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    menus::LevelSelectPopup* popups = parts.levelSelectPopup;
    // Both the popups and their skip panel must exist before this runs, as the shop hangs on the
    // first and the watch button on the second.
    if (popups == nullptr || !popups->levelSkip) {
        kit.Fail("the level select has no popups for the shops");
        return;
    }
    // The popups' parent serves as the screen, so the centre is corrected by the popups object's
    // own position alone.
    SceneObject* screen = popups->Object().Parent();
    popups->inapp = &BuildSecretsShop(kit, &popups->Object(), screen, nullptr, popups);

    SceneObject* skipRoot = &popups->levelSkip->Object();
    if (auto* watch =
            kit.PartButton<adverts::LevelSelectWatchAdWatchButton>(skipRoot, "button_watch_ad.xml")) {
        watch->levelSelectPopup = popups;
        // The level select is optional here: without it the button is still built, but its fade is
        // not set.
        if (parts.levelSelect != nullptr) {
            watch->fade = parts.levelSelect->fade;
        }
        // What the popups keep is the second component, added to the same object as the watch
        // button, not the button behaviour itself.
        popups->levelSelectWatchAdWatchButton = &watch->Object().Add<adverts::LevelSelectWatchAdLevel>();
    }
}

}  // namespace

void BuildAdverts(PhoneParts& parts) {
    auto& adverts = parts.cameraObject->Add<adverts::AdObject>();
    // The text is read once and searched again for each key. A key that is absent or empty leaves
    // the manager's built-in value in place.
    const std::string settings = SettingsText();
    ApplySetting(settings, "topBannerUnitId", adverts.topBannerUnitId);
    ApplySetting(settings, "bottomBannerUnitId", adverts.bottomBannerUnitId);
    ApplySetting(settings, "interstitialUnitId", adverts.interstitialUnitId);
    ApplySetting(settings, "engineGameId", adverts.engineGameId);
    ApplySetting(settings, "bannerNetAppId", adverts.bannerNetAppId);
    ApplySetting(settings, "popNetAppId", adverts.popNetAppId);
    ApplySetting(settings, "popNetAppSignature", adverts.popNetAppSignature);
    ApplySetting(settings, "clipNetAppId", adverts.clipNetAppId);
    std::string clipNetIds;
    ApplySetting(settings, "clipNetIds", clipNetIds);
    // The list replaces the built-in one as a whole, and only when the counts agree. With three
    // built-in entries, "a,b" is ignored rather than filling the first two, and so is a missing
    // setting, which splits into no items.
    if (std::vector<std::string> ids = SplitSetting(clipNetIds);
        ids.size() == adverts.clipNetIdsSetting.size()) {
        adverts.clipNetIdsSetting = std::move(ids);
    }
    // The two builders do not depend on each other: if the first returns early with a fault, the
    // second still runs, and the kit keeps the earlier reason.
    BuildPlayShops(parts);
    BuildLevelSelectShops(parts);
}

}  // namespace scenes::phone
