/*
 * Shows one online level on a tile and starts it when pressed. Filling the tile copies the level's
 * data and decodes its payload into a document that the tile owns; without that document a press
 * does nothing. A press reports the level to the server, and the answer leads to `PlayLevel`,
 * which closes the cover and then loads and plays the board from the tile's own document. Handles
 * guard the callbacks against a tile that has gone, and a shared token tells whether the start
 * request is still pending.
 */
#include "console/lists/switch_cloud_level_button.h"

#include "animation/text/text_instance.h"
#include "menus/common/sounds.h"
#include "online/browser/cloud_play.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "shell/game/game.h"
#include "shell/services/analytics_events.h"

namespace console {
namespace {

using animation::Fla::SymbolInstance;

void SetText(animation::Fla::TextInstance* field, const std::string& text) {
    if (field != nullptr) {
        field->SetText(text);
        field->Refresh();
    }
}

void SetChildActive(platform::SceneObject& tile, const char* name, bool active) {
    if (platform::SceneObject* child = tile.Find(name)) {
        child->SetActive(active);
    }
}

}  // namespace

bool SwitchCloudLevelButton::Activate(const SwitchCloudDownloadScript::CloudLevel& level) {
    platform::SceneObject& tile = Object();
    if (SymbolInstance* own = Symbol()) {
        own->SetFirstFrame(kFilledFrame);
        own->Refresh();
    }
    if (platform::SceneObject* loading = tile.Find("loading")) {
        loading->SetActive(true);
        if (auto* dots = loading->GetInChildrenFirst<SymbolInstance>()) {
            dots->Play(true);
        }
    }
    // Hidden until `ShowImage` has a new picture, so the previous level's picture never stands
    // beside the new texts.
    SetChildActive(tile, "thumbnail", false);
    SetText(nameText.Get(), level.name);
    SetText(playsText.Get(), level.numberOfPlays);
    SetText(likesText.Get(), level.numberOfLikes);
    SetText(creatorText.Get(), level.userName);
    // A copy, because the download script drops its list at the next refresh while this tile may
    // still be showing the level.
    level_ = level;
    levelID = level.id;
    levelName = level.name;
    imageLoaded = false;
    // On false the texts are already set and the loading part is still on; the caller switches the
    // whole tile off.
    return ShowImage(level.base64);
}

puzzle::TinyPlayfieldLoader* SwitchCloudLevelButton::Thumbnail() const {
    platform::SceneObject* thumbnail = Object().Find("thumbnail");
    return thumbnail != nullptr ? thumbnail->GetInChildrenFirst<puzzle::TinyPlayfieldLoader>(true) : nullptr;
}

bool SwitchCloudLevelButton::ShowImage(const std::string& base64) {
    // Cleared first, so that a payload that fails leaves no older level for `Release` to start.
    document_.reset();
    // The payload comes from the network: one that is no level leaves the tile unfilled.
    const std::optional<std::string> text = online::RequestManager::Base64Decode(base64);
    puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(text.value_or(""));
    if (!text || !parsed) {
        return false;
    }
    // Held by the tile and not by this call, so the pointer given to the thumbnail below outlives
    // the call.
    document_ = std::make_shared<const puzzle::LevelDocument>(std::move(*parsed.document));
    SetChildActive(Object(), "thumbnail", true);
    if (puzzle::TinyPlayfieldLoader* thumbnail = Thumbnail()) {
        thumbnail->LoadLevel(document_.get());
    }
    SetChildActive(Object(), "loading", false);
    imageLoaded = true;
    return true;
}

void SwitchCloudLevelButton::Release(const glm::vec3& /*position*/) {
    online::RequestManager* server = online::RequestManager::Shared();
    // `starting_` counts as expired before the first press too, so that one passes; while a
    // request holds the token, further presses are ignored.
    if (server == nullptr || !document_ || !starting_.expired()) {
        return;
    }
    menus::ButtonInSound();
    // The level is the tile's own; the answer only says that the server counted the play.
    auto token = std::make_shared<int>(0);
    starting_ = token;
    // Set before the request goes out, so that an answer arriving during `StartLevel` finds it set
    // and clears it in `PlayLevel`.
    waiting_ = true;
    SetChildActive(Object(), "loading", true);
    server->StartLevel(levelID, [self = platform::Handle<SwitchCloudLevelButton>(this), token](
                                    const std::string&, const std::string&) {
        if (self) {
            self.Get()->PlayLevel();
        }
    });
}

void SwitchCloudLevelButton::Update() {
    ButtonScript::Update();
    // `PlayLevel` clears `waiting_` when the answer comes. If it is still set after the token has
    // gone, the callback was destroyed without being called, and the tile can be pressed again.
    if (waiting_ && starting_.expired()) {
        waiting_ = false;
        SetChildActive(Object(), "loading", false);
    }
}

void SwitchCloudLevelButton::PlayLevel() {
    waiting_ = false;
    SetChildActive(Object(), "loading", false);
    shell::AnalyticsEvents::CloudLevelLoaded();
    const puzzle::TinyPlayfieldLoader* thumbnail = Thumbnail();
    const int color = thumbnail != nullptr ? thumbnail->HighestSoapColor() : 0;
    // May run only once the cover has closed, so it holds a handle and checks the tile, the game
    // and the document again at that time.
    auto play = [self = platform::Handle<SwitchCloudLevelButton>(this), color] {
        SwitchCloudLevelButton* tile = self.Get();
        shell::Game* game = shell::Game::Shared();
        if (tile == nullptr || game == nullptr || !tile->document_) {
            return;
        }
        if (online::CloudMyLevels* history = online::CloudMyLevels::sharedInstance()) {
            const SwitchCloudDownloadScript::CloudLevel& l = tile->level_;
            history->LevelDownloaded(l.id, {{"MapName", l.name},
                                            {"CreatorName", l.userName},
                                            {"MapUrl", l.id},
                                            {"base64", l.base64},
                                            {"Plays", l.numberOfPlays},
                                            {"Likes", l.numberOfLikes}});
        }
        // The board has backgrounds for the five colours only.
        const int backgroundColor = color >= 0 && color < online::CloudLevelElement::kNumColors ? color : 0;
        // Own copies of the pointer and the strings keep the level intact through the calls below,
        // even if the tile is filled with another level meanwhile.
        const std::shared_ptr<const puzzle::LevelDocument> document = tile->document_;
        const std::string id = tile->levelID;
        const std::string name = tile->levelName;
        shell::PlayScreen* board = tile->playfield.Get();
        // The board is loaded before the game shows it and starts playing after that. Without a
        // board the game still changes to the playfield.
        if (board != nullptr) {
            board->LoadFromCloud(name, document.get(), id, backgroundColor);
        }
        game->ShowPlayfieldFromCloud(id, name);
        if (board != nullptr) {
            board->Play(true);
        }
    };
    // Without a cover the level starts at once, and no music is chosen here.
    if (animation::FadeScript* cover = fade.Get()) {
        cover->FadeIn(play, online::CloudLevelElement::MusicFor(color));
    } else {
        play();
    }
}

}  // namespace console
