#pragma once

#include <array>

#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"
#include "animation/text/text_instance.h"
#include "menus/common/popup.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"

namespace menus {

class OptionsMenu;

/// The language picture's frame of a language (the pictures' order is not the library's).
float LanguageFrame(animation::FLALoader::Language language);

/// The page of the nine languages. Opened from the options it closes alone; opened at the first
/// start (`hideOptions`) closing it closes the whole options screen.
class OptionsLanguageSelect : public Popup {
    KEL_COMPONENT(OptionsLanguageSelect)
public:
    static constexpr int kLanguages = 9;

    bool hideOptions = true;
    std::array<platform::Handle<animation::Fla::SymbolInstance>, kLanguages> buttons;
    platform::Handle<OptionsMenu> optionsMenu;
    platform::Handle<animation::FLALoader> loader;

    virtual void Show();
    virtual void Hide();
    void InitButtons();
    void LanguageSelected();
};

/// The are-you-sure card before resetting the campaign progress.
class OptionsResetProgressPopup : public Popup {
    KEL_COMPONENT(OptionsResetProgressPopup)
public:
    void Show() { OpenPopup(); }
    void Hide() { ClosePopup(); }
};

/// The options screen over the main menu.
class OptionsMenu : public Popup {
    KEL_COMPONENT(OptionsMenu)
public:
    static constexpr const char* kVersionLine = "Kelvarin v{0}";
    /// The frame of the card's open state.
    static constexpr float kOpenFrame = 3;

    platform::Handle<shell::ButtonScript> backButton;
    platform::Handle<animation::Fla::TextInstance> bubblesPoppedText;
    platform::Handle<animation::Fla::TextInstance> versionText;
    platform::Handle<animation::Fla::SymbolInstance> languageButton;
    platform::Handle<OptionsLanguageSelect> optionsLanguageSelect;

    virtual void InitLanguageButton();
    virtual void Show();
    virtual void Hide();
    /// The first start without a usable language: the language page, open at once.
    void ShowLanguageSelection();
};

}  // namespace menus
