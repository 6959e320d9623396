#include "store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "ids.h"
#include "seed_levels.h"

namespace level_server {

namespace {

// user_version is set at the end of the same script, so Create can tell a finished database from
// an empty one, where it is 0. levels.likes repeats the number of rows in likes for that level,
// and LikeLevel changes both together.
constexpr const char* kSchema = R"sql(
CREATE TABLE users(
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL DEFAULT ''
);
CREATE TABLE levels(
    id TEXT PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES users(id),
    name TEXT NOT NULL,
    document TEXT NOT NULL,
    plays INTEGER NOT NULL DEFAULT 0,
    likes INTEGER NOT NULL DEFAULT 0,
    stamp INTEGER NOT NULL
);
CREATE INDEX levels_by_owner ON levels(owner, stamp);
CREATE INDEX levels_by_stamp ON levels(stamp);
CREATE TABLE likes(
    user TEXT NOT NULL REFERENCES users(id),
    level TEXT NOT NULL REFERENCES levels(id),
    PRIMARY KEY(user, level)
) WITHOUT ROWID;
CREATE TABLE inbox(
    user TEXT NOT NULL REFERENCES users(id),
    level TEXT NOT NULL REFERENCES levels(id),
    stamp INTEGER NOT NULL,
    PRIMARY KEY(user, level)
) WITHOUT ROWID;
PRAGMA user_version = 1;
)sql";

// ReadLevel reads these columns by number, so their order and its indexes must change together.
// The join supplies the creator's current name, so a rename also shows on levels uploaded before
// it.
constexpr const char* kLevelColumns =
    "SELECT levels.id, levels.name, users.name, levels.document, levels.plays, levels.likes "
    "FROM levels JOIN users ON users.id = levels.owner ";

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

/// One prepared statement; values are only ever bound, never spliced into the text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            Fail(db, "prepare");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may be gone
        // by the time the statement steps. Parameters are numbered from 1, unlike the columns in
        // Text and Int, which start at 0.
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK) {
            Fail(db_, "bind");
        }
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
            Fail(db_, "bind");
        }
        return *this;
    }
    /// True while there is a row to read.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            Fail(db_, "step");
        }
        return false;
    }
    void Run() {
        while (Step()) {
        }
    }
    std::string Text(int column) const {
        // The text is fetched before its length, because the fetch may convert the value and
        // change the byte count. A NULL column becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(db, sql);
    }
}

/// A transaction that rolls back unless committed, so a failed step leaves nothing behind.
class Transaction {
public:
    // BEGIN IMMEDIATE takes the write lock at the start, so what a method reads inside the
    // transaction cannot be changed by another connection before it writes.
    explicit Transaction(sqlite3* db) : db_(db) { Exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!done_) {
            // Calls SQLite directly rather than Exec, which could throw while another exception is
            // already on its way through.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    void Commit() {
        Exec(db_, "COMMIT");
        done_ = true;
    }

private:
    sqlite3* db_;
    bool done_ = false;
};

StoredLevel ReadLevel(const Statement& s) {
    return {s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4), s.Int(5)};
}

}  // namespace

std::unique_ptr<Store> Store::Open(const std::string& path, std::string& error, RandomBytes random) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        // sqlite3_open_v2 can hand back a handle even when it fails; that handle holds the message
        // and still has to be closed. Closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Store> store(new Store(db, std::move(random)));
    try {
        sqlite3_busy_timeout(db, 5000);
        Exec(db, "PRAGMA journal_mode = WAL");
        Exec(db, "PRAGMA synchronous = FULL");
        Exec(db, "PRAGMA foreign_keys = ON");
        store->Create();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return store;
}

Store::~Store() {
    sqlite3_close(db_);
}

