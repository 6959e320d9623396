#pragma once

// A small game for the adverts' tests: a main controller over a real save store and profile,
// the real advertising manager on the camera's object, and the headless host's scripted networks.

#include "../shell/quiet_game.h"

#include <string>
#include <vector>

#include "adverts/ad_object.h"
#include "host/headless/headless_host.h"
#include "platform/scene/scene_object.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"

namespace adverts::test {

/// The main controller as the shops see it: the input flag, the profile, the advertising
/// manager, and the level flow's buying and starting written down.
class AdsGame final : public shell::test::QuietGame {
    KEL_COMPONENT(AdsGame)
public:
    bool console = false;
    std::vector<std::string> calls;
    platform::Handle<shell::PlayerProfile> profile;
    platform::Handle<AdObject> ad;

    int StartPriority() const override { return -10; }
    void Awake() override {
        Publish(this);
        loaded.mapType = shell::LoadedLevelData::MapType::Campaign;
    }
    shell::PlayerProfile* GetProfile() override { return profile.Get(); }
    shell::AdHooks* GetAd() override { return ad.Get(); }
    bool IsSwitchVersion() const override { return console; }
    bool BuyHelpWithSecrets() override {
        auto* p = profile.Get();
        if (p == nullptr || p->GetNumberOfStars() < GetOneHelpPrice()) {
            return false;
        }
        p->BuyHelpWithSecrets(loaded.selectedChapter, loaded.selectedLevel);
        calls.emplace_back("BuyHelpWithSecrets");
        return true;
    }
    bool BuyHelpWithAd() override {
        calls.emplace_back("BuyHelpWithAd");
        return true;
    }
    bool ShowCampaignLevel(int chapter, int level) override {
        calls.push_back("ShowCampaignLevel " + std::to_string(chapter) + " " + std::to_string(level));
        return true;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call;
        }
        return n;
    }
};

struct AdsScene {
    explicit AdsScene(host::HeadlessOptions options = {}) : host(std::move(options)) {
        auto* controller = platform::SceneObject::Create("controller");
        store = &controller->Add<shell::SaveData>();
        store->writerPeriod = std::chrono::hours(1);
        profile = &controller->Add<shell::PlayerProfile>();
        profile->saveData = store;
        game = &controller->Add<AdsGame>();
        game->profile = profile;
        camera = platform::SceneObject::Create("Main Camera");
        ad = &camera->Add<AdObject>();
        game->ad = ad;
    }

    /// Starts the scene: the manager sets its networks up and their first loads end.
    void Begin() { host.Step(host::FrameQueue::kLoadFrames + 2); }
    /// Runs until every network has reported what it had to, and a frame more.
    void Settle() {
        host.StepUntil(
            [this] {
                return host.bannerNetwork.Idle() && host.interstitialNetwork.Idle() &&
                       host.videoNetwork.Idle() && host.engineAdverts.Idle();
            },
            3 * host::FrameQueue::kLateFrames);
        host.Step(2);
    }

    /// Seconds of frames at 60 a second.
    void RunFor(float seconds) { host.StepFor(seconds); }

    host::HeadlessHost host;
    shell::SaveData* store = nullptr;
    shell::PlayerProfile* profile = nullptr;
    AdsGame* game = nullptr;
    platform::SceneObject* camera = nullptr;
    AdObject* ad = nullptr;
};

}  // namespace adverts::test
