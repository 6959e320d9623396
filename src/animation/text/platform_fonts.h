#pragma once

#include "animation/library/fla_loader.h"

namespace animation {

/// Subscribes to the platform's font-texture rebuilds; the id unsubscribes (-1: none made).
int SubscribeFontRebuilt(void (*handler)(platform::Font*));
void UnsubscribeFontRebuilt(int id);

/// The operating system's fonts, through the platform's font API.
OsFontSource& PlatformOsFonts();

}  // namespace animation