void Store::Create() {
    Transaction t(db_);
    Statement version(db_, "PRAGMA user_version");
    // If two processes open a new file together, the second waits at BEGIN IMMEDIATE, up to the
    // 5000 ms set in Open, then reads 1 and leaves by this path; its empty transaction rolls back.
    if (version.Step() && version.Int(0) != 0) {
        return;  // made before; the tables and the seed levels are there
    }
    Exec(db_, kSchema);
    // The seed levels' owner: an id that is never handed out, so nobody can replace them.
    const std::string kelvarin = NewUserId(random_);
    Statement(db_, "INSERT INTO users(id, name) VALUES(?1, ?2)")
        .Bind(1, kelvarin)
        .Bind(2, kSeedCreator)
        .Run();
    // The seeds are stamped 1 to 12 in table order, so the first upload gets 13 and sorts ahead of
    // them in Recent.
    int64_t stamp = 0;
    for (const SeedLevel& seed : SeedLevels()) {
        Statement(db_, "INSERT INTO levels(id, owner, name, document, stamp) VALUES(?1, ?2, ?3, ?4, ?5)")
            .Bind(1, NewLevelId(random_))
            .Bind(2, kelvarin)
            .Bind(3, seed.name)
            .Bind(4, seed.Document())
            .Bind(5, ++stamp)
            .Run();
    }
    t.Commit();
}

// Takes no lock itself: AddLevel and ReplaceLevel already hold mutex_ and an open transaction,
// which keeps two levels from getting the same stamp.
int64_t Store::NextStamp() {
    Statement s(db_, "SELECT coalesce(max(stamp), 0) + 1 FROM levels");
    s.Step();
    return s.Int(0);
}

std::string Store::AddUser(const std::string& name) {
    std::lock_guard lock(mutex_);
    const std::string id = NewUserId(random_);
    Statement(db_, "INSERT INTO users(id, name) VALUES(?1, ?2)").Bind(1, id).Bind(2, name).Run();
    return id;
}

void Store::AdoptUser(const std::string& id) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT OR IGNORE INTO users(id) VALUES(?1)").Bind(1, id).Run();
}

bool Store::HasUser(const std::string& id) {
    std::lock_guard lock(mutex_);
    return Statement(db_, "SELECT 1 FROM users WHERE id = ?1").Bind(1, id).Step();
}

void Store::Rename(const std::string& id, const std::string& name) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE users SET name = ?2 WHERE id = ?1").Bind(1, id).Bind(2, name).Run();
}

std::string Store::AddLevel(const std::string& owner, const std::string& name, const std::string& document) {
    std::lock_guard lock(mutex_);
    Transaction t(db_);
    std::string id;
    // Draws again while the id is taken. The open transaction keeps a free id free until the
    // insert below.
    do {
        id = NewLevelId(random_);
    } while (Statement(db_, "SELECT 1 FROM levels WHERE id = ?1").Bind(1, id).Step());
    Statement(db_, "INSERT INTO levels(id, owner, name, document, stamp) VALUES(?1, ?2, ?3, ?4, ?5)")
        .Bind(1, id)
        .Bind(2, owner)
        .Bind(3, name)
        .Bind(4, document)
        .Bind(5, NextStamp())
        .Run();
    t.Commit();
    return id;
}

Store::Replace Store::ReplaceLevel(const std::string& owner, const std::string& id, const std::string& name,
                                   const std::string& document) {
    std::lock_guard lock(mutex_);
    Transaction t(db_);
    Statement find(db_, "SELECT owner FROM levels WHERE id = ?1");
    find.Bind(1, id);
    if (!find.Step()) {
        return Replace::NoSuchLevel;
    }
    if (find.Text(0) != owner) {
        return Replace::NotOwner;
    }
    // A new version counts as new for the recent list; its plays and likes stay with the id.
    Statement(db_, "UPDATE levels SET name = ?2, document = ?3, stamp = ?4 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, name)
        .Bind(3, document)
        .Bind(4, NextStamp())
        .Run();
    t.Commit();
    return Replace::Done;
}

std::optional<StoredLevel> Store::Level(const std::string& id) {
    std::lock_guard lock(mutex_);
    Statement s(db_, (std::string(kLevelColumns) + "WHERE levels.id = ?1").c_str());
    s.Bind(1, id);
    if (!s.Step()) {
        return std::nullopt;
    }
    return ReadLevel(s);
}

bool Store::CountPlay(const std::string& id) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE levels SET plays = plays + 1 WHERE id = ?1").Bind(1, id).Run();
    return sqlite3_changes(db_) > 0;
}

