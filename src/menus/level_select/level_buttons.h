#pragma once

#include <glm/glm.hpp>
#include <string>

#include "animation/fade/fade_script.h"
#include "menus/level_select/level_select_popup.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"

namespace menus {

/// One level's button on a chapter page; its picture (the alt symbol) shows the level's state.
/// A drag beyond `kDragLimit` hands the gesture to the page scroller.
class CampaignLevelButton : public shell::ButtonScript {
    KEL_COMPONENT(CampaignLevelButton)
public:
    static constexpr float kDragLimit = 0.4f;

    /// The own level's file name; written by the older level-pack screens only.
    std::string filename;
    int idx = 0;       ///< level index 0..19, from the object's name at release
    int chapter = -1;  ///< 0-based; -1 until the level select fills the button
    glm::vec3 tapPosition{0};

    /// The level's picture.
    animation::Fla::SymbolInstance* LevelAlt() const;
    virtual void Prepare();

    void Start() override { Prepare(); }
    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3& position) override;
    virtual void OnRelease();
};

/// The level select's button to the online levels.
class CampaignCloudButton : public shell::ButtonScript {
    KEL_COMPONENT(CampaignCloudButton)
public:
    static constexpr float kDragLimit = 0.2f;

    platform::Handle<animation::FadeScript> fade;
    glm::vec3 tapPosition{0};

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3& position) override;
};

/// The secrets bubble: opens the secrets shop.
class LevelSelectBubble : public shell::ButtonScript {
    KEL_COMPONENT(LevelSelectBubble)
public:
    platform::Handle<LevelSelectPopup> levelSkip;

    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Release(const glm::vec3& position) override;
};

}  // namespace menus
