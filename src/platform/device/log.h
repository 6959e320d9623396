#pragma once

#include <string>
#include <string_view>

#include "platform/text/format.h"

namespace platform {

/// Writes a line to the host's debug log.
void DebugLog(std::string_view line);

template <class A, class... Args>
void DebugLog(std::string_view pattern, const A& first, const Args&... rest) {
    DebugLog(Format(pattern, first, rest...));
}

}  // namespace platform
