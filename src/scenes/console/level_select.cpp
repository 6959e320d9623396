// The campaign level select on the wide screen: a strip of the five chapters, each a bathroom
// floor with twenty level buttons in five columns, walked with the controller; the locks, the
// page dots, the counter and the hints stay still over it; and its popups.
#include <string>

#include "console/campaign/campaign_popups.h"
#include "console/campaign/switch_level_select.h"
#include "menus/effects/secret_counter.h"
#include "menus/level_select/level_buttons.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/options/options_buttons.h"
#include "platform/device/files.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "scenes/console/console_parts.h"
#include "scenes/console/focus_mark.h"

namespace scenes::console {

namespace {

using platform::SceneObject;

constexpr float kPageWidth = 1280;
// Each key names the text part looked up on the page of the same index, so the order must follow
// the chapters and there must be one key for each of `kChapters`.
constexpr const char* kChapterKeys[] = {"moldy_matters", "x-stream", "privileged", "flushed_away",
                                        "brushworks"};
/// The still pieces over the strip.
constexpr glm::vec2 kCounterAt{96, -662};
constexpr glm::vec2 kDotsAt{640, -86};
constexpr glm::vec2 kRightArrowAt{1236, -350};
constexpr glm::vec2 kLeftArrowAt{44, -350};
constexpr float kArrowScale = 0.8f;

/// The campaign's documents of a chapter (0-based), read from the content.
std::vector<std::string> ReadChapter(int chapter) {
    // The result has one entry for each level whatever happens: a document that can't be read, or
    // a device without content, leaves an empty string, so level n stays at index n - 1.
    std::vector<std::string> levels;
    const platform::Content* content = platform::Device().content;
    for (int level = 1; level <= menus::NewLevelSelect::kLevels; ++level) {
        // Folders and files count from 1, with the level padded to two digits: chapter 0, level 7
        // reads "levels/1/07.xml" and level 12 reads "levels/1/12.xml".
        const std::string name = "levels/" + std::to_string(chapter + 1) + "/" + (level < 10 ? "0" : "") +
                                 std::to_string(level) + ".xml";
        auto bytes = content != nullptr ? content->Read(name) : std::nullopt;
        levels.emplace_back(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
    }
    return levels;
}

::console::SwitchLevelSelectPopup& BuildPopups(ConsoleParts& parts, SceneObject* screen) {
    SceneKit& kit = parts.kit;
    auto& host = kit.Add(screen, "levelSelectPopup", "console_levelselect_popup", kScreenCentre);
    SceneObject* hostObject = &host.Object();
    auto& popups = hostObject->Add<::console::SwitchLevelSelectPopup>();

    // The not-enough-secrets card lies over the chapter offer.
    auto& cardPlayer = kit.Expanded(hostObject, "notEnoughSecrets", "console_not_enough_popup");
    SceneObject* cardRoot = &cardPlayer.Object();
    kit.OpenPart(cardRoot, "console_not_enough_card.xml");
    auto& notEnough = cardRoot->Add<::console::SwitchNotEnoughSecretsPopup>();
    notEnough.levelSelectPopup = &popups;
    // Without its OK part the card is still built, but `okButton` stays unset.
    if (SceneObject* ok = kit.Part(cardRoot, "console_button_ok.xml")) {
        auto& okButton = ok->Add<::console::SwitchNotEnoughSecretsPopupOkButton>();
        okButton.switchNotEnoughSecretsPopup = &notEnough;
        notEnough.okButton = &okButton;
    }
    popups.switchNotEnoughSecretsPopup = &notEnough;
    cardRoot->SetActive(false);

    // Made after the other card, and so behind it, since earlier siblings lie in front.
    auto& unlockPlayer = kit.Expanded(hostObject, "unlockChapter", "console_unlock_chapter_popup");
    SceneObject* unlockRoot = &unlockPlayer.Object();
    kit.OpenPart(unlockRoot, "unlock_chapter_card.xml");
    auto& unlock = unlockRoot->Add<::console::SwitchMainMenuUnlockChapterPopup>();
    unlock.popup = &popups;
    unlock.levelText = kit.PartPlayer(unlockRoot, "unlock_chapter_name.xml");
    unlock.priceText = kit.PartPlayer(unlockRoot, "unlock_chapter_price.xml");
    // The controller holds the whole card: A spends, B closes; the touch buttons stay for the mouse.
    unlockRoot->Add<::console::SwitchMainMenuUnlockChapterPopupControlScript>();
    if (auto* spend = kit.PartButton<::console::SwitchMainMenuUnkockChapterBuyForSecretsButton>(
            unlockRoot, "button_unlock_spend.xml")) {
        spend->popup = &popups;
        unlock.mainMenuUnkockChapterBuyForSecretsButton = spend;
    }
    if (auto* close = kit.PartButton<::console::SwitchMainMenuUnkockChapterCloseButton>(unlockRoot,
                                                                                        "button_close.xml")) {
        close->mainMenuUnlockChapterPopup = &unlock;
    }
    popups.unlockChapter = &unlock;
    unlockRoot->SetActive(false);
    // Both cards and their host start inactive, so showing a card takes activating the host as
    // well as the card itself.
    hostObject->SetActive(false);
    return popups;
}

}  // namespace

// Siblings made earlier lie in front, so the order of creation here is the drawing order: popups,
// still pieces, strip, scroll area, and the water last. Moving a block changes what covers what.
void BuildLevelSelect(ConsoleParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "campaignLevels");
    auto& select = screen->Add<::console::SwitchLevelSelect>();
    select.fade = &kit.Cover(screen, kScreenCentre);
    // Read once here, so the game must already have its camera when this runs.
    select.gameCamera = parts.game->gameCamera;
    auto& popups = BuildPopups(parts, screen);
    popups.newLevelSelect = &select;
    // The chapter offer looks at the locks again as it closes, which hands the focus back.
    if (auto* offer = popups.unlockChapter.Get()) {
        offer->newLevelSelect = &select;
    }
    select.levelSelectPopup = &popups;
    parts.game->levelSelectPopup = &popups;
    parts.game->levelSelect = &select;

