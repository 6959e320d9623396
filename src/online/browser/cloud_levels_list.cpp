/*
 * Fills a flat list of online levels from the server's XML and plays the one whose row is
 * released. `CloudLevelsList` asks the `RequestManager` for the list, drops the old rows and
 * copies a hidden template for each level element; a row later fetches its level by id, decodes it
 * and hands it to the play screen. The answers come through callbacks that hold handles and do
 * nothing once their row or list is gone.
 */
#include "online/browser/cloud_levels_list.h"

#include "animation/text/text_instance.h"
#include "online/requests/request_manager.h"
#include "platform/device/log.h"
#include "puzzle/level/level_document.h"
#include "shell/game/game.h"

namespace online {
namespace {

/// The background colour of every online level.
constexpr int kCloudBackground = 0;

void SetText(const platform::Handle<platform::SceneObject>& object, const std::string& text) {
    if (auto* field = object ? object->Get<animation::Fla::TextInstance>() : nullptr) {
        field->SetText(text);
        field->Refresh();
    }
}

}  // namespace

void CloudLevel::Set(const std::string& name, const std::string& id, const std::string& nPlays,
                     const std::string& nLikes) {
    levelName = name;
    levelID = id;
    plays = nPlays;
    likes = nLikes;
    SetText(levelNameText, name);
    SetText(levelIDText, id);
    SetText(playsText, nPlays);
    SetText(likesText, nLikes);
}

void CloudLevel::Release(const glm::vec3& /*position*/) {
    RequestManager* server = RequestManager::Shared();
    if (server == nullptr) {
        return;
    }
    // The request carries its own copy of the id, whatever `levelID` holds when the answer comes.
    const std::string id = levelID;
    server->GetLevel(id, [self = platform::Handle<CloudLevel>(this), id](const std::string& name,
                                                                         const std::string& payload) {
        shell::Game* game = shell::Game::Shared();
        if (!self || game == nullptr) {
            return;
        }
        // A payload that does not decode goes on as an empty text, so `Parse` has the last word on
        // both kinds of failure.
        const std::optional<std::string> text = RequestManager::Base64Decode(payload);
        const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(text.value_or(""));
        if (!parsed) {
            platform::DebugLog("The online level does not read: " + parsed.error);
            return;
        }
        if (shell::PlayScreen* play = self->playfield.Get()) {
            play->LoadFromCloud(self->levelName, &*parsed.document, id, kCloudBackground);
            play->Play(true);
        }
        game->ShowPlayfieldFromCloud(id, name);
    });
}

void CloudLevelsList::Start() {
    // Both templates are hidden, though only `referenceA` is copied in `ListLoaded`.
    for (const auto* model : {&referenceA, &referenceB}) {
        if (CloudLevel* row = model->Get()) {
            row->Object().SetActive(false);
        }
    }
    RefreshList();
}

void CloudLevelsList::RefreshList() {
    if (RequestManager* server = RequestManager::Shared()) {
        server->LoadList([self = platform::Handle<CloudLevelsList>(this)](const platform::XmlDocument& doc) {
            if (self) {
                self.Get()->ListLoaded(doc);
            }
        });
    }
}

void CloudLevelsList::ListLoaded(const platform::XmlDocument& doc) {
    // The old rows go first, so a missing template leaves the list empty.
    for (const auto& row : levels) {
        if (row) {
            row->Object().Destroy();
        }
    }
    levels.clear();
    CloudLevel* model = referenceA.Get();
    if (model == nullptr) {
        return;
    }
    const platform::SceneObject& source = model->Object();
    int i = 0;
    for (const platform::XmlElement& level : doc.Root().Children()) {
        platform::SceneObject* copy = source.Duplicate(source.Parent());
        // Row i stands i spacings along y from the template: the third, i = 2, is 240 away. The
        // next line replaces only the depth.
        copy->SetLocalPosition(source.LocalPosition() + glm::vec3(0, kRowSpacing * static_cast<float>(i), 0));
        copy->SetLocalPosition({copy->LocalPosition().x, copy->LocalPosition().y, kRowDepth});
        copy->SetLocalScale(source.LocalScale());
        copy->SetLocalRotation(source.LocalRotation());
        // `Start` switched the template off, so its copy has to be switched on.
        copy->SetActive(true);
        auto* row = copy->Get<CloudLevel>();
        row->Set(level.AttributeOr("levelName", ""), level.AttributeOr("id", ""),
                 level.AttributeOr("NumberOfPlays", ""), level.AttributeOr("NumberOfLikes", ""));
        levels.emplace_back(row);
        ++i;
    }
    if (RowScroller* scroller = scoller.Get()) {
        // Comes after the loop, because the scroller works out its range from the rows.
        scroller->Refresh();
        scroller->userInteractionDisabled = false;
    }
}

}  // namespace online
