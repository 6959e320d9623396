/*
 * Turns taps on the level select into a level start, the online levels or the secrets shop. `Tap`
 * and `Touch` of the level and cloud buttons measure how far the finger has gone and give the
 * gesture up once it is a drag. The release of a level button asks the profile for the level's
 * status and acts on it. Where a fade is used, the screen change is handed to it as a callback;
 * without one it happens at once.
 */
#include "menus/level_select/level_buttons.h"

#include "animation/doors/music.h"
#include "menus/common/sounds.h"
#include "menus/level_select/level_select_popup.h"
#include "menus/level_select/new_level_select.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace menus {
namespace {

animation::Music ChapterMusic(int chapter) {
    // A chapter outside the range gives `NumMusic`. Inside it the chapter is an offset from
    // `Chapter1`, so chapter 2 gives the value two above it; the enum must keep the chapters in a
    // row.
    if (chapter < 0 || chapter >= NewLevelSelect::kChapters) {
        return animation::Music::NumMusic;
    }
    return static_cast<animation::Music>(static_cast<int>(animation::Music::Chapter1) + chapter);
}

}  // namespace

animation::Fla::SymbolInstance* CampaignLevelButton::LevelAlt() const {
    // The button's own symbol is opened into objects, so that its picture is a player of its own.
    if (auto* own = Symbol(); own != nullptr && !own->opened) {
        own->open = true;
        own->CheckOpenClose();
    }
    auto* alt = Object().Find(NewLevelSelect::kAlt);
    return alt != nullptr ? alt->Get<animation::Fla::SymbolInstance>() : nullptr;
}

void CampaignLevelButton::Prepare() {
    if (auto* alt = LevelAlt()) {
        alt->SetLayerVisible("selected", false);
    }
}

void CampaignLevelButton::Tap(const glm::vec3& position) {
    tapPosition = position;
}

void CampaignLevelButton::Touch(const glm::vec3& position) {
    // This is the straight line from the tap point: 0.3 across and 0.3 up make about 0.42, which
    // is past the limit of 0.4.
    if (glm::distance(position, tapPosition) > kDragLimit) {
        userInteractionDisabled = true;
    }
}

void CampaignLevelButton::Release(const glm::vec3& /*position*/) {
    OnRelease();
}

void CampaignLevelButton::OnRelease() {
    ButtonInSound();
    // A button that hasn't been filled makes its sound but starts nothing.
    if (chapter == -1) {
        return;
    }
    idx = NewLevelSelect::LevelIndexOf(Object().Name());
    auto* game = shell::Game::Shared();
    auto* profile = game != nullptr ? game->GetProfile() : nullptr;
    if (profile == nullptr) {
        return;
    }
    using Status = shell::PlayerProfile::LevelStatus;
    const Status status = profile->GetLevelStatus(chapter, idx);
    if (status == Status::Locked) {
        if (auto* own = Symbol()) {
            own->Play(false);
        }
        return;
    }
    // This status goes straight to the level, without the cover or the chapter's music.
    if (status == Status::NextUnlockable) {
        game->ShowCampaignLevel(chapter, idx);
        return;
    }
    // The level select's cover, with the chapter's music.
    NewLevelSelect* select = nullptr;
    for (auto* at = Object().Parent(); at != nullptr && select == nullptr; at = at->Parent()) {
        select = at->Get<NewLevelSelect>();
    }
    // The fade may outlast this button, so the callback copies the two numbers and doesn't capture
    // `this`.
    const int c = chapter;
    const int l = idx;
    auto start = [c, l]() {
        if (auto* g = shell::Game::Shared()) {
            g->ShowCampaignLevel(c, l);
        }
    };
    if (select != nullptr && select->fade) {
        select->fade->Object().SetActive(true);
        select->fade->FadeIn(start, ChapterMusic(chapter));
    } else {
        start();
    }
}

void CampaignCloudButton::Tap(const glm::vec3& position) {
    tapPosition = position;
}

void CampaignCloudButton::Touch(const glm::vec3& position) {
    if (glm::distance(position, tapPosition) > kDragLimit) {
        userInteractionDisabled = true;
    }
}

void CampaignCloudButton::Release(const glm::vec3& /*position*/) {
    auto show = []() {
        if (auto* g = shell::Game::Shared()) {
            g->ShowCloudLevels();
        }
    };
    if (auto* f = fade.Get()) {
        f->Object().SetActive(true);
        f->FadeIn(show);
    } else {
        show();
    }
}

void LevelSelectBubble::Release(const glm::vec3& /*position*/) {
    if (auto* popup = levelSkip.Get()) {
        popup->ShowInapp();
    }
}

}  // namespace menus
