// The play screen on the wide screen: the turned board with its cover, the soap selector and the
// hints, the tutorial card, and the after-level host with the result, the chapter and campaign
// endings and the console's pause, restart and help cards.
#include <string>

#include "animation/text/text_instance.h"
#include "console/campaign/campaign_popups.h"
#include "console/play/play_control.h"
#include "console/play/play_popups.h"
#include "console/play/play_variants.h"
#include "console/play/soap_selector.h"
#include "menus/finish/campaign_finish_screen.h"
#include "menus/finish/finish_buttons.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/ingame/tutorial_popup.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"
#include "scenes/console/console_parts.h"
#include "scenes/console/focus_mark.h"
#include "shell/buttons/fullscreen_loading_popup.h"

namespace scenes::console {

namespace {

using platform::SceneObject;

// BuildSelector makes this many markers and stores them in `selector.markers` in order, so an
// index in that list is also the marker's place in the row.
constexpr int kMarkers = 5;
constexpr glm::vec2 kSelectorAt{110, -650};
// Marker k stands k * 64 from the selector's own origin: 0, 64, 128, 192 and 256 for the five.
// With the selector at x 110, the last one is at x 366 on the screen.
constexpr float kMarkerStep = 64;
/// The selector's key hint, under its first marker: far enough left that its word ends before the board.
constexpr glm::vec2 kSelectMessageAt{-66, 56};
// The pause and help hints share x 1180 and lie 56 units apart, so a change to one position
// usually needs the same change to the other.
constexpr glm::vec2 kPauseHintAt{1180, -676};
constexpr glm::vec2 kHelpHintAt{1180, -620};

// Fills a CampaignFinishScreen with the parts it finds on the card and ties its buttons to
// `finish`. The caller has to store the returned component in `finish.campaignFinishScreen`,
// because unlike the other builders here this one does not register its card itself.
menus::CampaignFinishScreen& BuildResult(ConsoleParts& parts, SceneObject* views,
                                         menus::GameFinishScreen& finish, animation::FadeScript* fade) {
    SceneKit& kit = parts.kit;
    auto& card = Card(kit, views, "result", "campaign_result");
    SceneObject* root = &card.Object();
    auto& result = root->Add<menus::CampaignFinishScreen>();
    // The part names count from 1 and `dusts` from 0, so k = 0 reads "dusts 1".
    for (int k = 0; k < menus::CampaignFinishScreen::kLayouts; ++k) {
        SceneObject* layout = kit.Part(root, "dusts " + std::to_string(k + 1));
        // A layout that is not on the card leaves its own `dusts[k]` empty. The later layouts keep
        // their index, since it comes from k and not from the number found.
        if (layout == nullptr) {
            continue;
        }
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
    // A button that is not found is skipped: its field on `result` is not set and it gets no focus
    // mark. The chain below is still built, so ScriptOf can be handed null there.
    auto* next = RowButton<menus::GameFinishNextButton>(kit, root, "button_next.xml");
    if (next != nullptr) {
        next->gameFinishScreen = &finish;
        result.nextButton = ScriptOf(next);
        parts.focusMark->Mark(ScriptOf(next));
    }
    auto* menu = RowButton<menus::GameFinishMenuButton>(kit, root, "button_menu.xml");
    if (menu != nullptr) {
        menu->gameFinishScreen = &finish;
        menu->fade = fade;
        result.backButton = ScriptOf(menu);
        parts.focusMark->Mark(ScriptOf(menu));
    }
    // Side by side: the menu button left of next.
    Chain({ScriptOf(menu), ScriptOf(next)});
    // A press of A (or a click anywhere else) skips the tally.
    auto& skip = kit.Add(root, "skip", "hit_area_screen", -kPhoneScreenCentre);
    auto& skipButton = skip.Object().Add<menus::LevelFinishSkipAnim>();
    skipButton.gameFinishScreen = &finish;
    // The skip area covers presses outside the buttons, so it is neither chained nor given to the
    // focus mark as they are.
    result.skipButton = &skipButton;
    root->SetActive(false);
    return result;
}

// Builds the chapter ending, the campaign ending and the loading card, and registers each in
// `finish`. All three are left inactive once their parts are wired.
void BuildEndings(ConsoleParts& parts, SceneObject* views, menus::GameFinishScreen& finish,
                  animation::FadeScript* fade) {
    SceneKit& kit = parts.kit;
    auto& chapterPlayer = Card(kit, views, "chapterFinish", "chapter_finish");
    SceneObject* chapterRoot = &chapterPlayer.Object();
    kit.OpenPart(chapterRoot, "chapter_finish_card.xml");
    auto& chapter = chapterRoot->Add<::console::SwitchChapterFinishScreen>();
    chapter.content = kit.PartPlayer(chapterRoot, "chapter_finish_content.xml");
    chapter.particleLayer = kit.Part(chapterRoot, "particles");
    if (auto* next = kit.PartTap(chapterRoot, "button_next.xml")) {
        // The listener lives on in the button after this function returns, so it captures a handle
        // by value and asks it for the screen at each press. If the screen is gone, the press does
        // nothing.
        platform::Handle<::console::SwitchChapterFinishScreen> owner = &chapter;
        next->onRelease.AddListener([owner] {
            if (auto* c = owner.Get()) {
                c->OnNext();
            }
        });
        chapter.nextButton = next;
        parts.focusMark->Mark(next);
    }
    finish.chapterFinishScreen = &chapter;
    chapterRoot->SetActive(false);

    auto& donePlayer = Card(kit, views, "gameDone", "game_done");
    SceneObject* doneRoot = &donePlayer.Object();
    kit.OpenPart(doneRoot, "game_done_card.xml");
    auto& done = doneRoot->Add<::console::SwitchGameDoneScreen>();
    done.particleLayer = kit.Part(doneRoot, "particles");
    done.fade = fade;
    platform::Handle<::console::SwitchGameDoneScreen> owner = &done;
    // Finds a button of the campaign ending and makes its release call the given exit method. The
    // outer lambda may capture by reference because it is only used inside this function; the
    // listener outlives it and so copies `owner` and `exit`. A part that is not found gives null.
    auto bind = [&](const char* part, void (::console::SwitchGameDoneScreen::*exit)()) {
        shell::ButtonScript* b = kit.PartTap(doneRoot, part);
        if (b != nullptr) {
            b->onRelease.AddListener([owner, exit] {
                if (auto* d = owner.Get()) {
                    (d->*exit)();
                }
            });
            parts.focusMark->Mark(b);
        }
        return b;
    };
    shell::ButtonScript* toMenu = bind("button_menu.xml", &::console::SwitchGameDoneScreen::OnMenu);
    shell::ButtonScript* toEditor = bind("button_editor.xml", &::console::SwitchGameDoneScreen::OnEditor);
    shell::ButtonScript* toCloud = bind("button_cloud.xml", &::console::SwitchGameDoneScreen::OnCloud);
    done.backToMenuButton = toMenu;
    // The chain's order is menu, cloud, editor, which is not the order in which the buttons were
    // bound above.
    Chain({toMenu, toCloud, toEditor});
    finish.gameDoneScreen = &done;
    doneRoot->SetActive(false);

    auto& loading = Card(kit, views, "loading", "loading_popup");
    auto& wait = loading.Object().Add<shell::FullscreenLoadingPopup>();
    // The animation hangs under the card's face and not under its root, so its offset of -30 is
    // measured from the face.
    wait.anim =
        &kit.Add(kit.Part(&loading.Object(), "loading_card_face.xml"), "anim", "loading_anim", {0, -30});
    finish.fullscreenLoadingPopup = &wait;
    loading.Object().SetActive(false);
}

/// The pause, restart and help cards, each a view of the after-level host.
void BuildConsolePopups(ConsoleParts& parts, SceneObject* views, menus::GameFinishScreen& finish) {
    // The three cards follow one pattern: open the face, add the popup, link popup and `finish` in
    // both directions, point each button at its popup, chain the buttons and switch the card off.
    // A further card needs the same steps. None of these buttons is given to the focus mark here.
    SceneKit& kit = parts.kit;
    auto& pausePlayer = kit.Expanded(views, "pause", "console_pause_popup", kScreenCentre);
    SceneObject* pauseRoot = &pausePlayer.Object();
    kit.OpenPart(pauseRoot, "console_pause_card.xml");
    auto& pause = pauseRoot->Add<::console::SwitchPauseMenuPopup>();
    pause.gameFinishScreen = &finish;
    // The title part is kept so that the popup can reach it for the level's name. The restart card
    // does the same; the help card has no such field set.
    pause.levelName = kit.OpenPart(pauseRoot, "console_popup_title.xml");
    auto* resume = kit.PartButton<::console::SwitchPauseMenuContinueButton>(
        pauseRoot, "console_button_pause_continue.xml");
    auto* retry =
        kit.PartButton<::console::SwitchPauseMenuRetryButton>(pauseRoot, "console_button_pause_retry.xml");
    auto* exit =
        kit.PartButton<::console::SwitchPauseMenuExitButton>(pauseRoot, "console_button_pause_exit.xml");
    // Each button is checked on its own, so one that is not found does not stop the others from
    // being wired.
    if (resume != nullptr) {
        resume->switchPauseMenuPopup = &pause;
    }
    if (retry != nullptr) {
        retry->switchPauseMenuPopup = &pause;
    }
    if (exit != nullptr) {
        exit->switchPauseMenuPopup = &pause;
    }
    // The popup itself keeps only one of its three buttons, the first in the chain.
    pause.continueButton = ScriptOf(resume);
    Chain({ScriptOf(resume), ScriptOf(retry), ScriptOf(exit)});
    finish.switchPauseMenuPopup = &pause;
    pauseRoot->SetActive(false);

    auto& restartPlayer = kit.Expanded(views, "restart", "console_restart_popup", kScreenCentre);
    SceneObject* restartRoot = &restartPlayer.Object();
    kit.OpenPart(restartRoot, "console_restart_card.xml");
    auto& restart = restartRoot->Add<::console::SwitchConfirmExitPopup>();
    restart.gameFinishScreen = &finish;
    restart.levelName = kit.OpenPart(restartRoot, "console_popup_title.xml");
    auto* yes =
        kit.PartButton<::console::SwitchConfirmExitPopupYesButton>(restartRoot, "console_button_yes.xml");
    auto* no =
        kit.PartButton<::console::SwitchConfirmExitPopupNoButton>(restartRoot, "console_button_no.xml");
    if (yes != nullptr) {
        yes->switchConfirmExitPopup = &restart;
    }
    if (no != nullptr) {
        // The two buttons name this field differently: `switchConfirmExitPopup` on yes,
        // `confirmExitPopup` on no. Both must point at the same popup.
        no->confirmExitPopup = &restart;
    }
    // Here the popup keeps the no button, second in the chain, while the help card below keeps its
    // yes button, the first.
    restart.noButton = ScriptOf(no);
    Chain({ScriptOf(yes), ScriptOf(no)});
    finish.switchConfirmExitPopup = &restart;
    restartRoot->SetActive(false);

    auto& helpPlayer = kit.Expanded(views, "help", "console_help_popup", kScreenCentre);
    SceneObject* helpRoot = &helpPlayer.Object();
    kit.OpenPart(helpRoot, "console_help_card.xml");
    auto& help = helpRoot->Add<::console::SwitchConfirmHelpPopup>();
    help.gameFinishScreen = &finish;
    auto* helpYes = kit.PartButton<::console::SwitchConfirmHelpYesButton>(helpRoot, "console_button_yes.xml");
    auto* helpNo = kit.PartButton<::console::SwitchConfirmHelpNoButton>(helpRoot, "console_button_no.xml");
    if (helpYes != nullptr) {
        helpYes->switchConfirmHelpPopup = &help;
    }
    if (helpNo != nullptr) {
        helpNo->switchConfirmHelpPopup = &help;
    }
    help.yesButton = ScriptOf(helpYes);
    Chain({ScriptOf(helpYes), ScriptOf(helpNo)});
    finish.switchConfirmHelpPopup = &help;
    helpRoot->SetActive(false);
}

::console::SwitchSoapSelector& BuildSelector(ConsoleParts& parts, SceneObject* screen) {
    // The frame, markers and message are children of one object, so moving `kSelectorAt` moves
    // them together. The message, for example, ends up at (110 - 66, -650 + 56) = (44, -594) on
    // the screen.
    SceneKit& kit = parts.kit;
    auto* object = SceneObject::Create("soapSelector", screen);
    object->SetLocalPosition({kSelectorAt, 0});
    auto& selector = object->Add<::console::SwitchSoapSelector>();
    selector.selector = &kit.Add(object, "frame", "console_soap_frame", {0, -4});
    // Only the frame is started here; the markers are left as the kit adds them.
    selector.selector->Play(true);
    for (int k = 0; k < kMarkers; ++k) {
        selector.markers.emplace_back(
            &kit.Add(object, "marker" + std::to_string(k), "console_soap_marker", {k * kMarkerStep, 0}));
    }
    selector.selectMessage = &kit.Add(object, "message", "hint_soap", kSelectMessageAt);
    object->SetActive(false);
    return selector;
}

}  // namespace

// Builds the play screen in an order that matters twice. Children made earlier lie on top, so
// overlays are created before the board. The cards that need the cover can only be finished after
// the board, which brings it, so the after-level host is created early and filled last.
void BuildPlay(ConsoleParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "playfield");
    // Added empty; `finishPrompts` and `playfield` are set further down. AddRoboPlay copies
    // `playfield` from this link, so it has to run after this function.
    auto& link = screen->Add<puzzle::PlayScreenLink>();

