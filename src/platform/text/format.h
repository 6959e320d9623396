#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>

namespace platform {

/// Formats with "{0}"-style fields, like the game's log lines.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return fmt::format(fmt::runtime(pattern), args...);
}

}  // namespace platform
