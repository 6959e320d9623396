#pragma once

// The console's controls on the bare play board: the soap selector with a few markers and the
// controller script, whose events tests call as the focused button would hear them.

#include <string>

#include "../puzzle/play_fixture.h"
#include "console/play/play_control.h"
#include "console/play/soap_selector.h"
#include "puzzle/board/direction.h"

namespace console::test {

struct ConsoleControls {
    SwitchSoapSelector* selector = nullptr;
    SwitchPlayfieldControlScript* control = nullptr;

    /// The direction key that slides the chosen soap by a board direction: the keys are screen
    /// directions.
    void Slide(puzzle::Direction board) const {
        switch (puzzle::TurnForConsole(board)) {
            case puzzle::Direction::East:
                control->OnCursorRight();
                break;
            case puzzle::Direction::West:
                control->OnCursorLeft();
                break;
            case puzzle::Direction::North:
                control->OnCursorUp();
                break;
            default:
                control->OnCursorDown();
                break;
        }
    }
};

inline ConsoleControls AddConsoleControls(puzzle::test::PlayFixture& play, int markers) {
    ConsoleControls made;
    auto* selectorObject = platform::SceneObject::Create("soapSelector");
    made.selector = &selectorObject->Add<SwitchSoapSelector>();
    for (int i = 0; i < markers; ++i) {
        auto* marker = platform::SceneObject::Create("marker" + std::to_string(i), selectorObject);
        marker->SetLocalPosition({10.0f * i, 0, 0});
        made.selector->markers.emplace_back(&marker->Add<animation::Fla::SymbolInstance>());
    }
    made.selector->selector =
        &platform::SceneObject::Create("frame", selectorObject)->Add<animation::Fla::SymbolInstance>();
    made.selector->selectMessage =
        &platform::SceneObject::Create("message", selectorObject)->Add<animation::Fla::SymbolInstance>();
    play.playfield->switchSoapSelector = made.selector;
    made.control = &play.playfield->Object().Add<SwitchPlayfieldControlScript>();
    return made;
}

}  // namespace console::test
