/*
 * Turns a request name and its decoded form into calls on the store and an XML or plain-text
 * reply. Handle checks ClientID and picks the handler by exact name; the handlers read their
 * fields through Field, ReadPlayer and ReadLevelId and answer at the first one that fails.
 * Protocol keeps no state of its own between requests, just a reference to the store. A player may
 * send an id that the store does not know, so handlers call AdoptUser before they store a row that
 * refers to that player.
 */
#include "protocol.h"

#include <optional>

#include "base64.h"
#include "ids.h"
#include "platform/text/utf8.h"
#include "platform/xml/xml.h"
#include "puzzle/level/level_document.h"

namespace level_server {

namespace {

// LevelServer takes its routes from this list and Handle compares against the same spellings, so a
// name added here also needs a branch in Handle; without one its requests end in the 404 there.
constexpr std::string_view kRequests[] = {"Register", "Upload",         "GetLevel",  "StartLevel",
                                          "GetList",  "GetRandomLevel", "LikeLevel", "Rename"};

const platform::XmlWriteOptions kCompact{.declaration = false, .indent = false};

Reply Refuse(int status, std::string why) {
    return {status, std::move(why) + "\n"};
}

Reply Xml(const platform::XmlDocument& doc) {
    return {200, doc.ToString(kCompact)};
}

// The result is a view into the form and must not outlive it. A missing field gives nullopt while
// one sent without a value gives an empty view, so callers that treat both alike have to test for
// both.
std::optional<std::string_view> Field(const Form& form, std::string_view name) {
    const auto it = form.find(name);
    if (it == form.end()) {
        return std::nullopt;
    }
    return it->second;
}

/// A name a player gives: valid UTF-8, not blank, no control characters, and not too long.
bool IsName(std::string_view text) {
    // Sanitizing must leave the text as it was, so broken UTF-8 is refused rather than repaired.
    // The limit counts code points, not bytes: 40 letters "é" take 80 bytes and still pass. The
    // last test finds npos for an empty text as well as for one made of spaces.
    if (platform::Utf8Sanitize(std::string(text)) != text || platform::Utf8Count(text) > kMaxNameLength ||
        text.find_first_not_of(' ') == std::string_view::npos) {
        return false;
    }
    for (char32_t c : platform::Utf8Decode(text)) {
        // Refuses U+0000 to U+001F, U+007F to U+009F, and the line and paragraph separators U+2028
        // and U+2029. A tab (0x09) fails, while a no-break space (0xA0) lies just outside the
        // range and passes.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) {
            return false;
        }
    }
    return true;
}

/// The player a request names. `userID` is optional throughout: a player whose registration
/// failed sends none, and an empty one stands for none as well.
struct Player {
    std::optional<std::string> id;
    std::string error;  ///< set when the field is malformed
};

// There are three outcomes: id set, error set, or neither. Handlers test error first and then
// decide what a missing id means for them: Upload and Rename make a new player, LikeLevel refuses,
// GetLevel and GetList leave out the player's part.
Player ReadPlayer(const Form& form) {
    const std::optional<std::string_view> id = Field(form, "userID");
    if (!id || id->empty()) {
        return {};
    }
    if (!IsUserId(*id)) {
        return {std::nullopt, "userID is malformed"};
    }
    return {std::string(*id), {}};
}

/// The `LevelID` field; the reason it is refused, or empty.
std::string ReadLevelId(const Form& form, std::string& id) {
    const std::optional<std::string_view> field = Field(form, "LevelID");
    if (!field) {
        return "LevelID is missing";
    }
    if (!IsLevelId(*field)) {
        return "LevelID is malformed";
    }
    id = std::string(*field);
    return {};
}

void AddLevelAttributes(platform::XmlElement e, const StoredLevel& level) {
    e.SetAttribute("levelName", level.name);
    e.SetAttribute("creatorName", level.creator);
    e.SetAttribute("id", level.id);
    e.SetAttribute("NumberOfPlays", level.plays);
    e.SetAttribute("NumberOfLikes", level.likes);
    e.SetAttribute("base64", Base64Encode(level.document));
}

}  // namespace

std::span<const std::string_view> RequestNames() {
    return kRequests;
}

