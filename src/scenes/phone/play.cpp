// The play screen: the board with its cover and swipe input, the button bar, the tutorial card,
// and the after-level host with the result, the chapter and campaign endings and the prompts.
#include <string>

#include "animation/stage/layer_sorter.h"
#include "menus/finish/campaign_finish_screen.h"
#include "menus/finish/finish_buttons.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/ingame/ingame_menu.h"
#include "menus/ingame/tutorial_popup.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"
#include "scenes/phone/phone_parts.h"
#include "shell/buttons/fullscreen_loading_popup.h"

namespace scenes::phone {

namespace {

using platform::SceneObject;

/// The bar's buttons along the bottom, as the play screen's look has them.
constexpr float kBarY = -78;
// The bar's buttons stand 210 units apart around the middle of the 720-unit-wide screen: 360 - 210
// = 150 and 360 + 210 = 570. Stage y is 0 at the bottom edge and negative above it, so kBarY puts
// them 78 units up from the bottom.
constexpr float kBackX = 150, kRetryX = 360, kHelpX = 570;

// Builds the campaign result under `views` and hands its component back, so that the caller can
// store it in the finish screen. The buttons need the opposite reference, which is why `finish`
// has to exist before this runs.
menus::CampaignFinishScreen& BuildResult(PhoneParts& parts, SceneObject* views,
                                         menus::GameFinishScreen& finish, animation::FadeScript* fade) {
    SceneKit& kit = parts.kit;
    auto& card = kit.Expanded(views, "result", "campaign_result", kScreenCentre);
    SceneObject* root = &card.Object();
    auto& result = root->Add<menus::CampaignFinishScreen>();
    // The parts are numbered from 1 and the array from 0: k = 0 looks for "dusts 1" and fills
    // dusts[0]. A layout that is not found leaves its entry empty and the loop goes on with the
    // next.
    for (int k = 0; k < menus::CampaignFinishScreen::kLayouts; ++k) {
        SceneObject* layout = kit.Part(root, "dusts " + std::to_string(k + 1));
        if (layout == nullptr) {
            continue;
        }
        // The figures keep the order they have in the hierarchy, so reordering them in the symbol
        // reorders dusts[k].
        for (SceneObject* figure : layout->Children()) {
            result.dusts[k].emplace_back(figure);
        }
    }
    result.endText = kit.PartPlayer(root, "result_end_text.xml");
    result.dustsSymbol = kit.PartPlayer(root, "result_dust_counter.xml");
    result.thumbsUp = kit.PartPlayer(root, "result_thumbs.xml");
    result.secret = kit.PartPlayer(root, "result_secret.xml");
    result.crown = kit.Part(root, "result_crown.xml");
    result.levelNames.emplace_back(kit.PartPlayer(root, "result_level_name.xml"));
    result.glitterLayers.emplace_back(kit.Part(root, "glitter"));
    // The lookup can give null, so the button is wired only when it was found; otherwise
    // nextButton stays unset.
    if (auto* next = kit.PartButton<menus::GameFinishNextButton>(root, "button_next.xml")) {
        next->gameFinishScreen = &finish;
        result.nextButton = next->Get<shell::ButtonScript>();
    }
    if (auto* menu = kit.PartButton<menus::GameFinishMenuButton>(root, "button_menu.xml")) {
        menu->gameFinishScreen = &finish;
        menu->fade = fade;
        result.backButton = menu->Get<shell::ButtonScript>();
    }
    // A tap anywhere else skips the tally.
    auto& skip = kit.Add(root, "skip", "hit_area_screen", -kScreenCentre);
    // The hit area was added at minus the screen centre, (-360, 568), which cancels the root's own
    // offset of (360, -568) and brings the area back to the origin of `views`.
    skip.Object().Add<menus::LevelFinishSkipAnim>().gameFinishScreen = &finish;
    root->SetActive(false);
    return result;
}

// Builds the four overlays that lie over the result. Each follows the same course: expand the
// symbol, add its component, wire the buttons, store the component in `finish`, and switch the
// root off. The order of creation is the drawing order, since earlier siblings are drawn on top,
// so moving a block changes what covers what.
void BuildEndings(PhoneParts& parts, SceneObject* views, menus::GameFinishScreen& finish,
                  animation::FadeScript* fade) {
    SceneKit& kit = parts.kit;
    // Topmost first: the loading overlay, the rating prompt, then the two endings.
    auto& loading = kit.Expanded(views, "loading", "loading_popup", kScreenCentre);
    auto& wait = loading.Object().Add<shell::FullscreenLoadingPopup>();
    // The animation hangs under the card's face, so its offset is measured from the card and not
    // from the screen; -30 is upwards in stage units.
    wait.anim =
        &kit.Add(kit.Part(&loading.Object(), "loading_card_face.xml"), "anim", "loading_anim", {0, -30});
    finish.fullscreenLoadingPopup = &wait;
    loading.Object().SetActive(false);
    auto& ratePlayer = kit.Expanded(views, "rate", "rate_popup", kScreenCentre);
    SceneObject* rateRoot = &ratePlayer.Object();
    kit.OpenPart(rateRoot, "rate_card.xml");
    auto& rate = rateRoot->Add<menus::RatePopup>();
    // The same part is fetched twice, here as the player that the popup keeps and below as the
    // button that reports to the finish screen.
    rate.rateButton = kit.PartPlayer(rateRoot, "rate_button.xml");
    if (auto* b = kit.PartButton<menus::RatepopupRateButton>(rateRoot, "rate_button.xml")) {
        b->gameFinishScreen = &finish;
    }
    if (auto* b = kit.PartButton<menus::RatepopupCloseButton>(rateRoot, "button_close.xml")) {
        b->gameFinishScreen = &finish;
        // The close button also serves as the popup's back button.
        rate.backButton = b->Get<shell::ButtonScript>();
    }
    finish.ratepopup = &rate;
    rateRoot->SetActive(false);

    auto& donePlayer = kit.Expanded(views, "gameDone", "game_done", kScreenCentre);
    SceneObject* doneRoot = &donePlayer.Object();
    kit.OpenPart(doneRoot, "game_done_card.xml");
    auto& done = doneRoot->Add<menus::GameDoneScreen>();
    done.particleLayer = kit.Part(doneRoot, "particles");
    // The three buttons of this screen are given the cover and not the finish screen, unlike those
    // of the other endings.
    if (auto* b = kit.PartButton<menus::GameDoneMenuButton>(doneRoot, "button_menu.xml")) {
        b->fade = fade;
    }
    if (auto* b = kit.PartButton<menus::GameDoneEditorButton>(doneRoot, "button_editor.xml")) {
        b->fade = fade;
    }
    if (auto* b = kit.PartButton<menus::GameDoneCloudButton>(doneRoot, "button_cloud.xml")) {
        b->fade = fade;
    }
    finish.gameDoneScreen = &done;
    doneRoot->SetActive(false);

    auto& chapterPlayer = kit.Expanded(views, "chapterFinish", "chapter_finish", kScreenCentre);
    SceneObject* chapterRoot = &chapterPlayer.Object();
    kit.OpenPart(chapterRoot, "chapter_finish_card.xml");
    auto& chapter = chapterRoot->Add<menus::ChapterFinishScreen>();
    chapter.content = kit.PartPlayer(chapterRoot, "chapter_finish_content.xml");
    chapter.particleLayer = kit.Part(chapterRoot, "particles");
    // Going on from a chapter's end leads through the finish screen, so this button needs no cover
    // of its own.
    if (auto* next = kit.PartButton<menus::ChapterFinishNextButton>(chapterRoot, "button_next.xml")) {
        next->gameFinishScreen = &finish;
    }
    finish.chapterFinishScreen = &chapter;
    chapterRoot->SetActive(false);
}

}  // namespace

// Builds the play screen in two passes. The overlays are created first, because their place in the
// hierarchy puts them above the board; the references to the board are set afterwards, because the
// playfield exists only once BuildBoardOn has returned. The endings and the result are built last,
// as their buttons need the playfield's cover, yet they still lie above the board because their
// parent was created early.
void BuildPlay(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "playfield");
    auto& link = screen->Add<puzzle::PlayScreenLink>();