    // The pieces that stay still over the strip.
    auto& counter = kit.Expanded(screen, "secretsCount", "secret_counter", kCounterAt);
    auto& count = counter.Object().Add<menus::SecretCounter>();
    count.counter = kit.PartComponent<animation::Fla::TextInstance>(&counter.Object(), "secretCount");
    select.secretsCount = &count;
    kit.Add(screen, "hints", "console_hints_levels");
    auto& dots = kit.Expanded(screen, "dots", "console_levelselect_dots", kDotsAt);
    for (int k = 0; k < menus::NewLevelSelect::kChapters; ++k) {
        // Copies of a symbol on one layer are numbered from the second one on: dot 0 is
        // "console_page_dot.xml", dot 1 ends in "_0" and dot 4 in "_3".
        const std::string dot =
            k == 0 ? "console_page_dot.xml" : "console_page_dot.xml_" + std::to_string(k - 1);
        select.pageIndicators.emplace_back(kit.PartPlayer(&dots.Object(), dot));
    }
    auto& right = kit.Add(screen, "rightArrow", "levelselect_arrow", kRightArrowAt);
    right.Object().SetLocalScale({kArrowScale, kArrowScale, 1});
    auto& left = kit.Add(screen, "leftArrow", "levelselect_arrow", kLeftArrowAt);
    // The same arrow symbol serves both sides; the negative x scale mirrors it to point left.
    left.Object().SetLocalScale({-kArrowScale, kArrowScale, 1});
    // A back button for the mouse; the controller's B does the same on every level.
    auto& back = kit.Button<menus::BackToMainMenu>(screen, "button_back", {1210, -662});
    back.fade = select.fade;
    select.backButton = ScriptOf(&back);