Reply Protocol::Handle(std::string_view request, const Form& form) {
    const std::optional<std::string_view> client = Field(form, "ClientID");
    // Accepts 1 to 100 bytes of any content. The check runs before the name is looked at, so an
    // unknown request without a ClientID gets 400, not 404.
    if (!client || client->empty() || client->size() > kMaxClientIdBytes) {
        return Refuse(400, "ClientID is missing or malformed");
    }
    if (request == "Register") {
        return Register(form);
    }
    if (request == "Upload") {
        return Upload(form);
    }
    if (request == "GetLevel" || request == "StartLevel") {
        return GetLevel(form, request == "StartLevel");
    }
    if (request == "GetList") {
        return GetList(form);
    }
    if (request == "GetRandomLevel") {
        return GetRandomLevel(form);
    }
    if (request == "LikeLevel") {
        return LikeLevel(form);
    }
    if (request == "Rename") {
        return Rename(form);
    }
    return Refuse(404, "no such request");
}

Reply Protocol::Register(const Form&) {
    // A game-service id, when sent, is the phone's claim and proves nothing, so it does not lead
    // to an existing player: every registration is a new player.
    platform::XmlDocument doc;
    doc.CreateRoot("register").AppendChild("user").SetAttribute("userID", store_.AddUser());
    return Xml(doc);
}

Reply Protocol::Upload(const Form& form) {
    const Player player = ReadPlayer(form);
    if (!player.error.empty()) {
        return Refuse(400, player.error);
    }
    const std::optional<std::string_view> payload = Field(form, "base64");
    const std::optional<std::string_view> name = Field(form, "levelName");
    if (!payload) {
        return Refuse(400, "base64 is missing");
    }
    if (!name || !IsName(*name)) {
        return Refuse(400, "levelName is missing or malformed");
    }
    std::optional<std::string> levelId;
    // The level to replace is optional, and its field is spelled levelID here, unlike the LevelID
    // that ReadLevelId looks up.
    if (const std::optional<std::string_view> id = Field(form, "levelID")) {
        if (!IsLevelId(*id)) {
            return Refuse(400, "levelID is malformed");
        }
        levelId = std::string(*id);
    }
    // Each check works on the result of the one before: base64 to bytes, bytes to valid UTF-8,
    // text to a level. The parse serves as a check; what the store gets is the decoded text
    // itself.
    std::optional<std::string> document = Base64Decode(*payload);
    if (!document) {
        return Refuse(400, "base64 is not standard base64");
    }
    if (platform::Utf8Sanitize(*document) != *document) {
        return Refuse(400, "the level is not UTF-8 text");
    }
    const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(*document);
    if (!parsed) {
        return Refuse(400, "the level is refused: " + parsed.error);
    }

    // A player without an id (their registration failed) still uploads, as a new player whose id
    // nobody holds; one with an id from an earlier database keeps it. An id this database does not
    // know owns nothing here, so its replace is refused before anything is written.
    if (!player.id && levelId && store_.Level(*levelId)) {
        return Refuse(403, "only the level's uploader may replace it");
    }
    if (player.id && levelId) {
        // ReplaceLevel finds the level and compares its owner in one transaction, so no separate
        // ownership check is needed here. On NoSuchLevel the code leaves the switch and adds the
        // level under a fresh id, so the reply may carry a different levelID than the one sent.
        switch (store_.ReplaceLevel(*player.id, *levelId, std::string(*name), *document)) {
            case Store::Replace::Done: {
                platform::XmlDocument doc;
                doc.CreateRoot("upload").AppendChild("result").SetAttribute("levelID", *levelId);
                return Xml(doc);
            }
            case Store::Replace::NotOwner:
                return Refuse(403, "only the level's uploader may replace it");
            case Store::Replace::NoSuchLevel:
                break;  // an id from an earlier database: the level is new here
        }
    }
    std::string owner;
    if (player.id) {
        // The owner must be a row in users before AddLevel runs, because levels.owner is a foreign
        // key and the store turns enforcement on.
        store_.AdoptUser(*player.id);
        owner = *player.id;
    } else {
        owner = store_.AddUser();
    }
    const std::string id = store_.AddLevel(owner, std::string(*name), *document);
    platform::XmlDocument doc;
    doc.CreateRoot("upload").AppendChild("result").SetAttribute("levelID", id);
    return Xml(doc);
}