    // Over the board, topmost first: the tutorial card, the after-level host, the help's hint
    // and the bar.
    auto& tutorialPlayer = kit.Expanded(screen, "tutorial", "tutorial_popup", kScreenCentre);
    SceneObject* tutorialRoot = &tutorialPlayer.Object();
    kit.OpenPart(tutorialRoot, "tutorial_card.xml");
    auto& tutorial = tutorialRoot->Add<menus::TutorialPopup>();
    // The card shows its tip through the list of pictures, whose frames follow the campaign's
    // teaching order (the single picture's frames are the console's).
    tutorial.images.emplace_back(kit.PartPlayer(tutorialRoot, "tutorial_pictures.xml"));
    // A second component on the same object as the popup; the playfield is given this link further
    // down, not the popup itself.
    auto& tutorialLink = tutorialRoot->Add<menus::TutorialPopupLink>();
    tutorialRoot->SetActive(false);

    auto& hostPlayer = kit.Add(screen, "finish", "finish_host");
    SceneObject* host = &hostPlayer.Object();
    auto& finish = host->Add<menus::GameFinishScreen>();
    auto& prompts = host->Add<menus::FinishPromptsLink>();
    link.finishPrompts = &prompts;
    // Holds the place of the endings and the result, which are added under it once the cover is
    // known. They could not be attached earlier without their fade.
    auto* views = SceneObject::Create("Layer 1", host);