    // Over the board, topmost first: the tutorial card, the after-level host, the hints and the
    // selector.
    auto& tutorialPlayer = Card(kit, screen, "tutorial", "tutorial_popup");
    SceneObject* tutorialRoot = &tutorialPlayer.Object();
    kit.OpenPart(tutorialRoot, "tutorial_card.xml");
    auto& tutorial = tutorialRoot->Add<::console::SwitchTutorialPopup>();
    tutorial.image = kit.PartPlayer(tutorialRoot, "tutorial_pictures.xml");
    // The button script sits on the card's root and not on a part of it.
    tutorial.consoleButton = &tutorialRoot->Add<::console::SwitchTutorialPopupButton>();
    // The card's last line asks for the controller's A instead of a tap.
    for (auto* line : tutorialRoot->GetInChildren<animation::Fla::TextInstance>(true)) {
        // Only the line with this key is changed, on this card's own text instances. The search
        // needs the card's face to be open already.
        if (line->key == "tutorial_tap") {
            line->key = "tutorial_press_a";
        }
    }
    // The playfield is given this link and not the popup itself, while the popup gets its own
    // pointer to the playfield below. Both components share the card's root.
    auto& tutorialLink = tutorialRoot->Add<menus::TutorialPopupLink>();
    tutorialRoot->SetActive(false);

