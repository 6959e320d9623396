#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ids.h"

struct sqlite3;

namespace level_server {

/// A level as the lists and replies show it.
struct StoredLevel {
    std::string id;
    std::string name;
    std::string creator;   ///< the uploader's public name, empty when they never chose one
    std::string document;  ///< the level document's text, as uploaded
    int64_t plays = 0;
    int64_t likes = 0;
};

/// The server's database: players, levels, likes and inboxes in one SQLite file. A new file gets
/// its tables and the seed levels in one transaction. Every write commits before it returns, in
/// WAL mode with synchronous writes, so what a reply acknowledged survives a killed process.
/// Safe to call from several threads: one connection, one lock.
class Store {
public:
    /// Opens or creates the database; none, with the reason, when it cannot. Ids and the random
    /// level come from `random` (see `RandomBytes`).
    static std::unique_ptr<Store> Open(const std::string& path, std::string& error,
                                       RandomBytes random = SystemRandomBytes);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// A new player with a fresh secret id.
    std::string AddUser(const std::string& name = {});
    /// Takes on an id that an earlier database handed out, so a player keeps theirs across a new
    /// database. The caller checks its form.
    void AdoptUser(const std::string& id);
    bool HasUser(const std::string& id);
    void Rename(const std::string& id, const std::string& name);

    /// A new level owned by `owner`; answers its id.
    std::string AddLevel(const std::string& owner, const std::string& name, const std::string& document);
    enum class Replace { Done, NoSuchLevel, NotOwner };
    Replace ReplaceLevel(const std::string& owner, const std::string& id, const std::string& name,
                         const std::string& document);

    std::optional<StoredLevel> Level(const std::string& id);
    /// Counts a start; false when there is no such level.
    bool CountPlay(const std::string& id);
    std::optional<StoredLevel> RandomLevel();
    enum class Like { Counted, AlreadyLiked, NoSuchLevel };
    Like LikeLevel(const std::string& user, const std::string& id);
    /// Puts a level at the top of a player's inbox.
    void AddToInbox(const std::string& user, const std::string& id);

    /// The lists, newest or best first, at most `limit` levels each.
    std::vector<StoredLevel> Inbox(const std::string& user, int limit);
    std::vector<StoredLevel> Uploads(const std::string& user, int limit);
    std::vector<StoredLevel> Top(int limit);
    std::vector<StoredLevel> Recent(int limit);

private:
    Store(sqlite3* db, RandomBytes random) : db_(db), random_(std::move(random)) {}
    void Create();
    int64_t NextStamp();
    std::vector<StoredLevel> Levels(const char* sql, const std::vector<std::string>& texts, int limit);

    sqlite3* db_;
    RandomBytes random_;
    std::mutex mutex_;
};

}  // namespace level_server
