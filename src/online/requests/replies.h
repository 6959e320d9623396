#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/xml.h"
#include "puzzle/level/level_document.h"

// The readers of the level server's replies. Replies come from the network, so each reader takes
// any text: what does not read gives nothing, never a fault. A user id counts only when it is not
// empty.

namespace online {

/// The server's reply to "Register": the player's new id.
std::optional<std::string> ReadRegister(std::string_view reply);

/// The server's reply to "Upload": the id it gave the level; none without one.
std::optional<std::string> ReadUpload(std::string_view reply);

/// A "GetLevel" or "StartLevel" reply. The reply must begin with its root element; the last
/// `level` child gives the payload and the name, a `user` child the player's id.
struct LevelReply {
    std::string level, levelName;
    std::optional<std::string> userID;
};
LevelReply Parse_GetLevel(std::string_view reply);

/// A "GetRandomLevel" reply: the children `base64`, `name`, `id` and `user`.
struct RandomReply {
    std::string base64, name, id;
    std::optional<std::string> userID;
};
RandomReply ReadRandomLevel(std::string_view reply);

/// A "Rename" reply: the children `user` and `player`.
struct RenameReply {
    std::optional<std::string> userID;
    std::optional<std::string> playerName;
};
RenameReply ReadRename(std::string_view reply);

/// One level of the list, as a card shows it: only a level whose counts are plain decimal numbers
/// and whose payload is a level that reads.
struct ListedLevel {
    std::string levelName, creatorName, id, base64;
    int plays = 0, likes = 0;
    /// The level the payload holds.
    puzzle::LevelDocument document;
};
std::optional<ListedLevel> ReadListedLevel(const platform::XmlElement& level);

/// The list's segments (the element children of the root, none without a root).
std::vector<platform::XmlElement> ListSegments(const platform::XmlDocument& list);

/// The reply as the log shows it: every user id is masked, since it is the player's credential.
std::string MaskUserIds(std::string_view reply);

/// A plain decimal count (digits only, in range); none otherwise.
std::optional<int> ReadCount(std::string_view text);

}  // namespace online
