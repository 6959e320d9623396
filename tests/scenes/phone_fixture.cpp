#include "phone_fixture.h"

#include <cstdlib>

#include "editor/store/editor_save.h"
#include "puzzle/level/level_document.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"

namespace scenes::test {

void Phone::Picture(const std::string& name) {
    if (const char* folder = std::getenv("KEL_PICTURES")) {
        Save(std::string(folder) + "/" + name + ".png");
    }
}

std::string Phone::AddOwnLevel(const std::string& document) {
    auto* own = dynamic_cast<editor::EditorSave*>(Game().GetEditorSave());
    auto* link = Game().editor ? Game().editor->Get<puzzle::PlayScreenLink>() : nullptr;
    const puzzle::LevelDocument::Parsed level = puzzle::LevelDocument::Parse(document);
    if (own == nullptr || link == nullptr || !link->playfield || !level || !level.document->solution) {
        return "";
    }
    const std::string file = own->CreateNewLevel();
    Game().GetLoadedLevelData().EditorLoaded(file, "");
    link->playfield->LoadEditor(file, &*level.document, "", editor::EditorSave::kEditorBackground);
    own->EditorLevelValidated(*level.document->solution);
    return file;
}

void Phone::SkipEditorTutorial() {
    shell::PlayerProfile* profile = Game().GetProfile();
    profile->SetEditorListTutorialPlayed();
    profile->SetEditorTutorialPlayed();
    profile->SetEditorValidListTutorialPlayed();
}

}  // namespace scenes::test
