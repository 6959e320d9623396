// The main menu with its options card, the console's rumble and saved-games pages, the language
// page and the reset question.
#include <array>
#include <functional>

#include "console/menus/switch_main_menu.h"
#include "console/play/play_variants.h"
#include "menus/effects/bubble_script.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/options/console_pages.h"
#include "menus/options/options_buttons.h"
#include "scenes/console/console_parts.h"
#include "scenes/console/focus_mark.h"
#include "shell/buttons/rumble_button.h"

namespace scenes::console {

namespace {

using Language = animation::FLALoader::Language;
using platform::SceneObject;

/// The language page's buttons, in the order of their names' pictures.
constexpr std::array<Language, menus::OptionsLanguageSelect::kLanguages> kLanguageButtons = {
    Language::English,  Language::Spanish,           Language::German,
    Language::French,   Language::Italian,           Language::Russian,
    Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional};

/// The rumble page's four choices start at these frames of `options_rumble_button`.
constexpr std::array<float, 4> kRumbleFrames = {0, 2, 4, 6};

/// The expanded name of the n-th copy of a symbol on one layer: "name.xml", then "_0", "_1"...
std::string Copy(const std::string& symbol, int n) {
    // Copy 0 has no number and copy n ends in n - 1: for "options_rumble_button", 0 gives
    // "options_rumble_button.xml", 1 gives "options_rumble_button.xml_0" and 3 gives
    // "options_rumble_button.xml_2".
    return n == 0 ? symbol + ".xml" : symbol + ".xml_" + std::to_string(n - 1);
}

// A null button is skipped, so callers can pass a part that was not found. The action is added
// beside the listeners the button already has and does not replace them.
void OnRelease(shell::ButtonScript* button, std::function<void()> action) {
    if (button != nullptr) {
        button->onRelease.AddListener(std::move(action));
    }
}
void OnBack(shell::ButtonScript* button, std::function<void()> action) {
    if (button != nullptr) {
        button->onBack.AddListener(std::move(action));
    }
}
// Does nothing while there is no shared game instance.
void Focus(shell::ButtonScript* button) {
    if (auto* game = ::console::SwitchKelvarin::SharedInstance()) {
        game->FocusOnButton(button);
    }
}

/// A part that is a button of the phone's, marked by the focus ring while focused.
template <class D>
D* Marked(ConsoleParts& parts, SceneObject* root, std::string_view name) {
    // The result can be null when the part is not found. `Mark` ignores a null script, so callers
    // need a check only before they set links on the result.
    D* behaviour = parts.kit.PartButton<D>(root, name);
    parts.focusMark->Mark(ScriptOf(behaviour));
    return behaviour;
}

// Builds the page inactive and wires each choice twice: release calls the page's own method for
// that choice, and back asks the options menu to close the page.
menus::OptionsRumbleMenu& BuildRumble(ConsoleParts& parts, SceneObject* screen,
                                      ::console::SwitchOptionsMenu& options) {
    SceneKit& kit = parts.kit;
    auto& player = kit.Expanded(screen, "rumble", "console_options_rumble_page", kScreenCentre);
    SceneObject* root = &player.Object();
    kit.OpenPart(root, "options_rumble_card.xml");
    auto& rumble = root->Add<menus::OptionsRumbleMenu>();
    // Starts out all null, so a choice whose part is missing stays null in the links below and the
    // others keep their places.
    std::array<shell::RumbleButton*, 4> choices{};
    // Indexed like the buttons: choice 0 calls `OnOff`, choice 1 `OnRumble1`, and so on.
    // Reordering this list without `kRumbleFrames` and the four links after the loop would make a
    // button show one choice and store another.
    const std::array<void (menus::OptionsRumbleMenu::*)(), 4> stores = {
        &menus::OptionsRumbleMenu::OnOff, &menus::OptionsRumbleMenu::OnRumble1,
        &menus::OptionsRumbleMenu::OnRumble2, &menus::OptionsRumbleMenu::OnRumble3};
    for (int k = 0; k < 4; ++k) {
        SceneObject* part = kit.Part(root, Copy("options_rumble_button", k));
        if (part == nullptr) {
            continue;
        }
        auto& choice = part->Add<shell::RumbleButton>();
        choice.firstFrame = kRumbleFrames[k];
        // Each choice shows its own focus outline.
        if (auto* picture = choice.Symbol()) {
            picture->MakeLocal();
        }
        choices[k] = &choice;
        // The listeners hold handles and look the target up at each call, so a press does nothing
        // once the page is gone.
        platform::Handle<menus::OptionsRumbleMenu> page = &rumble;
        const auto store = stores[k];
        OnRelease(&choice, [page, store] {
            if (auto* p = page.Get()) {
                (p->*store)();
            }
        });
        platform::Handle<::console::SwitchOptionsMenu> owner = &options;
        OnBack(&choice, [owner] {
            if (auto* o = owner.Get()) {
                o->CloseRumble();
            }
        });
    }
    rumble.off = choices[0];
    rumble.rumble1 = choices[1];
    rumble.rumble2 = choices[2];
    rumble.rumble3 = choices[3];
    Chain({choices[0], choices[1], choices[2], choices[3]});
    // Over the options card, which is made first.
    root->SetAsFirstSibling();
    root->SetActive(false);
    return rumble;
}

// Builds the page with two rows of focus, the actions and the save slots. Back on an action closes
// the whole page through the options menu, while back on a slot goes to the page's own
// `OnSlotsBack`.
menus::OptionsDataMenu& BuildData(ConsoleParts& parts, SceneObject* screen,
                                  ::console::SwitchOptionsMenu& options) {
    SceneKit& kit = parts.kit;
    auto& player = kit.Expanded(screen, "data", "console_options_data_page", kScreenCentre);
    SceneObject* root = &player.Object();
    auto& data = root->Add<menus::OptionsDataMenu>();
    platform::Handle<menus::OptionsDataMenu> page = &data;
    platform::Handle<::console::SwitchOptionsMenu> owner = &options;
    auto closeData = [owner] {
        if (auto* o = owner.Get()) {
            o->CloseData();
        }
    };
    auto* save = kit.PartTap(root, "button_data_save.xml");
    auto* load = kit.PartTap(root, "button_data_load.xml");
    auto* erase = kit.PartTap(root, "button_data_delete.xml");
    data.saveButton = save;
    for (auto* action : {save, load, erase}) {
        parts.focusMark->Mark(action);
        OnRelease(action, [page] {
            if (auto* p = page.Get()) {
                p->OnSave();
            }
        });
        OnBack(action, closeData);
    }
    Chain({save, load, erase});
    std::array<shell::ButtonScript*, menus::OptionsDataMenu::kSlotCount> slots{};
    for (int k = 0; k < menus::OptionsDataMenu::kSlotCount; ++k) {
        // Slots are numbered from 1 in the symbol names and from 0 in the arrays: k = 0 is
        // "button_save_slot_1.xml".
        slots[k] = kit.PartTap(root, "button_save_slot_" + std::to_string(k + 1) + ".xml");
        data.slotButtons[k] = slots[k];
        parts.focusMark->Mark(slots[k]);
        auto leave = [page] {
            if (auto* p = page.Get()) {
                p->OnSlotsBack();
            }
        };
        OnRelease(slots[k], leave);
        OnBack(slots[k], leave);
    }
    // The three slots are written out by hand, so a change of `kSlotCount` needs a change here
    // too.
    Chain({slots[0], slots[1], slots[2]});
    // The options card already exists by now, so without this the page would lie behind it.
    root->SetAsFirstSibling();
    root->SetActive(false);
    return data;
}

::console::SwitchOptionsMenu& BuildOptions(ConsoleParts& parts, SceneObject* screen,
                                           ::console::SwitchMainMenu& menu) {
    // Builds the reset question, the language page and the options card, then the rumble and data
    // pages, and wires them to each other. All objects must exist before the links between them
    // are set, which is why most wiring follows the creation.
    SceneKit& kit = parts.kit;
    // Popups come first: the hit test takes the first button in hierarchy order.
    auto& resetPlayer = kit.Expanded(screen, "reset", "console_options_reset_popup", kScreenCentre);
    SceneObject* resetRoot = &resetPlayer.Object();
    kit.OpenPart(resetRoot, "options_reset_card.xml");
    auto& reset = resetRoot->Add<menus::OptionsResetProgressPopup>();

    auto& languagePlayer = kit.Expanded(screen, "language", "console_options_language_page", kScreenCentre);
    SceneObject* languageRoot = &languagePlayer.Object();
    kit.OpenPart(languageRoot, "options_language_card.xml");
    auto& language = languageRoot->Add<::console::SwitchOptionsLanguageMenu>();
    language.loader = &kit.Loader();

    auto& optionsPlayer = kit.Expanded(screen, "options", "console_options_menu", kScreenCentre);
    SceneObject* optionsRoot = &optionsPlayer.Object();
    kit.OpenPart(optionsRoot, "options_card.xml");
    auto& options = optionsRoot->Add<::console::SwitchOptionsMenu>();
    options.optionsLanguageSelect = &language;
    options.languageButton = kit.PartPlayer(optionsRoot, "options_language_button.xml");
    // The card and the language page refer to each other, so this half of the link has to wait
    // until both are made.
    language.optionsMenu = &options;

    auto* close = Marked<menus::OptionsMenuBackButton>(parts, optionsRoot, "button_close.xml");
    if (close != nullptr) {
        close->optionsMenu = &options;
    }
    auto* musicButton = Marked<menus::OptionsMenuMusicButton>(parts, optionsRoot, "button_options_music.xml");
    auto* sound = Marked<menus::OptionsMenuSoundButton>(parts, optionsRoot, "button_options_sound.xml");
    auto* languageButton =
        Marked<menus::OptionsMenuLanguageButton>(parts, optionsRoot, "options_language_button.xml");
    if (languageButton != nullptr) {
        languageButton->optionsLanguageSelect = &language;
    }
    auto* intro = Marked<menus::OptionsMenuIntroButton>(parts, optionsRoot, "button_intro.xml");
    auto* contact = Marked<menus::OptionsMenuContactButton>(parts, optionsRoot, "button_contact.xml");
    auto* tutorial =
        Marked<menus::OptionsResetEditorTutorialButton>(parts, optionsRoot, "button_tutorial.xml");
    auto* resetButton = Marked<menus::OptionsMenuResetButton>(parts, optionsRoot, "button_reset.xml");
    if (resetButton != nullptr) {
        resetButton->optionsResetProgressPopup = &reset;
    }

    // The console's own pages, reached from the pills beside the card.
    kit.OpenPart(optionsRoot, "console_options_side.xml");
    auto* rumbleButton = kit.PartTap(optionsRoot, "console_button_rumble.xml");
    auto* dataButton = kit.PartTap(optionsRoot, "console_button_data.xml");
    options.rewatchIntroButton = ScriptOf(intro);
    options.rumbleButton = rumbleButton;
    options.dataButton = dataButton;
    // Each of these two calls moves its new page to the front of the screen, so the data page,
    // built second, ends up in front of the rumble page and both in front of the card.
    options.optionsRumbleMenu = &BuildRumble(parts, screen, options);
    options.optionsDataMenu = &BuildData(parts, screen, options);
    platform::Handle<::console::SwitchOptionsMenu> owner = &options;
    OnRelease(rumbleButton, [owner] {
        if (auto* o = owner.Get()) {
            o->OnRumble();
        }
    });
    OnRelease(dataButton, [owner] {
        if (auto* o = owner.Get()) {
            o->OnData();
        }
    });

    // The order here is the order given to `Chain`: the card's pills, the console's two pages, the
    // toggles and language, and close last. The `Chain` call lists the entries by index, so a
    // button added here must be added there as well.
    shell::ButtonScript* cardButtons[] = {ScriptOf(intro),       ScriptOf(contact), ScriptOf(tutorial),
                                          ScriptOf(resetButton), rumbleButton,      dataButton,
                                          ScriptOf(musicButton), ScriptOf(sound),   ScriptOf(languageButton),
                                          ScriptOf(close)};
    Chain({cardButtons[0], cardButtons[1], cardButtons[2], cardButtons[3], cardButtons[4], cardButtons[5],
           cardButtons[6], cardButtons[7], cardButtons[8], cardButtons[9]});
    // B on any of them closes the card, as the close button does.
    platform::Handle<::console::SwitchMainMenu> menuHandle = &menu;
    // Entries of parts that were not found are null, and `OnBack` passes over them.
    for (shell::ButtonScript* b : cardButtons) {
        OnBack(b, [menuHandle] {
            if (auto* m = menuHandle.Get()) {
                m->CloseOptions();
            }
        });
    }

    // The index ties a picture to its language: k = 3 takes "options_language_button.xml_2" and
    // gets French from `kLanguageButtons`. Changing the order of one without the other would make
    // a button set a language other than the one it shows.
    for (int k = 0; k < menus::OptionsLanguageSelect::kLanguages; ++k) {
        const std::string name = Copy("options_language_button", k);
        language.buttons[k] = kit.PartPlayer(languageRoot, name);
        SceneObject* part = kit.Part(languageRoot, name);
        if (part == nullptr) {
            continue;
        }
        // One part carries two components: this one is the button script that holds the focus and
        // its neighbours, and the one added below holds the language and the links to the pages.
        auto& choice = part->Add<::console::SwitchLanguageButton>();
        parts.focusMark->Mark(&choice);
        auto& b = part->Add<::console::SwitchOptionsLanguageButton>();
        b.optionsMenu = &options;
        b.optionsLanguageSelect = &language;
        b.switchOptionsLanguageMenu = &language;
        b.language = kLanguageButtons[k];
        b.loader = &kit.Loader();
        // Each button is linked both ways with the one before it, whose script was added in the
        // previous round, so the loop has to run upwards. The first button has no predecessor yet
        // and is kept as `englishButton`.
        if (k == 0) {
            language.englishButton = &choice;
        } else if (auto* before = kit.Part(languageRoot, Copy("options_language_button", k - 1))) {
            auto* previous = before->Get<shell::ButtonScript>();
            previous->nextButton = &choice;
            choice.prevButton = previous;
        }
    }
    // Joins the ends into a ring once all buttons exist: next from the last language goes to
    // English, and previous from English goes to the last, copy 8, whose name ends in "_7".
    if (auto* first = language.englishButton.Get()) {
        if (auto* last =
                kit.Part(languageRoot, Copy("options_language_button", kLanguageButtons.size() - 1))) {
            auto* lastButton = last->Get<shell::ButtonScript>();
            lastButton->nextButton = first;
            first->prevButton = lastButton;
        }
    }
    language.optionsLanguageButton = ScriptOf(languageButton);
    if (auto* next = kit.PartButton<menus::LanguageSelectNextButton>(languageRoot, "button_next.xml")) {
        next->optionsLanguageSelect = &language;
    }

    SceneObject* reset0 = resetRoot;
    auto* yes = Marked<menus::OptionsResetProgressYesButton>(parts, reset0, "button_yes.xml");
    auto* no = Marked<menus::OptionsResetProgressNoButton>(parts, reset0, "button_no.xml");
    if (yes != nullptr) {
        yes->optionsResetProgressPopup = &reset;
        // Kept for `BuildLevelSelect`, which gives this button its level select; that screen does
        // not exist yet at this point.
        parts.resetYes = yes;
    }
    if (no != nullptr) {
        no->optionsResetProgressPopup = &reset;
    }
    // No stands first, and it is also the button that gets the focus when the question opens.
    Chain({ScriptOf(no), ScriptOf(yes)});
    // The question takes the focus while it shows and gives it back to the reset pill.
    shell::ButtonScript* noButton = ScriptOf(no);
    shell::ButtonScript* resetPill = ScriptOf(resetButton);
    // Since the focus lands on No, pressing the same controller button again answers No.
    OnRelease(resetPill, [noButton] { Focus(noButton); });
    // Both answers hand the focus back on release. Back runs neither answer, so it has to hide the
    // question itself before it returns the focus.
    for (shell::ButtonScript* answer : {ScriptOf(yes), ScriptOf(no)}) {
        OnRelease(answer, [resetPill] { Focus(resetPill); });
        platform::Handle<menus::OptionsResetProgressPopup> question = &reset;
        OnBack(answer, [question, resetPill] {
            if (auto* q = question.Get()) {
                q->Hide();
            }
            Focus(resetPill);
        });
    }

    // The rumble and data pages are not in this list because their builders have already made them
    // inactive.
    for (SceneObject* popup : {resetRoot, languageRoot, optionsRoot}) {
        popup->SetActive(false);
    }
    return options;
}

}  // namespace

// Builds the screen from front to back: the popups come before the menu's buttons, so an open
// popup is hit first, and the background comes last so that it lies behind everything.
void BuildMainMenu(ConsoleParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "mainMenu");
    auto& menu = screen->Add<::console::SwitchMainMenu>();
    // The same cover is handed to the play, cloud and editor buttons below, so it has to be made
    // before them.
    menu.fade = &kit.Cover(screen, kScreenCentre);
    auto& options = BuildOptions(parts, screen, menu);
    menu.optionsMenu = &options;

