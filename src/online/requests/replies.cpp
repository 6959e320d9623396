/*
 * Turns the level server's XML replies, and the entries of its level list, into plain values. The
 * reply readers parse into a local document, walk the root's children and return values of their
 * own, so the reply text need not outlive the call. Where a child repeats, the later one wins, but
 * an empty or absent user id never replaces one already found. The functions share no state;
 * MaskUserIds works on the raw text instead of the parsed tree, so it also covers replies that are
 * not XML.
 */
#include "online/requests/replies.h"

#include <charconv>

#include "online/requests/base64.h"

namespace online {
namespace {

/// A reply parsed as XML; empty when it does not parse.
platform::XmlDocument ParseReply(std::string_view reply) {
    platform::XmlDocument doc;
    doc.Parse(reply);
    return doc;
}

// Folds an empty value into none so that callers have one case to test: "" and a missing attribute
// both come out as nullopt, while "42" passes through.
std::optional<std::string> NonEmpty(std::optional<std::string> text) {
    if (text && text->empty()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> UserOf(const platform::XmlElement& child) {
    return NonEmpty(child.Attribute("userID"));
}

}  // namespace

std::optional<std::string> ReadRegister(std::string_view reply) {
    std::optional<std::string> id;
    const platform::XmlDocument doc = ParseReply(reply);
    for (const platform::XmlElement& child : doc.Root().Children("user")) {
        // With the ids "7", "" and "9" the result is "9"; with "7" and "" it stays "7".
        if (auto user = UserOf(child)) {
            id = std::move(user);
        }
    }
    return id;
}

std::optional<std::string> ReadUpload(std::string_view reply) {
    const platform::XmlDocument doc = ParseReply(reply);
    const std::vector<platform::XmlElement> results = doc.Root().Children("result");
    if (results.empty()) {
        return std::nullopt;
    }
    // Only the last `result` counts: if it has no id the answer is none, even when an earlier one
    // had one.
    return NonEmpty(results.back().Attribute("levelID"));
}

LevelReply Parse_GetLevel(std::string_view reply) {
    LevelReply out;
    // The reader starts at the document's first node: a declaration or any other node before the
    // root element leaves both results empty.
    const size_t first = reply.find_first_not_of(" \t\r\n");
    // `first` is a valid index here, so substr cannot throw; with a single character left it gives
    // a shorter piece that matches neither prefix.
    if (first == std::string_view::npos || reply.substr(first, 2) == "<?" || reply.substr(first, 2) == "<!") {
        return out;
    }
    const platform::XmlDocument doc = ParseReply(reply);
    for (const platform::XmlElement& child : doc.Root().Children()) {
        const std::string name = child.Name();
        if (name == "level") {
            // Both fields are overwritten together, an absent attribute giving "", so the payload
            // and the name come from the same `level` child.
            out.level = child.AttributeOr("base64", "");
            out.levelName = child.AttributeOr("name", "");
        } else if (name == "user") {
            if (auto user = UserOf(child)) {
                out.userID = std::move(user);
            }
        }
    }
    return out;
}

// Here each value sits in the `value` attribute of its own child, and a missing child leaves its
// field empty.
RandomReply ReadRandomLevel(std::string_view reply) {
    RandomReply out;
    const platform::XmlDocument doc = ParseReply(reply);
    for (const platform::XmlElement& child : doc.Root().Children()) {
        const std::string name = child.Name();
        if (name == "base64") {
            out.base64 = child.AttributeOr("value", "");
        } else if (name == "name") {
            out.name = child.AttributeOr("value", "");
        } else if (name == "id") {
            out.id = child.AttributeOr("value", "");
        } else if (name == "user") {
            if (auto user = UserOf(child)) {
                out.userID = std::move(user);
            }
        }
    }
    return out;
}

RenameReply ReadRename(std::string_view reply) {
    RenameReply out;
    const platform::XmlDocument doc = ParseReply(reply);
    for (const platform::XmlElement& child : doc.Root().Children()) {
        const std::string name = child.Name();
        if (name == "user") {
            if (auto user = UserOf(child)) {
                out.userID = std::move(user);
            }
        } else if (name == "player") {
            // Unlike a user id, an empty name is accepted; only a missing attribute leaves the
            // field as it was.
            if (auto player = child.Attribute("name")) {
                out.playerName = std::move(player);
            }
        }
    }
    return out;
}

std::optional<int> ReadCount(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, "12x" stops early, "-3" parses but is
    // negative, and a number too large for int sets `ec`. Leading spaces and "+" are refused by
    // from_chars itself.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<ListedLevel> ReadListedLevel(const platform::XmlElement& level) {
    // The counts come first because they are cheap: a level with a bad one is dropped before its
    // payload is decoded and parsed. The "" default makes a missing attribute fail in ReadCount.
    const std::optional<int> plays = ReadCount(level.AttributeOr("NumberOfPlays", ""));
    const std::optional<int> likes = ReadCount(level.AttributeOr("NumberOfLikes", ""));
    if (!plays || !likes) {
        return std::nullopt;
    }
    ListedLevel out;
    out.base64 = level.AttributeOr("base64", "");
    const std::optional<std::string> text = DecodeBase64(out.base64);
    if (!text) {
        return std::nullopt;
    }
    puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(*text);
    if (!parsed) {
        return std::nullopt;
    }
    out.document = std::move(*parsed.document);
    out.levelName = level.AttributeOr("levelName", "");
    out.creatorName = level.AttributeOr("creatorName", "");
    out.id = level.AttributeOr("id", "");
    out.plays = *plays;
    out.likes = *likes;
    return out;
}

std::vector<platform::XmlElement> ListSegments(const platform::XmlDocument& list) {
    return list.Root().Children();
}

std::string MaskUserIds(std::string_view reply) {
    static constexpr std::string_view kAttribute = "userID";
    static constexpr std::string_view kMask = "***";
    static constexpr std::string_view kSpace = " \t\r\n";
    std::string out;
    out.reserve(reply.size());
    size_t at = 0;
    while (true) {
        const size_t found = reply.find(kAttribute, at);
        if (found == std::string_view::npos) {
            out.append(reply.substr(at));
            return out;
        }
        // The value's opening quote, past "=" and any white space around it.
        size_t value = reply.find_first_not_of(kSpace, found + kAttribute.size());
        if (value != std::string_view::npos && reply[value] == '=') {
            value = reply.find_first_not_of(kSpace, value + 1);
        } else {
            value = std::string_view::npos;
        }
        if (value == std::string_view::npos || (reply[value] != '"' && reply[value] != '\'')) {
            // The name is not followed by a quoted value, so it is copied as ordinary text. Moving
            // `at` past it keeps the loop advancing.
            out.append(reply.substr(at, found + kAttribute.size() - at));
            at = found + kAttribute.size();
            continue;
        }
        out.append(reply.substr(at, value + 1 - at));
        out.append(kMask);
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        const size_t close = reply.find(reply[value], value + 1);
        if (close == std::string_view::npos) {
            return out;  // an unclosed value is masked to the end
        }
        // Resumes on the closing quote, which the next append copies: userID="42" becomes
        // userID="***".
        at = close;
    }
}

}  // namespace online
