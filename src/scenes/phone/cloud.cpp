// The online levels: the browser with its rows and cards, the online result on the play screen's
// after-level host, and the server client, the history and the level download on the main
// controller's object.
#include "animation/text/text_instance.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "online/browser/cloud_play.h"
#include "online/finish/cloud_finish_screen.h"
#include "platform/scene/scene.h"
#include "scenes/kit/online_kit.h"
#include "scenes/phone/phone_parts.h"

namespace scenes::phone {

namespace {

using platform::SceneObject;

// The browser's layout, in stage units (see content/symbols/online/online.yaml).
constexpr glm::vec2 kBackAt{100, -1050};
constexpr glm::vec2 kRandomAt{620, -1050};
/// The top of the first row: under the title.
constexpr glm::vec2 kFirstRowAt{0, -940};
constexpr glm::vec2 kRowTitleAt{360, 58};
/// The first card's centre in its row; the cards stand `kCardSpacing` world units apart.
constexpr glm::vec2 kFirstCardAt{195, 380};
constexpr float kCardSpacing = 30;
constexpr float kWorldPerStage = 0.1f;
constexpr glm::vec2 kThumbnailAt{0, 6};
constexpr float kThumbnailScale = 0.9f;
constexpr float kCardLoadingScale = 0.6f;
constexpr glm::vec2 kLoadingAt{360, -560};
constexpr glm::vec2 kEmptyAt{360, -600};
/// The list's gesture area: the screen under the title.
constexpr float kListAreaHeight = 940.0f / 1136.0f;

/// One card, the template the rows copy: its children stand topmost first.
online::CloudLevelElement& BuildCard(SceneKit& kit, SceneObject* cards, online::CloudScroll& list,
                                     animation::FadeScript& fade, shell::PlayScreen* playfield) {
    auto& own = kit.Add(cards, "card", "cloud_card", kFirstCardAt);
    SceneObject* card = &own.Object();
    auto& element = card->Add<online::CloudLevelElement>();
    auto& texts = kit.Expanded(card, "texts", "cloud_card_texts");
    element.mapNameTexts = {kit.Part(&texts.Object(), "cloud_card_name")};
    element.creatorNameText = kit.Part(&texts.Object(), "cloud_card_creator");
    element.nPlaysTexts = {kit.Part(&texts.Object(), "cloud_card_plays")};
    element.nLikesTexts = {kit.Part(&texts.Object(), "cloud_card_likes")};
    auto& loading = kit.Add(card, "loading", "loading_anim", kThumbnailAt);
    loading.Object().SetLocalScale({kCardLoadingScale, kCardLoadingScale, 1});
    element.loadingDots = &loading;
    kit.LevelPicture(card, "board", kThumbnailAt, kThumbnailScale);
    kit.Add(card, "tray", "cloud_card_tray", kThumbnailAt);
    element.background = &kit.Add(card, "background", "cloud_card_color");
    kit.Add(card, "stand", "cloud_card_stand");
    element.cloudFade = &fade;
    element.playfield = playfield;
    element.parentInput = &list;
    return element;
}

/// The online result: a view of the play screen's after-level host, with Like and Meh.
void BuildCloudResult(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    std::optional<AfterLevelHost> host = FindAfterLevelHost(kit, parts.game->playfield.Get());
    if (!host) {
        return;
    }
    shell::PlayScreen* link = host->play;
    menus::GameFinishScreen* finish = host->finish;
    SceneObject* views = host->views;
    auto& player = kit.Expanded(views, "cloudResult", "cloud_result", kScreenCentre);
    SceneObject* root = &player.Object();
    kit.OpenPart(root, "cloud_result_card.xml");
    auto& result = root->Add<online::CloudFinishScreen>();
    result.levelNameText = kit.PartComponent<animation::Fla::TextInstance>(root, "cloudLevelName");
    finish->cloudLevelName = kit.PartComponent<animation::Fla::TextInstance>(root, "cloudLevelName");
    if (auto* like = kit.PartButton<online::LikeLevelButton>(root, "button_like.xml")) {
        like->fade = link->GetFade();
        finish->levelLikeButton = &like->Object();
    }
    if (auto* meh = kit.PartButton<online::CloudFinishMehButton>(root, "button_meh.xml")) {
        meh->fade = link->GetFade();
        finish->levelMehButton = &meh->Object();
        result.backButton = meh->Get<shell::ButtonScript>();
    }
    finish->cloudFinishScreen = &result;
    root->SetActive(false);
}

}  // namespace

void BuildCloud(PhoneParts& parts, const platform::LaunchOptions& options) {
    SceneKit& kit = parts.kit;
    SceneObject* play = parts.game->playfield.Get();
    shell::PlayScreen* playfield = play != nullptr ? play->Get<shell::PlayScreen>() : nullptr;
    online::ServerRequestsLink& requests = AddOnlineServices(*parts.controllerObject, options, playfield);

    // Topmost first: the buttons and the title over the list, the list over the water.
    SceneObject* screen = AddScreen(parts, "cloud");
    auto& browser = screen->Add<online::CloudPlay>();
    animation::FadeScript& fade = kit.Cover(screen, kScreenCentre);
    browser.fade = &fade;
    auto& back = kit.Button<menus::BackToMainMenu>(screen, "button_back", kBackAt);
    back.fade = &fade;
    back.requests = &requests;
    browser.backButton = back.Get<shell::ButtonScript>();
    kit.Button<online::CloudRandomLevelButton>(screen, "button_random", kRandomAt).fade = &fade;
    kit.Expanded(screen, "header", "cloud_header");
    browser.emptyText = &kit.Expanded(screen, "empty", "cloud_empty", kEmptyAt).Object();
    browser.loadingDots = &kit.Add(screen, "loading", "loading_anim", kLoadingAt);

    SceneObject* levels = SceneObject::Create("levels", screen);
    auto& listPlayer = kit.Add(screen, "list", "hit_area_screen");
    listPlayer.Object().SetLocalScale({1, kListAreaHeight, 1});
    auto& list = listPlayer.Object().Add<online::CloudScroll>();
    list.levels = levels;
    browser.scroll = &list;

    SceneObject* row = SceneObject::Create("row", levels);
    row->SetLocalPosition({kFirstRowAt, 0});
    auto& segment = row->Add<online::CloudSegment>();
    auto& strip = row->Add<online::CloudSegmentScroll>();
    segment.scroll = &strip;
    auto& title = kit.Expanded(row, "title", "cloud_row_title", kRowTitleAt);
    segment.segmentNames = {kit.Part(&title.Object(), "cloud_segment_name")};
    SceneObject* cards = SceneObject::Create("cards", row);
    strip.levels = cards;
    segment.elemReference = &BuildCard(kit, cards, list, fade, playfield);
    segment.elemSize = kCardSpacing;
    // The strip rests with its first card where the row starts, and stops once its last card
    // has come there.
    strip.offset = 0.5f * kCardSpacing - kFirstCardAt.x * kWorldPerStage;
    browser.segmentReference = row;

    kit.Add(screen, "background", "levelselect_background").Play(true);
    parts.game->cloud = screen;

    BuildCloudResult(parts);
}

}  // namespace scenes::phone