    // FindAfterLevelHost looks up this object by the name "finish" and its child by the name
    // "Layer 1". Renaming either makes that search fail.
    auto& hostPlayer = kit.Add(screen, "finish", "finish_host", kScreenCentre);
    SceneObject* host = &hostPlayer.Object();
    auto& finish = host->Add<menus::GameFinishScreen>();
    auto& prompts = host->Add<menus::FinishPromptsLink>();
    link.finishPrompts = &prompts;
    // The views are laid out in the screen's units, like the screen's other parts.
    auto* views = SceneObject::Create("Layer 1", host);
    // The host stands at the screen's centre, so the opposite offset brings the views' origin back
    // to the screen's: kScreenCentre - kScreenCentre = 0. The cards can then be placed at
    // kScreenCentre again.
    views->SetLocalPosition({-kScreenCentre, 0});

    auto* bar = SceneObject::Create("ingame", screen);
    auto& menu = bar->Add<::console::SwitchIngameMenu>();
    // The menu holds the pause and help hints as separate objects; the general hints added after
    // them are not stored in any field.
    menu.pauseObject = &kit.Add(bar, "pauseHint", "console_hint_pause", kPauseHintAt).Object();
    menu.helpObject = &kit.Add(bar, "helpHint", "console_hint_help", kHelpHintAt).Object();
    kit.Add(bar, "hints", "console_hints_play");
    auto& selector = BuildSelector(parts, screen);

