// Feeds arbitrary bytes to the readers of the level server's replies, as a hostile or broken
// server would. Each reader must take any text; the ids it gives are never empty, and the mask
// of the log must leave no user id readable.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "online/requests/base64.h"
#include "online/requests/replies.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool NonEmpty(const std::optional<std::string>& id) {
    return !id || !id->empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(NonEmpty(online::ReadRegister(text)));
    Check(NonEmpty(online::ReadUpload(text)));
    Check(NonEmpty(online::Parse_GetLevel(text).userID));
    const online::RandomReply random = online::ReadRandomLevel(text);
    Check(NonEmpty(random.userID));
    Check(NonEmpty(online::ReadRename(text).userID));
    online::DecodeBase64(random.base64);

    // A payload that decodes encodes back to the same text: there is one form of each.
    if (const std::optional<std::string> bytes = online::DecodeBase64(text)) {
        Check(online::EncodeBase64(*bytes) == text);
    }

    // The list as the browser reads it: every card that reads has plain counts and a level.
    platform::XmlDocument list;
    list.Parse(text);
    for (const platform::XmlElement& segment : online::ListSegments(list)) {
        for (const platform::XmlElement& level : segment.Children()) {
            if (const std::optional<online::ListedLevel> card = online::ReadListedLevel(level)) {
                Check(card->plays >= 0 && card->likes >= 0);
                Check(online::DecodeBase64(card->base64).has_value());
            }
        }
    }

    // A registered id that the mask lets through would be read in the log.
    if (const std::optional<std::string> id = online::ReadRegister(text); id && id->size() > 8) {
        Check(online::MaskUserIds(text).find("userID=\"" + *id + "\"") == std::string::npos);
    }
    return 0;
}
