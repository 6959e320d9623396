#pragma once

#include <vector>

#include "animation/doors/fade_host.h"
#include "animation/fade/fade_script.h"
#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"
#include "platform/scene/handle.h"

namespace scenes {

/// Runs the showcase: the title drops in and rocks, the soaps hop and bump in turn, and every few
/// seconds the cover closes (as a bubble, then as a plain fade), the greeting switches to the next
/// language, and the cover opens again.
class ShowcaseScript final : public animation::FadeHost {
    KEL_COMPONENT(ShowcaseScript)
public:
    static constexpr float kShownSeconds = 2.6f;
    static constexpr float kBumpEverySeconds = 1.3f;

    platform::Handle<animation::FLALoader> loader;
    platform::Handle<animation::FadeScript> fade;
    platform::Handle<animation::Fla::SymbolInstance> logo;
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> soaps;

    int StartPriority() const override { return -10; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void DisableInput() override {}
    void EnableInput() override {}
    void SetMusicVolume(float) override {}
    void SwitchToMusic(animation::Music) override {}

private:
    void CoverClosed();

    int language_ = 0;
    int covers_ = 0;
    int nextSoap_ = 0;
    bool covering_ = false;
    bool logoIdle_ = false;
    float shownFor_ = 0;
    float sinceBump_ = 0;
};

}  // namespace scenes
