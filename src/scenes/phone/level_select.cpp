// The campaign level select: the page strip with the five chapters between a front and an end
// page, the locks, the counters and buttons that stay still over it, and its popups.
#include <string>

#include "menus/effects/secret_counter.h"
#include "menus/level_select/level_buttons.h"
#include "menus/level_select/level_select_popup.h"
#include "menus/level_select/new_level_pack_scroll.h"
#include "menus/level_select/new_level_select.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/options/options_buttons.h"
#include "platform/device/files.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "scenes/phone/phone_parts.h"
#include "shell/buttons/fullscreen_loading_popup.h"
#include "shell/services/camera_resize_script.h"

namespace scenes::phone {

namespace {

using platform::SceneObject;

constexpr int kPages = 7;  ///< the front page, five chapters, the end page
constexpr float kPageWidth = 720;
constexpr const char* kChapterKeys[] = {"moldy_matters", "x-stream", "privileged", "flushed_away",
                                        "brushworks"};

/// The campaign's documents of a chapter (0-based), read from the content.
std::vector<std::string> ReadChapter(int chapter) {
    std::vector<std::string> levels;
    const platform::Content* content = platform::Device().content;
    for (int level = 1; level <= menus::NewLevelSelect::kLevels; ++level) {
        const std::string name = "levels/" + std::to_string(chapter + 1) + "/" + (level < 10 ? "0" : "") +
                                 std::to_string(level) + ".xml";
        auto bytes = content != nullptr ? content->Read(name) : std::nullopt;
        levels.emplace_back(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
    }
    return levels;
}

menus::LevelSelectPopup& BuildPopups(PhoneParts& parts, SceneObject* screen) {
    SceneKit& kit = parts.kit;
    auto& host = kit.Add(screen, "levelSelectPopup", "levelselect_popup", kScreenCentre);
    SceneObject* hostObject = &host.Object();
    auto& popups = hostObject->Add<menus::LevelSelectPopup>();

    auto& loading = kit.Expanded(screen, "loading", "loading_popup", kScreenCentre);
    auto& wait = loading.Object().Add<shell::FullscreenLoadingPopup>();
    wait.anim =
        &kit.Add(kit.Part(&loading.Object(), "loading_card_face.xml"), "anim", "loading_anim", {0, -30});
    popups.fullscreenLoadingPopup = &wait;
    loading.Object().SetActive(false);

    auto& unlockPlayer = kit.Expanded(hostObject, "unlockChapter", "unlock_chapter_popup");
    SceneObject* unlockRoot = &unlockPlayer.Object();
    kit.OpenPart(unlockRoot, "unlock_chapter_card.xml");
    auto& unlock = unlockRoot->Add<menus::MainMenuUnlockChapterPopup>();
    unlock.popup = &popups;
    unlock.levelText = kit.PartPlayer(unlockRoot, "unlock_chapter_name.xml");
    unlock.priceText = kit.PartPlayer(unlockRoot, "unlock_chapter_price.xml");
    if (auto* spend = kit.PartButton<menus::MainMenuUnkockChapterBuyForSecretsButton>(
            unlockRoot, "button_unlock_spend.xml")) {
        spend->popup = &popups;
        unlock.mainMenuUnkockChapterBuyForSecretsButton = spend;
    }
    if (auto* close =
            kit.PartButton<menus::MainMenuUnkockChapterCloseButton>(unlockRoot, "button_close.xml")) {
        close->mainMenuUnlockChapterPopup = &unlock;
        unlock.backKey = close->Get<shell::ButtonScript>();
    }
    kit.Blocker(unlockRoot, -kScreenCentre);
    popups.unlockChapter = &unlock;
    unlockRoot->SetActive(false);

    auto& skipPlayer = kit.Expanded(hostObject, "levelSkip", "skip_level_popup");
    SceneObject* skipRoot = &skipPlayer.Object();
    kit.OpenPart(skipRoot, "skip_level_card.xml");
    auto& skip = skipRoot->Add<menus::LevelSelectSkipPopup>();
    skip.popup = &popups;
    if (auto* close = kit.PartTap(skipRoot, "button_close.xml")) {
        platform::Handle<menus::LevelSelectPopup> owner = &popups;
        close->onRelease.AddListener([owner] {
            if (owner) {
                owner->CloseAdUnlock();
            }
        });
        skip.backKey = close;
    }
    kit.Blocker(skipRoot, -kScreenCentre);
    popups.levelSkip = &skip;
    skipRoot->SetActive(false);
    hostObject->SetActive(false);
    return popups;
}

}  // namespace

void BuildLevelSelect(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "campaignLevels");
    auto& select = screen->Add<menus::NewLevelSelect>();
    select.fade = &kit.Cover(screen, kScreenCentre);
    select.gameCamera = parts.game->gameCamera;
    auto& popups = BuildPopups(parts, screen);
    popups.newLevelSelect = &select;
    if (auto* unlock = popups.unlockChapter.Get()) {
        unlock->newLevelSelect = &select;  // its closing brings the locks up to date
    }
    select.levelSelectPopup = &popups;
    parts.levelSelect = &select;
    parts.levelSelectPopup = &popups;
    parts.game->levelSelectPopup = &popups;
    parts.game->levelSelect = &select;