    puzzle::PlayBoard board = puzzle::BuildBoardOn(*screen, &kit.Loader(), *parts.cameraObject);
    puzzle::Playfield* playfield = board.playfield;
    link.playfield = playfield;
    // The playfield takes pointers to the overlays, which is possible at this point because they
    // were all created before the board.
    playfield->ingameMenu = &menu;
    playfield->gameFinishScreen = &finish;
    playfield->tutorialPopup = &tutorialLink;
    playfield->switchSoapSelector = &selector;
    tutorial.playfield = playfield;
    // The controller's script on the root, beside the board's face.
    screen->Add<::console::SwitchPlayfieldControlScript>();
    if (!playfield->fade) {
        kit.Fail("the play screen has no cover");
    }
    // The cover belongs to the playfield, so BuildEndings and BuildResult, which hand it to their
    // buttons and screens, cannot be called before BuildBoardOn.
    animation::FadeScript* fade = playfield->fade.Get();

    // The chapter and campaign endings open over the result they follow, so they come first.
    BuildConsolePopups(parts, views, finish);
    BuildEndings(parts, views, finish, fade);
    finish.campaignFinishScreen = &BuildResult(parts, views, finish, fade);
    // The host goes inactive after its views are complete. Each card in it is inactive too, so
    // showing one takes both the host and the card.
    host->SetActive(false);
    parts.game->playfield = screen;
}

}  // namespace scenes::console