    auto& hint = kit.Add(screen, "helpHint", "help_hint");
    // Hidden from the start, but the menu still gets a reference to its player below.
    hint.Object().SetActive(false);

    auto& barPlayer = kit.Add(screen, "ingame", "ingame_bar");
    SceneObject* bar = &barPlayer.Object();
    auto& menu = bar->Add<menus::IngameMenu>();
    menu.helpAnim = &hint;
    auto& back = kit.Button<menus::PlayfieldBackButton>(bar, "button_back", {kBackX, kBarY});
    menu.backButton = back.Get<shell::ButtonScript>();
    auto& retry = kit.Button<menus::RetryButtonScript>(bar, "button_retry", {kRetryX, kBarY});
    menu.retryButton = retry.Get<shell::ButtonScript>();
    // Put together by hand and not through kit.Button, as the expanded symbol is needed to reach
    // the icon inside it. The ButtonScript must therefore be added here, or the Get below would
    // have nothing to find.
    auto& helpPlayer = kit.Expanded(bar, "button_help", "button_help", {kHelpX, kBarY});
    helpPlayer.Object().Add<shell::ButtonScript>();
    auto& help = helpPlayer.Object().Add<menus::PlayfieldHelpButton>();
    menu.helpButton = helpPlayer.Object().Get<shell::ButtonScript>();
    menu.buttonHelp = kit.PartPlayer(&helpPlayer.Object(), "button_help_icon.xml");

    // The board, its swipe input and its cover come last in the hierarchy.
    puzzle::PlayBoard board = puzzle::BuildBoardOn(*screen, &kit.Loader(), *parts.cameraObject);
    puzzle::Playfield* playfield = board.playfield;
    link.playfield = playfield;
    playfield->ingameMenu = &menu;
    playfield->gameFinishScreen = &finish;
    playfield->tutorialPopup = &tutorialLink;
    // The playfield and the bar's menu share one back button, so a change to its state is seen by
    // both.
    playfield->backButton = menu.backButton;
    tutorial.playfield = playfield;
    back.playfield = playfield;
    help.playfield = playfield;
    // Failing only records the fault: building carries on, and BuildPhone returns the text at its
    // end.
    if (!playfield->fade) {
        kit.Fail("the play screen has no cover");
    }
    animation::FadeScript* fade = playfield->fade.Get();

    // The prompts and endings lie over the result, which stays behind them.
    BuildEndings(parts, views, finish, fade);
    // Built after the endings so that it becomes the last child of `views`, and so is drawn
    // beneath them.
    finish.campaignFinishScreen = &BuildResult(parts, views, finish, fade);
    // The host is switched off in addition to each screen inside it, so showing one of them takes
    // activating both.
    host->SetActive(false);
    // This is the screen's object, not its Playfield component. BuildPhone dereferences it right
    // after this function, so it has to be set before returning.
    parts.game->playfield = screen;
}

}  // namespace scenes::phone
