#pragma once

#include <vector>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/game/view.h"

namespace online {

/// The result of a solved online level, a view of the after-level host: the level's name, Like
/// and Meh. Both buttons record the level as finished and go back to the online browser.
class CloudFinishScreen : public shell::View {
    KEL_COMPONENT(CloudFinishScreen)
public:
    /// The text of `levelNameText` that shows the level's name.
    static constexpr const char* kLevelNameText = "cloudLevelName";

    /// Objects whose children play glitter in a loop while the screen shows.
    std::vector<platform::Handle<platform::SceneObject>> glitterLayers;
    platform::Handle<shell::ButtonScript> backButton;
    platform::Handle<animation::Fla::SymbolInstance> levelNameText;

    void Show() override;
    void Hide() override;
};

/// Like: covers the screen, records the level as finished, sends the like and lifts the cover
/// only once the server has answered or failed.
class LikeLevelButton : public shell::ButtonDelegate {
    KEL_COMPONENT(LikeLevelButton)
public:
    platform::Handle<animation::FadeScript> fade;
    bool requestFinished = false;

    void OnRelease() override;
};

/// Meh: covers the screen, records the level as finished and opens the browser; sends nothing.
class CloudFinishMehButton : public shell::ButtonDelegate {
    KEL_COMPONENT(CloudFinishMehButton)
public:
    platform::Handle<animation::FadeScript> fade;

    void OnRelease() override;
};

}  // namespace online
