// The main menu with its options card, language page and reset question.
#include <array>

#include "menus/effects/bubble_script.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/main_menu/main_menu_script.h"
#include "menus/options/options_buttons.h"
#include "menus/options/options_menu.h"
#include "scenes/phone/phone_parts.h"

namespace scenes::phone {

namespace {

using Language = animation::FLALoader::Language;
using platform::SceneObject;

/// The language page's buttons, in the order of their names' pictures.
constexpr std::array<Language, menus::OptionsLanguageSelect::kLanguages> kLanguageButtons = {
    Language::English,  Language::Spanish,           Language::German,
    Language::French,   Language::Italian,           Language::Russian,
    Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional};

/// The expanded name of the n-th copy of a symbol on one layer: "name.xml", then "_0", "_1"...
std::string Copy(const std::string& symbol, int n) {
    // The suffix runs one behind the index: 0 gives the bare "name.xml", 1 gives "name.xml_0" and
    // 8 gives "name.xml_7".
    return n == 0 ? symbol + ".xml" : symbol + ".xml_" + std::to_string(n - 1);
}

// Builds the reset question and the options card with the language page inside it, links them to
// each other by pointer, and leaves all three inactive. The returned reference is to a component
// on the options object, which the main menu then points at. It also fills parts.resetYes, so it
// has to run before BuildLevelSelect, which links that button only when the pointer is set.
menus::OptionsMenu& BuildOptions(PhoneParts& parts, SceneObject* screen) {
    SceneKit& kit = parts.kit;
    // Popups come first: the hit test takes the first button in hierarchy order.
    auto& resetPlayer = kit.Expanded(screen, "reset", "options_reset_popup", kScreenCentre);
    kit.OpenPart(&resetPlayer.Object(), "options_reset_card.xml");
    auto& reset = resetPlayer.Object().Add<menus::OptionsResetProgressPopup>();

    auto& optionsPlayer = kit.Expanded(screen, "options", "options_menu", kScreenCentre);
    SceneObject* optionsRoot = &optionsPlayer.Object();
    kit.OpenPart(optionsRoot, "options_card.xml");

    // The language page lies over the options, inside them: closing the options closes it too,
    // as the first start's page does.
    auto& languagePlayer = kit.Expanded(optionsRoot, "language", "options_language_page");
    SceneObject* languageRoot = &languagePlayer.Object();
    // The page was added after the card's own parts. As the first sibling it comes ahead of them
    // in hierarchy order, so its buttons are hit before the card's buttons underneath.
    languageRoot->SetAsFirstSibling();
    kit.OpenPart(languageRoot, "options_language_card.xml");
    auto& language = languageRoot->Add<menus::OptionsLanguageSelect>();
    language.loader = &kit.Loader();
    auto& options = optionsRoot->Add<menus::OptionsMenu>();
    options.optionsLanguageSelect = &language;
    options.languageButton = kit.PartPlayer(optionsRoot, "options_language_button.xml");
    options.bubblesPoppedText = kit.PartComponent<animation::Fla::TextInstance>(optionsRoot, "bubblesPopped");
    options.versionText = kit.PartComponent<animation::Fla::TextInstance>(optionsRoot, "versionText");
    language.optionsMenu = &options;

    // A part lookup can come back null, so the links are made only when the button was found;
    // without it backButton is simply not set here.
    if (auto* close = kit.PartButton<menus::OptionsMenuBackButton>(optionsRoot, "button_close.xml")) {
        close->optionsMenu = &options;
        options.backButton = close->Get<shell::ButtonScript>();
    }
    // Buttons whose result is dropped, like this one, are given no pointer to a popup here.
    kit.PartButton<menus::OptionsMenuMusicButton>(optionsRoot, "button_options_music.xml");
    kit.PartButton<menus::OptionsMenuSoundButton>(optionsRoot, "button_options_sound.xml");
    // The same part was fetched above as a player for the menu; here it gets its tap script. The
    // language page has a part of this name too, and only the root passed in tells them apart.
    if (auto* b =
            kit.PartButton<menus::OptionsMenuLanguageButton>(optionsRoot, "options_language_button.xml")) {
        b->optionsLanguageSelect = &language;
    }
    if (auto* b = kit.PartButton<menus::OptionsMenuIntroButton>(optionsRoot, "button_intro.xml")) {
        b->optionsMenu = &options;
    }
    kit.PartButton<menus::OptionsMenuContactButton>(optionsRoot, "button_contact.xml");
    kit.PartButton<menus::OptionsResetEditorTutorialButton>(optionsRoot, "button_tutorial.xml");
    if (auto* b = kit.PartButton<menus::OptionsMenuResetButton>(optionsRoot, "button_reset.xml")) {
        b->optionsResetProgressPopup = &reset;
    }

    // One index ties together the part's name, its slot in buttons and its language, so
    // kLanguageButtons must keep the order of the copies in the symbol. For k = 2 the part is
    // "options_language_button.xml_1" and the language is German.
    for (int k = 0; k < menus::OptionsLanguageSelect::kLanguages; ++k) {
        const std::string name = Copy("options_language_button", k);
        language.buttons[k] = kit.PartPlayer(languageRoot, name);
        if (auto* b = kit.PartButton<menus::LanguageSelectSelectButton>(languageRoot, name)) {
            b->optionsMenu = &options;
            b->optionsLanguageSelect = &language;
            b->language = kLanguageButtons[k];
            b->loader = &kit.Loader();
        }
    }
    if (auto* next = kit.PartButton<menus::LanguageSelectNextButton>(languageRoot, "button_next.xml")) {
        next->optionsLanguageSelect = &language;
        language.backKey = next->Get<shell::ButtonScript>();
    }

    SceneObject* resetRoot = &resetPlayer.Object();
    if (auto* yes = kit.PartButton<menus::OptionsResetProgressYesButton>(resetRoot, "button_yes.xml")) {
        yes->optionsResetProgressPopup = &reset;
        // Kept for BuildLevelSelect, which gives this button its level select once that exists.
        parts.resetYes = yes;
    }
    if (auto* no = kit.PartButton<menus::OptionsResetProgressNoButton>(resetRoot, "button_no.xml")) {
        no->optionsResetProgressPopup = &reset;
        reset.backKey = no->Get<shell::ButtonScript>();
    }
    // The reset and options roots stand at the screen's centre and the language page sits inside
    // the options, so the negative offset brings each blocker back to the screen's origin. The
    // blockers are added after the buttons are wired. The language page is switched off itself,
    // not just through its parent.
    for (SceneObject* popup : {resetRoot, languageRoot, optionsRoot}) {
        kit.Blocker(popup, -kScreenCentre);
        popup->SetActive(false);
    }
    return options;
}

}  // namespace

// Children are created front to back: cover, popups, bubbles, buttons, tap area, pictures,
// background. Moving a call changes what covers what and which object takes a tap.
void BuildMainMenu(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "mainMenu");
    auto& menu = screen->Add<menus::MainMenuScript>();
    // Set before the buttons are made, because three of them copy this pointer below.
    menu.fade = &kit.Cover(screen, kScreenCentre);
    // Has to come before the options button, which copies menu.optionsMenu.
    menu.optionsMenu = &BuildOptions(parts, screen);
    parts.options = menu.optionsMenu.Get();

