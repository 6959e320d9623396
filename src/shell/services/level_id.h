#pragma once

#include <cstddef>
#include <string_view>

namespace shell {

/// The longest level id the game accepts.
constexpr size_t kMaxLevelIdLength = 64;

/// Whether a text is a plain online level id: 1 to 64 ASCII letters, digits, "-" and "_". Ids
/// from links reach file names and requests, so nothing else may pass.
bool IsPlainLevelId(std::string_view text);

}  // namespace shell
