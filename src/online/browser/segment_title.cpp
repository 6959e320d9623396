/*
 * Builds a language-table key from the server's name, so that "Top 10" gives
 * "cloud_segment_top_10".
 */
#include "online/browser/segment_title.h"

#include <cctype>

#include "animation/library/fla_loader.h"

namespace online {

std::string SegmentTitle(const std::string& name) {
    std::string key = "cloud_segment_";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        key += std::isalnum(u) != 0 ? static_cast<char>(std::tolower(u)) : '_';
    }
    const std::string text = animation::FLALoader::GetLocText(key);
    // Empty text or the key itself counts as no translation.
    return text.empty() || text == key ? name : text;
}

}  // namespace online