Reply Protocol::GetLevel(const Form& form, bool start) {
    const Player player = ReadPlayer(form);
    if (!player.error.empty()) {
        return Refuse(400, player.error);
    }
    std::string id;
    if (std::string why = ReadLevelId(form, id); !why.empty()) {
        return Refuse(400, why);
    }
    bool addToInbox = false;
    if (const std::optional<std::string_view> inbox = Field(form, "AddToInbox")) {
        if (*inbox != "true" && *inbox != "false") {
            return Refuse(400, "AddToInbox is malformed");
        }
        addToInbox = *inbox == "true";
    }
    const std::optional<StoredLevel> level = store_.Level(id);
    if (!level) {
        // An unknown level is not an error here: the reply has status 200 and the bare word null,
        // which LevelServer sends as plain text.
        return {200, "null"};
    }
    if (start) {
        store_.CountPlay(id);
    }
    // An inbox entry needs a player to belong to, so AddToInbox=true without a userID is accepted
    // and adds nothing.
    if (addToInbox && player.id) {
        store_.AdoptUser(*player.id);
        store_.AddToInbox(*player.id, id);
    }
    platform::XmlDocument doc;
    platform::XmlElement e = doc.CreateRoot("levels").AppendChild("level");
    e.SetAttribute("base64", Base64Encode(level->document));
    e.SetAttribute("name", level->name);
    return Xml(doc);
}

Reply Protocol::GetList(const Form& form) {
    const Player player = ReadPlayer(form);
    if (!player.error.empty()) {
        return Refuse(400, player.error);
    }
    platform::XmlDocument doc;
    platform::XmlElement root = doc.CreateRoot("list");
    const auto segment = [&root](const char* title, const std::vector<StoredLevel>& levels) {
        if (levels.empty()) {
            return;  // the browser shows no row for an empty segment
        }
        platform::XmlElement s = root.AppendChild("segment");
        s.SetAttribute("name", title);
        for (const StoredLevel& level : levels) {
            AddLevelAttributes(s.AppendChild("level"), level);
        }
    };
    if (player.id) {
        segment("Inbox", store_.Inbox(*player.id, kInboxLength));
        segment("My levels", store_.Uploads(*player.id, kUploadsLength));
    }
    segment("Top 10", store_.Top(kTopLength));
    segment("Recent", store_.Recent(kRecentLength));
    return Xml(doc);
}

Reply Protocol::GetRandomLevel(const Form& form) {
    if (const Player player = ReadPlayer(form); !player.error.empty()) {
        return Refuse(400, player.error);
    }
    const std::optional<StoredLevel> level = store_.RandomLevel();
    if (!level) {
        return {200, "null"};
    }
    store_.CountPlay(level->id);  // the game plays it at once, without a start request
    platform::XmlDocument doc;
    platform::XmlElement root = doc.CreateRoot("random");
    root.AppendChild("base64").SetAttribute("value", Base64Encode(level->document));
    root.AppendChild("name").SetAttribute("value", level->name);
    root.AppendChild("id").SetAttribute("value", level->id);
    return Xml(doc);
}

Reply Protocol::LikeLevel(const Form& form) {
    const Player player = ReadPlayer(form);
    if (!player.error.empty()) {
        return Refuse(400, player.error);
    }
    std::string id;
    if (std::string why = ReadLevelId(form, id); !why.empty()) {
        return Refuse(400, why);
    }
    if (!player.id) {
        return Refuse(403, "a like needs a registered player");
    }
    // Tested before AdoptUser, so that a like for an unknown level does not leave a new player
    // behind.
    if (!store_.Level(id)) {
        return Refuse(404, "no such level");
    }
    store_.AdoptUser(*player.id);
    store_.LikeLevel(*player.id, id);  // a second like by the same player changes nothing
    platform::XmlDocument doc;
    doc.CreateRoot("like");
    return Xml(doc);
}

Reply Protocol::Rename(const Form& form) {
    const Player player = ReadPlayer(form);
    if (!player.error.empty()) {
        return Refuse(400, player.error);
    }
    const std::optional<std::string_view> name = Field(form, "playerName");
    if (!name || !IsName(*name)) {
        return Refuse(400, "playerName is missing or malformed");
    }
    // The reply hands back the player's id, so a player whose registration failed gets one here.
    std::string id;
    if (player.id) {
        // The store's Rename is an UPDATE, which changes nothing for an id without a row; adopting
        // first makes sure there is one.
        store_.AdoptUser(*player.id);
        store_.Rename(*player.id, std::string(*name));
        id = *player.id;
    } else {
        id = store_.AddUser(std::string(*name));
    }
    platform::XmlDocument doc;
    platform::XmlElement root = doc.CreateRoot("rename");
    root.AppendChild("user").SetAttribute("userID", id);
    root.AppendChild("player").SetAttribute("name", *name);
    return Xml(doc);
}

}  // namespace level_server
