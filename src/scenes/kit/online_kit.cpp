#include "scenes/kit/online_kit.h"

#include "online/download/cloud_level_download.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "platform/scene/scene.h"
#include "scenes/kit/settings.h"

namespace scenes {

online::ServerRequestsLink& AddOnlineServices(platform::SceneObject& controller,
                                              const platform::LaunchOptions& options,
                                              shell::PlayScreen* playfield) {
    online::OnlineSettings::Configure(SettingsText(), options.serverUrl);
    controller.Add<online::RequestManager>();
    auto& requests = controller.Add<online::ServerRequestsLink>();
    controller.Add<online::CloudMyLevels>();
    controller.Add<online::CloudLevelDownload>().playfield = playfield;
    return requests;
}

}  // namespace scenes