    auto* bubbleLayer = SceneObject::Create("bubbles", screen);
    auto& bubbles = bubbleLayer->Add<::console::SwitchBubbleScript>();
    // The script gets one ready-made bubble object, which sits on the script's own layer.
    bubbles.bubble = &kit.Add(bubbleLayer, "bubble", "menu_bubble").Object();

    auto& play = kit.Button<menus::MainMenuPlayButton>(screen, "console_button_play", {420, -232});
    play.fade = menu.fade;
    auto& cloud = kit.Button<menus::MainMenuCloudPlayButton>(screen, "console_button_cloud", {880, -390});
    cloud.fade = menu.fade;
    auto& editor = kit.Button<menus::MainMenuEditorButton>(screen, "console_button_editor", {1120, -390});
    editor.fade = menu.fade;
    auto& optionsButton = kit.Button<::console::SwitchMainMenuOptionsButtonScript>(
        screen, "console_button_options", {1200, -640});
    optionsButton.switchMainMenu = &menu;
    auto& musicToggle =
        kit.Button<menus::MainMenuMuteMusicButton>(screen, "console_button_music", {80, -640});
    menu.playButton = ScriptOf(&play);
    // Can only be set now: the options card is built first, to lie in front, and the button that
    // opens it is made later.
    options.mainMenuOptionsButton = ScriptOf(&optionsButton);
    parts.mainMenuOptionsButton = ScriptOf(&optionsButton);
    // The order given to `Chain` starts at play, which is also the menu's `playButton`, and ends
    // at the music toggle.
    Chain({ScriptOf(&play), ScriptOf(&cloud), ScriptOf(&editor), ScriptOf(&optionsButton),
           ScriptOf(&musicToggle)});

    kit.Add(screen, "hints", "console_hints_menu");
    menu.title = &kit.Add(screen, "title", "mainmenu_title", {420, -500}).Object();
    menu.title->SetLocalScale({0.62f, 0.62f, 1});
    menu.glowes = &kit.Add(screen, "glowes", "mainmenu_glow", {420, -520}).Object();
    menu.glowes->SetLocalScale({0.7f, 0.7f, 1});
    // Has to stay the last piece added to the screen, or it would cover whatever is added after
    // it.
    kit.Add(screen, "background", "console_mainmenu_background");
    // Hands the finished screen to the game, once its buttons and popups are linked.
    parts.game->mainMenu = screen;
}

}  // namespace scenes::console
