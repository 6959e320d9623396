#pragma once

#include <memory>
#include <string>

#include "animation/fade/fade_script.h"
#include "animation/text/text_instance.h"
#include "console/lists/switch_cloud_download_script.h"
#include "platform/scene/handle.h"
#include "puzzle/level/level_document.h"
#include "puzzle/thumbnails/tiny_playfield_loader.h"
#include "shell/buttons/button_script.h"
#include "shell/game/screens.h"

namespace console {

/// One tile of the online tabs: the level's picture, name, creator and counts. Pressed (A through
/// the tab's control script), it tells the server that the level is played and, once the server
/// has answered, plays it.
class SwitchCloudLevelButton final : public shell::ButtonScript {
    KEL_COMPONENT(SwitchCloudLevelButton)
public:
    /// The tile's own frame once it shows a level.
    static constexpr float kFilledFrame = 1;

    bool imageLoaded = false;
    std::string levelID;
    std::string levelName;
    /// The cover that closes over the lists before the level plays, and the board it plays on.
    platform::Handle<animation::FadeScript> fade;
    platform::Handle<shell::PlayScreen> playfield;
    /// The tile's texts: the level's name, its plays and likes, its creator.
    platform::Handle<animation::Fla::TextInstance> nameText, playsText, likesText, creatorText;

    /// Fills the tile with a level; false (and nothing shown) when its payload is no level.
    bool Activate(const SwitchCloudDownloadScript::CloudLevel& level);
    /// Draws the level's picture; false when the payload is no level.
    bool ShowImage(const std::string& base64);
    puzzle::TinyPlayfieldLoader* Thumbnail() const;

    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3& position) override;
    /// Puts the loading bubbles away once a start request has ended without an answer.
    void Update() override;

private:
    void PlayLevel();

    SwitchCloudDownloadScript::CloudLevel level_;
    std::shared_ptr<const puzzle::LevelDocument> document_;
    /// Held by the start request while it is on its way, so that a second A waits for it; the
    /// tile's loading bubbles show meanwhile.
    std::weak_ptr<int> starting_;
    bool waiting_ = false;
};

}  // namespace console