    // The bubbles drift over everything but the popups; a tap anywhere else pops them.
    auto* bubbleLayer = SceneObject::Create("bubbles", screen);
    auto& bubbles = bubbleLayer->Add<menus::BubbleScript>();
    bubbles.bubble = &kit.Add(bubbleLayer, "bubble", "menu_bubble").Object();

    // The play button is on the middle line, x = 360; the cloud and editor buttons below it stand
    // 130 units to either side, at 230 and 490.
    kit.Button<menus::MainMenuPlayButton>(screen, "button_play", {360, -600}).fade = menu.fade;
    kit.Button<menus::MainMenuCloudPlayButton>(screen, "button_cloud", {230, -440}).fade = menu.fade;
    kit.Button<menus::MainMenuEditorButton>(screen, "button_editor", {490, -440}).fade = menu.fade;
    kit.Button<menus::MainMenuMuteMusicButton>(screen, "button_music_toggle", {100, -1060});
    kit.Button<menus::MainMenuOptionsButton>(screen, "button_options", {620, -1060}).optionsMenu =
        menu.optionsMenu;

    // This area spans the screen, so it must follow the buttons: placed earlier, it would be hit
    // first and take their taps.
    auto& popper = kit.Add(screen, "bubble popper", "hit_area_screen").Object().Add<menus::BubblePopper>();
    popper.bubbleScript = &bubbles;

    menu.title = &kit.Add(screen, "title", "mainmenu_title", {360, -860}).Object();
    menu.glowes = &kit.Add(screen, "glowes", "mainmenu_glow", {360, -900}).Object();
    // Added last so that it lies behind everything else on the screen.
    kit.Add(screen, "background", "mainmenu_background");
    parts.game->mainMenu = screen;
}

}  // namespace scenes::phone
