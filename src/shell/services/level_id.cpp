/*
 * Tests a text's length, then each byte against explicit ASCII ranges, so the locale has no
 * influence and the bytes of an accented UTF-8 letter fail.
 */
#include "shell/services/level_id.h"

namespace shell {

bool IsPlainLevelId(std::string_view text) {
    if (text.empty() || text.size() > kMaxLevelIdLength) {
        return false;
    }
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace shell
