#include "console/lists/level_tabs.h"

#include "animation/player/symbol_instance.h"
#include "shell/game/game.h"

namespace console {

void SwitchLevelTabs::Show(LevelTab tab) {
    const int shown = int(tab);
    if (!tabs[shown].control) {
        return;  // a tab this scene does not build
    }
    for (int t = 0; t < kLevelTabs; ++t) {
        for (platform::Component* script :
             {tabs[t].list.Get(), static_cast<platform::Component*>(tabs[t].control.Get())}) {
            if (script != nullptr) {
                script->SetEnabled(t == shown);
            }
        }
    }
    // The root's frame shows the tab's header, hints and tiles; redrawn now, so that the list
    // fills tiles that are already showing.
    if (auto* symbol = Get<animation::Fla::SymbolInstance>()) {
        symbol->SetFirstFrame(float(shown));
        symbol->update = true;
        symbol->Refresh();
    }
    if (auto* list = dynamic_cast<SwitchTabList*>(tabs[shown].list.Get())) {
        list->ActivateTab();
    }
    if (auto* fetch = dynamic_cast<SwitchTabDownload*>(download.Get())) {
        fetch->Download();
    }
    if (shell::Game* game = shell::Game::Shared()) {
        game->FocusOnButton(tabs[shown].control.Get());
    }
}

}  // namespace console
