/*
 * Bundles the host's services as plain pointers, so a scene can hand all of them around as one
 * value. The types are only declared here, so including this header pulls in no service header;
 * code that calls a service must include the one defining it.
 */
#pragma once

namespace platform {

class Input;
class Files;
class Content;
class Preferences;
class DeviceInfo;
class Haptics;
class Log;
class TextKeyboard;
class PhoneServices;
class Analytics;
class RemoteSettings;
class ConsoleAccount;
class Http;
class BannerNetwork;
class InterstitialNetwork;
class VideoNetwork;
class EngineAdverts;
class HouseAdvertWords;
class Graphics;
class SceneLoader;

/// Every device service the game reaches, as the host provides them. The host owns them; a
/// scene only borrows them.
struct Services {
    // Pointers start null until filled in.
    Input* input = nullptr;
    Files* files = nullptr;
    Content* content = nullptr;
    Preferences* preferences = nullptr;
    DeviceInfo* device = nullptr;
    Haptics* haptics = nullptr;
    // DebugLog tests this one before use and drops the line when it is null.
    Log* log = nullptr;
    TextKeyboard* keyboard = nullptr;
    PhoneServices* phone = nullptr;
    Analytics* analytics = nullptr;
    RemoteSettings* remoteSettings = nullptr;
    ConsoleAccount* consoleAccount = nullptr;
    Http* http = nullptr;
    BannerNetwork* bannerNetwork = nullptr;
    InterstitialNetwork* interstitialNetwork = nullptr;
    VideoNetwork* videoNetwork = nullptr;
    EngineAdverts* engineAdverts = nullptr;
    HouseAdvertWords* houseAdvertWords = nullptr;
    Graphics* graphics = nullptr;
    SceneLoader* scenes = nullptr;
};

}  // namespace platform
