/*
 * Puts the online services on the controller and finds the objects that an online result is shown
 * on. The search goes by object name and component type, so it relies on the play screen being
 * built first.
 */
#include "scenes/kit/online_kit.h"

#include "menus/finish/game_finish_screen.h"
#include "online/download/cloud_level_download.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "platform/scene/scene.h"
#include "scenes/kit/settings.h"

namespace scenes {

online::ServerRequestsLink& AddOnlineServices(platform::SceneObject& controller,
                                              const platform::LaunchOptions& options,
                                              shell::PlayScreen* playfield) {
    // The settings are configured before any of the request components exist.
    online::OnlineSettings::Configure(SettingsText(), options.serverUrl);
    controller.Add<online::RequestManager>();
    auto& requests = controller.Add<online::ServerRequestsLink>();
    controller.Add<online::CloudMyLevels>();
    controller.Add<online::CloudLevelDownload>().playfield = playfield;
    return requests;
}

std::optional<AfterLevelHost> FindAfterLevelHost(SceneKit& kit, platform::SceneObject* playfield) {
    AfterLevelHost host;
    // Each lookup tolerates a null from the one before, so whatever is absent ends in the single
    // check below. That check tests `host.play` before asking it for its fade, and the order must
    // stay so.
    host.play = playfield != nullptr ? playfield->Get<shell::PlayScreen>() : nullptr;
    platform::SceneObject* finish = playfield != nullptr ? playfield->Find("finish") : nullptr;
    host.finish = finish != nullptr ? finish->Get<menus::GameFinishScreen>() : nullptr;
    host.views = finish != nullptr ? finish->Find("Layer 1") : nullptr;
    if (host.play == nullptr || host.finish == nullptr || host.views == nullptr ||
        host.play->GetFade() == nullptr) {
        kit.Fail("the online result needs the play screen's after-level host");
        return std::nullopt;
    }
    return host;
}

}  // namespace scenes