    auto* strip = SceneObject::Create("strip", screen);
    // Comes after the strip, so the screen-wide hit area lies behind the level buttons and they
    // are found first by the hit test.
    auto* ui = SceneObject::Create("ui", screen);
    auto& scrollPlayer = kit.Add(ui, "scroll", "hit_area_screen");
    auto& scroll = scrollPlayer.Object().Add<::console::SwitchLevelPackScroll>();
    // Only the strip is scrolled; whatever must stay still has to be a child of the screen and not
    // of the strip.
    scroll.layersToScroll.emplace_back(strip);
    scroll.leftArrow = &left.Object();
    scroll.rightArrow = &right.Object();
    // Page n - 1 holds chapter n: the offset brings chapter n's page to the middle.
    scroll.offset = menus::NewLevelPackScroll::kCameraOffsetX;
    select.scroll = &scroll;

    for (int k = 0; k < menus::NewLevelSelect::kChapters; ++k) {
        // Pages stand side by side, one screen width apart: page 0 at x = 0, page 1 at 1280, page
        // 4 at 5120. Their symbols are numbered from 1.
        auto& page = kit.Expanded(strip, "page" + std::to_string(k),
                                  "console_levelselect_page_" + std::to_string(k + 1), {k * kPageWidth, 0});
        // `chapters`, `packs` and `chapterAnims` are filled in the same round, as `chapterNames`
        // is below, so one index means the same chapter in each of them.
        select.chapters.emplace_back(&page.Object());
        scroll.packs.emplace_back(&page.Object());
        select.chapterAnims.emplace_back(&page);
        auto& buttons =
            kit.Expanded(&page.Object(), ::console::SwitchLevelSelect::kPageSymbol, "base/20levels_sw");
        // Brings the level buttons in front of the page's own layers; the lock made below then
        // goes in front of them.
        buttons.Object().SetAsFirstSibling();
        if (SceneObject* layer = kit.Part(&buttons.Object(), "Layer 1")) {
            for (SceneObject* button : layer->Children()) {
                kit.OpenPart(layer, button->Name());
            }
        }
        select.chapterNames.emplace_back(
            kit.PartComponent<animation::Fla::TextInstance>(&page.Object(), kChapterKeys[k]));
        // The first chapter has no lock. Page k = 1 gets "chapterLock2" with `chapterIdx` 2, kept
        // in `chapterLocks[0]`: the index on the button counts chapters from 1, while the array
        // starts at the second chapter.
        if (k >= 1) {
            auto& lock =
                kit.Expanded(&page.Object(), "chapterLock" + std::to_string(k + 1), "console_chapter_lock");
            // In front of the level buttons, so while the lock is active it is the lock that a
            // press finds first.
            lock.Object().SetAsFirstSibling();
            auto& lockButton = lock.Object().Add<::console::SwitchLevelSelectLockButton>();
            lockButton.chapterIdx = k + 1;
            lockButton.levelSkip = &popups;
            lockButton.switchLevelSelect = &select;
            select.chapterLocks[k - 1] = &lock.Object();
        }
    }
    // The documents of all chapters are read now, while the screen is built, so `levels[0][6]` is
    // chapter 1, level 7.
    for (int chapter = 0; chapter < menus::NewLevelSelect::kChapters; ++chapter) {
        select.levels[chapter] = ReadChapter(chapter);
    }
    auto& water = kit.Add(screen, "background", "levelselect_background", {-60, 400});
    water.Object().SetLocalScale({1.9f, 1.9f, 1});
    // `BuildMainMenu` fills in `resetYes`, so it has to run before this for the reset answer to
    // know the level select; otherwise the link is skipped.
    if (parts.resetYes != nullptr) {
        parts.resetYes->newLevelSelect = &select;
    }
    parts.game->campaignLevels = screen;
}

}  // namespace scenes::console
