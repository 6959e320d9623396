/*
 * Forwards font-rebuild subscriptions and system font requests to the platform, behind the
 * OsFontSource interface so that FLALoader can be given another source.
 */
#include "animation/text/platform_fonts.h"

namespace animation {

namespace {

class SystemFonts final : public OsFontSource {
public:
    std::vector<std::string> InstalledFontNames() override {
        return platform::Font::GetOSInstalledFontNames();
    }
    std::shared_ptr<platform::Font> CreateFont(const std::vector<std::string>& names, int size) override {
        return platform::Font::CreateDynamicFontFromOSFont(names, size);
    }
};

}  // namespace

int SubscribeFontRebuilt(void (*handler)(platform::Font*)) {
    return platform::Font::AddRebuiltCallback(handler);
}

void UnsubscribeFontRebuilt(int id) {
    platform::Font::RemoveRebuiltCallback(id);
}

OsFontSource& PlatformOsFonts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static SystemFonts fonts;
    return fonts;
}

}  // namespace animation