    // The pieces that stay still over the strip.
    auto& counter = kit.Expanded(screen, "secretsCount", "secret_counter", {84, -1072});
    auto& count = counter.Object().Add<menus::SecretCounter>();
    count.counter = kit.PartComponent<animation::Fla::TextInstance>(&counter.Object(), "secretCount");
    select.secretsCount = &count;
    auto& shop = kit.Add(screen, "secretsShop", "levelselect_secrets_bubble", {272, -1072});
    shop.Object().Add<menus::LevelSelectBubble>().levelSkip = &popups;
    auto& cloud = kit.Add(screen, "cloud", "levelselect_cloud_button", {636, -1072});
    cloud.Object().Add<menus::CampaignCloudButton>().fade = select.fade;
    auto& back = kit.Button<menus::BackToMainMenu>(screen, "button_back", {90, -80});
    back.fade = select.fade;
    select.backButton = back.Get<shell::ButtonScript>();
    auto& right = kit.Add(screen, "rightArrow", "levelselect_arrow", {650, -568});
    auto& left = kit.Add(screen, "leftArrow", "levelselect_arrow", {70, -568});
    left.Object().SetLocalScale({-1, 1, 1});

    // The strip of pages, and the scroller that drags it; the scroller comes after the level
    // buttons so that they are hit first and hand it their drags.
    auto* strip = SceneObject::Create("strip", screen);
    auto* ui = SceneObject::Create("ui", screen);
    auto& scrollPlayer = kit.Add(ui, "scroll", "hit_area_screen");
    auto& scroll = scrollPlayer.Object().Add<menus::NewLevelPackScroll>();
    scroll.layersToScroll.emplace_back(strip);
    scroll.leftArrow = &left.Object();
    scroll.rightArrow = &right.Object();
    // Pages lie one screen width apart (the camera's, after its fit to narrow screens), and a
    // page's middle is half a page right of its origin: this offset brings page n to the middle.
    const float screenWidth = 2 * shell::CameraResizeScript::OrthographicSizeFor(parts.aspect) * parts.aspect;
    scroll.offset = menus::NewLevelPackScroll::kCameraOffsetX + screenWidth;
    select.scroll = &scroll;

    for (int k = 0; k < kPages; ++k) {
        auto& page = kit.Expanded(strip, "page" + std::to_string(k), "levelselect_page_" + std::to_string(k),
                                  {k * kPageWidth, 0});
        select.chapters.emplace_back(&page.Object());
        scroll.packs.emplace_back(&page.Object());
        if (k >= 1 && k <= menus::NewLevelSelect::kChapters) {
            select.chapterAnims.emplace_back(&page);
            // The buttons, and the lock over them, draw above the page's own layers.
            auto& buttons = kit.Expanded(&page.Object(), "base/20levels.xml", "base/20levels");
            buttons.Object().SetAsFirstSibling();
            // Each button is opened now, so that its level picture gets its sorting order with the
            // rest of the screen.
            if (SceneObject* layer = kit.Part(&buttons.Object(), "Layer 1")) {
                for (SceneObject* button : layer->Children()) {
                    kit.OpenPart(layer, button->Name());
                }
            }
            select.chapterNames.emplace_back(
                kit.PartComponent<animation::Fla::TextInstance>(&page.Object(), kChapterKeys[k - 1]));
            if (k >= 2) {
                // A plain player, whose price text the level select writes into its symbol.
                auto& lock = kit.Add(&page.Object(), "chapterLock" + std::to_string(k), "chapter_lock");
                lock.Object().SetAsFirstSibling();
                auto& lockButton = lock.Object().Add<menus::LevelSelectLockButton>();
                lockButton.chapterIdx = k;
                lockButton.levelSkip = &popups;
                select.chapterLocks[k - 2] = &lock.Object();
            }
        }
    }
    SceneObject* end = select.chapters.back().Get();
    scroll.endBubbles.emplace_back(
        &kit.Add(end, "endBubble", "levelselect_end_bubble", {200, -300}).Object());
    scroll.endBubbles.emplace_back(
        &kit.Add(end, "endBubble", "levelselect_end_bubble", {520, -260}).Object());
    scroll.endDusts.emplace_back(&kit.Add(end, "endDust", "levelselect_end_dust", {560, -420}).Object());
    for (int chapter = 0; chapter < menus::NewLevelSelect::kChapters; ++chapter) {
        select.levels[chapter] = ReadChapter(chapter);
    }
    kit.Add(screen, "background", "levelselect_background");
    if (parts.resetYes != nullptr) {
        parts.resetYes->newLevelSelect = &select;
    }
    parts.game->campaignLevels = screen;
}

}  // namespace scenes::phone
