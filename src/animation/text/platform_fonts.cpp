#include "animation/text/platform_fonts.h"

// The platform's font implementation is on its way; until it is in there are no system fonts and
// no rebuild notifications.
#if __has_include("platform/font/dynamic_font.h")
#define KEL_PLATFORM_FONTS 1
#endif

namespace animation {

namespace {

class SystemFonts final : public OsFontSource {
public:
    std::vector<std::string> InstalledFontNames() override {
#ifdef KEL_PLATFORM_FONTS
        return platform::Font::GetOSInstalledFontNames();
#else
        return {};
#endif
    }
    std::shared_ptr<platform::Font> CreateFont(const std::vector<std::string>& names, int size) override {
#ifdef KEL_PLATFORM_FONTS
        return platform::Font::CreateDynamicFontFromOSFont(names, size);
#else
        (void)names;
        (void)size;
        return nullptr;
#endif
    }
};

}  // namespace

int SubscribeFontRebuilt(void (*handler)(platform::Font*)) {
#ifdef KEL_PLATFORM_FONTS
    return platform::Font::AddRebuiltCallback(handler);
#else
    (void)handler;
    return -1;
#endif
}

void UnsubscribeFontRebuilt(int id) {
#ifdef KEL_PLATFORM_FONTS
    platform::Font::RemoveRebuiltCallback(id);
#else
    (void)id;
#endif
}

OsFontSource& PlatformOsFonts() {
    static SystemFonts fonts;
    return fonts;
}

}  // namespace animation