std::optional<StoredLevel> Store::RandomLevel() {
    std::lock_guard lock(mutex_);
    // Uses the same join as kLevelColumns, so that the count matches the rows the offset can
    // reach.
    Statement count(db_, "SELECT count(*) FROM levels JOIN users ON users.id = levels.owner");
    count.Step();
    const int64_t levels = count.Int(0);
    if (levels == 0) {
        return std::nullopt;
    }
    uint64_t roll = 0;
    random_(reinterpret_cast<uint8_t*>(&roll), sizeof roll);
    Statement s(db_, (std::string(kLevelColumns) + "ORDER BY levels.stamp LIMIT 1 OFFSET ?1").c_str());
    // The remainder brings roll into 0 to levels - 1: with 12 levels, a roll of 29 gives offset 5.
    s.Bind(1, static_cast<int64_t>(roll % static_cast<uint64_t>(levels)));
    if (!s.Step()) {
        return std::nullopt;
    }
    return ReadLevel(s);
}

Store::Like Store::LikeLevel(const std::string& user, const std::string& id) {
    std::lock_guard lock(mutex_);
    Transaction t(db_);
    if (!Statement(db_, "SELECT 1 FROM levels WHERE id = ?1").Bind(1, id).Step()) {
        return Like::NoSuchLevel;
    }
    Statement(db_, "INSERT OR IGNORE INTO likes(user, level) VALUES(?1, ?2)").Bind(1, user).Bind(2, id).Run();
    // Zero changes means this player's like was already stored, so the counter stays as it is. OR
    // IGNORE covers that duplicate but not a foreign key failure: a user without a row makes the
    // insert throw, so the caller adopts the player first.
    if (sqlite3_changes(db_) == 0) {
        return Like::AlreadyLiked;
    }
    Statement(db_, "UPDATE levels SET likes = likes + 1 WHERE id = ?1").Bind(1, id).Run();
    t.Commit();
    return Like::Counted;
}

void Store::AddToInbox(const std::string& user, const std::string& id) {
    std::lock_guard lock(mutex_);
    Transaction t(db_);
    Statement s(db_, "SELECT coalesce(max(stamp), 0) + 1 FROM inbox WHERE user = ?1");
    s.Bind(1, user).Step();
    // Replacing the row gives a level that is sent again a new stamp, which moves it to the front
    // of the inbox instead of listing it twice: with stamps 1, 2 and 3, the level at 1 becomes 4.
    Statement(db_, "INSERT OR REPLACE INTO inbox(user, level, stamp) VALUES(?1, ?2, ?3)")
        .Bind(1, user)
        .Bind(2, id)
        .Bind(3, s.Int(0))
        .Run();
    t.Commit();
}

// sql needs one parameter for each text, in order, and the limit as the last one. With {user} the
// limit is ?2; with no texts it is ?1.
std::vector<StoredLevel> Store::Levels(const char* sql, const std::vector<std::string>& texts, int limit) {
    std::lock_guard lock(mutex_);
    Statement s(db_, sql);
    int index = 1;
    for (const std::string& text : texts) {
        s.Bind(index++, text);
    }
    s.Bind(index, limit);
    std::vector<StoredLevel> levels;
    while (s.Step()) {
        levels.push_back(ReadLevel(s));
    }
    return levels;
}

std::vector<StoredLevel> Store::Inbox(const std::string& user, int limit) {
    static const std::string sql = std::string(kLevelColumns) +
                                   "JOIN inbox ON inbox.level = levels.id WHERE inbox.user = ?1 "
                                   "ORDER BY inbox.stamp DESC LIMIT ?2";
    return Levels(sql.c_str(), {user}, limit);
}

std::vector<StoredLevel> Store::Uploads(const std::string& user, int limit) {
    static const std::string sql =
        std::string(kLevelColumns) + "WHERE levels.owner = ?1 ORDER BY levels.stamp DESC LIMIT ?2";
    return Levels(sql.c_str(), {user}, limit);
}

// Plays break a tie in likes and the newer stamp breaks a tie in both, so levels nobody has liked
// still come in a fixed order.
std::vector<StoredLevel> Store::Top(int limit) {
    static const std::string sql =
        std::string(kLevelColumns) +
        "ORDER BY levels.likes DESC, levels.plays DESC, levels.stamp DESC LIMIT ?1";
    return Levels(sql.c_str(), {}, limit);
}

std::vector<StoredLevel> Store::Recent(int limit) {
    static const std::string sql = std::string(kLevelColumns) + "ORDER BY levels.stamp DESC LIMIT ?1";
    return Levels(sql.c_str(), {}, limit);
}

}  // namespace level_server
