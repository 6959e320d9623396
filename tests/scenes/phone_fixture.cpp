/*
 * Backs the phone scene tests with a saved picture, levels put in place without playing the
 * editor, and a scripted level server. The helpers work on the running game's own objects, so they
 * need a scene that started without error. The server's answers come from a responder set on the
 * host, which stays in force for later requests.
 */
#include "phone_fixture.h"

#include <cstdlib>

#include "editor/store/editor_save.h"
#include "host/headless/recording_services.h"
#include "online/requests/request_manager.h"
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
    // Everything is checked before anything is created, so an unreadable document or one without a
    // solution leaves no half-made level behind.
    if (own == nullptr || link == nullptr || !link->playfield || !level || !level.document->solution) {
        return "";
    }
    // The new file name ties the next three steps together: the level is made current, loaded into
    // the playfield, then validated with its solution.
    std::string file = own->CreateNewLevel();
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

void Phone::ServeSharedLevel(const std::string& level, const std::string& name) {
    // Captured by value, because the responder runs after this call has returned.
    Host().http.responder = [level, name](const std::string& url, const platform::Http::Fields&) {
        if (url.ends_with("/GetLevel")) {
            // Base64 keeps the document's own quotes and angle brackets out of the attribute; the
            // name goes in as it is, so it must hold none.
            return host::RecordingHttp::Reply{200, "<r><level base64=\"" +
                                                       online::RequestManager::Base64Encode(level) +
                                                       "\" name=\"" + name + "\"/></r>"};
        }
        return host::RecordingHttp::Reply{200, "null"};
    };
}

}  // namespace scenes::test
