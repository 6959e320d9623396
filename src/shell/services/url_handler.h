#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace shell {

/// The deep links that open the game (scheme "kelvarin"): the exact texts "createnewlevel",
/// "opencloud" and "openrandomcloud" pick a screen; independently, the text after the last "?"
/// is an online level id to download and play. It handles the link of a cold start when it
/// starts, after the main controller, and the links that reach the running game after that.
class URLHandler final : public platform::Component {
    KEL_COMPONENT(URLHandler)
public:
    static constexpr const char* kCreateNewLevel = "createnewlevel";
    static constexpr const char* kOpenCloud = "opencloud";
    static constexpr const char* kOpenRandomCloud = "openrandomcloud";
    /// An old preference, read and deleted at start.
    static constexpr const char* kStartUrlPreference = "StartURL";

    static URLHandler* Shared() { return SharedHandle().Get(); }

    void OpenURL(const std::string& url) { HandleURL(url); }
    /// What the host calls when a link opens the running game.
    void AndroidHandleOpenURL(const std::string& url) { HandleURL(url); }
    void HandleURL(const std::string& url);

    int StartPriority() const override;
    void Start() override;
    /// Takes the links that reached the running game, once it takes input.
    void Update() override;

private:
    static platform::Handle<URLHandler>& SharedHandle() {
        static platform::Handle<URLHandler> shared;
        return shared;
    }
};

}  // namespace shell
