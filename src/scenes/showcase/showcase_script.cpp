/*
 * Runs the title, the soaps and the cover side by side from one update a frame. The cover goes
 * round through callbacks: Update closes it, CoverClosed changes the language while the screen is
 * hidden and opens it again, and the end of the opening clears covering_ so that the shown time
 * counts from zero.
 */
#include "scenes/showcase/showcase_script.h"

#include "platform/scene/scene.h"

namespace scenes {

using Language = animation::FLALoader::Language;

void ShowcaseScript::Awake() {
    Publish(this);
}

void ShowcaseScript::Start() {
    loader->languageToChange = Language::English;
    logo->PlayAnimation("intro");
    for (auto& soap : soaps) {
        soap->PlayAnimation("idle", true);
    }
}

void ShowcaseScript::Update() {
    const float dt = platform::Time().deltaTime;
    if (!logoIdle_ && logo->animFinished) {
        logoIdle_ = true;
        logo->PlayAnimation("idle", true);
    }
    sinceBump_ += dt;
    if (sinceBump_ >= kBumpEverySeconds && !soaps.empty()) {
        sinceBump_ = 0;
        auto& soap = soaps[nextSoap_];
        // Wraps round at the end: with five soaps, 4 is followed by 0.
        nextSoap_ = (nextSoap_ + 1) % static_cast<int>(soaps.size());
        soap->PlayAnimation("bump");
    }
    for (auto& soap : soaps) {
        if (soap->animFinished) {
            soap->PlayAnimation("idle", true);
        }
    }
    // The title and soaps above keep moving during a cover; only the shown time stands still.
    if (covering_) {
        return;
    }
    shownFor_ += dt;
    if (shownFor_ < kShownSeconds) {
        return;
    }
    covering_ = true;
    // The callback runs later, so it checks through a handle that the script still exists.
    platform::Handle<ShowcaseScript> self(this);
    auto closed = [self] {
        if (self) {
            self->CoverClosed();
        }
    };
    // Every other cover closes as a bubble.
    if (covers_++ % 2 == 0) {
        fade->FadeIn(closed);
    } else {
        fade->FadeInWithoutBubble(closed);
    }
}

void ShowcaseScript::CoverClosed() {
    language_ = (language_ + 1) % static_cast<int>(Language::NumLanguages);
    loader->languageToChange = static_cast<Language>(language_);
    platform::Handle<ShowcaseScript> self(this);
    fade->FadeOut([self] {
        if (self) {
            self->covering_ = false;
            self->shownFor_ = 0;
        }
    });
}

}  // namespace scenes
