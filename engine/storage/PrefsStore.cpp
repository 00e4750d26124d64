/*
 * Keeps preferences in a map in memory and mirrors them to one SQLite table. Open reads the whole
 * table into values_; after that, gets and sets touch only the map. A change also puts its key in
 * dirty_, or sets clearAll_, and Flush writes just those changes in one transaction. A file proven
 * not to be a store is moved aside for a fresh one, while a file that merely cannot be reached
 * stays in place. Without a database handle the values live in memory, and Flush returns false
 * when there is something to save.
 */
#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Marks a database file as one of our stores ("KPRF").
constexpr int kApplicationId = 0x4B505246;
constexpr int kSchemaVersion = 1;
// Files SQLite keeps beside a database; they travel with it when it is moved
// aside, or a stale journal would be played into the new store.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Finalizes its statement on every way out of a scope, early returns included; finalizing a null
// statement does nothing.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(s); }
};

int Prepare(sqlite3* db, const char* sql, Statement& st) { return sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr); }

int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // A view of nothing may hold a null pointer, which SQLite would store as NULL.
    return sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

// Errors that prove the file's contents are not a store. Anything else (no
// permission, no free file descriptor, an I/O error, a lock, no memory) says
// nothing about the file, which must then be left exactly as it is.
bool IsContentError(int rc) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return true;
        default: return false;
    }
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path r = p;
    // += appends to the file name itself, giving "prefs.sqlite3-wal"; the / operator would name an
    // entry in a subfolder.
    r += std::string(suffix);
    return r;
}
}  // namespace

PrefsStore::~PrefsStore() { CloseHandle(); }

void PrefsStore::CloseHandle() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Pending changes are dropped, so a caller that wants them kept must call Flush first.
void PrefsStore::Close() {
    CloseHandle();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
}

bool PrefsStore::Open(const fs::path& path) {
    Close();
    path_ = path;
    memoryOnlyLogged_ = false;

    std::error_code ec;
    // A bare file name has no parent folder to create.
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        Log::Error("[PrefsStore.Open] Cannot create the data folder=" + path_.parent_path().string());
    } else {
        OpenResult r = TryOpen();
        if (r == OpenResult::Ok) return true;
        // One retry only: with the bad file out of the way, the second TryOpen finds nothing at
        // path_ and creates a new store.
        if (r == OpenResult::Invalid && MoveAside() && TryOpen() == OpenResult::Ok) return true;
    }
    // Whatever is on disk stays as it was: a later start, once the cause is
    // gone, finds it again.
    Log::Error(
        "[PrefsStore.Open] The store file cannot be used and is left untouched; values are kept in memory "
        "only and nothing is saved in this run=" +
        path_.string());
    // The message above already says that values stay in memory, so Flush does not log it again.
    memoryOnlyLogged_ = true;
    return false;
}

PrefsStore::OpenResult PrefsStore::TryOpen() {
    std::error_code ec;
    // Asked before opening, because the open may create the file. A file that was not there before
    // is never reported as Invalid.
    const bool existed = fs::exists(path_, ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);

    auto fail = [&](int code, std::string_view what) {
        // The message belongs to the connection, so it is copied before the close. db can be null
        // when SQLite could not allocate it.
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        Log::Warning("[PrefsStore.Open] " + std::string(what) + " (" + msg + ")=" + path_.string());
        // The v2 close matters: fail can run while the caller's Statement is still alive, and the
        // connection is then freed once that statement is finalized.
        sqlite3_close_v2(db);
        return existed && IsContentError(code) ? OpenResult::Invalid : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc, "Cannot open the store file");
    sqlite3_extended_result_codes(db, 1);
    // Waits up to a second for another connection's lock before giving up.
    sqlite3_busy_timeout(db, 1000);

    // Reading the file also rolls back a flush that a crash cut short.
    {
        Statement st;
        rc = Prepare(db, "PRAGMA quick_check(1)", st);
        if (rc == SQLITE_OK) rc = sqlite3_step(st.s);
        // A sound file gives one row saying "ok"; the argument 1 stops the check at the first
        // problem.
        if (rc != SQLITE_ROW) return fail(rc, "Cannot read the store file");
        const unsigned char* result = sqlite3_column_text(st.s, 0);
        if (!result || std::string_view(reinterpret_cast<const char*>(result)) != "ok")
            return fail(SQLITE_CORRUPT, "The store file is damaged");
    }

    auto pragmaInt = [&](const char* sql, int& out) {
        Statement st;
        int r = Prepare(db, sql, st);
        if (r == SQLITE_OK) r = sqlite3_step(st.s);
        // No row at all comes back as SQLITE_DONE, which callers treat as a failure because it is
        // not SQLITE_OK.
        if (r != SQLITE_ROW) return r;
        out = sqlite3_column_int(st.s, 0);
        return SQLITE_OK;
    };
    int objects = 0;
    if ((rc = pragmaInt("SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK)
        return fail(rc, "Cannot read the store file");

    if (objects == 0) {
        // A new (or empty) file: make it a store.
        const std::string create =
            "BEGIN IMMEDIATE;"
            "PRAGMA application_id = " +
            std::to_string(kApplicationId) +
            ";"
            "PRAGMA user_version = " +
            std::to_string(kSchemaVersion) +
            ";"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
            "COMMIT;";
        // The marks and the table are made in one transaction; a crash between them would
        // otherwise leave a file that the next start rejects.
        rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // Autocommit is off only inside a transaction, so there is no ROLLBACK when BEGIN
            // itself failed.
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            // Nothing of value is in an empty file, so this is never a reason to move it.
            std::string msg = sqlite3_errmsg(db);
            Log::Warning("[PrefsStore.Open] Cannot create the store (" + msg + ")=" + path_.string());
            sqlite3_close_v2(db);
            return OpenResult::Unavailable;
        }
    } else {
        int appId = 0, version = 0;
        if ((rc = pragmaInt("PRAGMA application_id", appId)) != SQLITE_OK ||
            (rc = pragmaInt("PRAGMA user_version", version)) != SQLITE_OK)
            return fail(rc, "Cannot read the store file");
        // Both must match exactly: raising kSchemaVersion alone would make existing stores count
        // as invalid.
        if (appId != kApplicationId || version != kSchemaVersion)
            return fail(SQLITE_NOTADB, "The file is not a preferences store");
    }

    // Filled locally first, so a read that fails halfway leaves values_ empty and not partly
    // loaded.
    std::map<std::string, Value, std::less<>> loaded;
    {
        Statement st;
        rc = Prepare(db, "SELECT key, value FROM prefs", st);
        // A plain error here is a missing or misshapen table.
        if (rc != SQLITE_OK)
            return fail(rc == SQLITE_ERROR ? SQLITE_NOTADB : rc, "The file is not a preferences store");
        while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
            // The byte count is used in place of a terminator, so text with an embedded NUL keeps
            // its full length.
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
            switch (sqlite3_column_type(st.s, 1)) {
                case SQLITE_TEXT: {
                    const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1));
                    loaded[std::move(key)] =
                        std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(st.s, 1)));
                    break;
                }
                case SQLITE_INTEGER: {
                    sqlite3_int64 v = sqlite3_column_int64(st.s, 1);
                    // A number outside the int range, such as 3000000000, is skipped below and not
                    // cut down to fit.
                    if (v >= INT_MIN && v <= INT_MAX) {
                        loaded[std::move(key)] = static_cast<int>(v);
                        break;
                    }
                    [[fallthrough]];
                }
                default:
                    // Never written by us; left in the file, unseen by the game.
                    Log::Warning("[PrefsStore.Open] Skipped a value of unknown kind=" + key);
                    break;
            }
        }
        if (rc != SQLITE_DONE) return fail(rc, "Cannot read the store file");
    }

    // Rollback journal with a full sync at each commit: one file at rest, and a
    // completed flush survives a crash of the program or of the device.
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1)
        Log::Error("[PrefsStore.Open] The store file is read-only, changes will not be saved=" + path_.string());
    // The members take over only after every check has passed; until then fail closes the local
    // handle.
    db_ = db;
    values_ = std::move(loaded);
    return OpenResult::Ok;
}

bool PrefsStore::MoveAside() {
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        const fs::path target = WithSuffix(path_, kCorruptSuffix + std::to_string(n));
        bool taken = fs::exists(target, ec);
        // Side names must be free too, or an older bad store's journal could be overwritten or
        // paired with the wrong database.
        for (const char* side : kSideFiles) taken = taken || fs::exists(WithSuffix(target, side), ec);
        if (taken) continue;

        fs::rename(path_, target, ec);
        if (ec) {
            Log::Error("[PrefsStore.Open] Cannot move the bad store file aside=" + path_.string());
            return false;
        }
        // If a side file cannot be moved, returning false keeps Open from creating a new store
        // next to a stale journal.
        for (const char* side : kSideFiles) {
            const fs::path from = WithSuffix(path_, side);
            if (!fs::exists(from, ec)) continue;
            fs::rename(from, WithSuffix(target, side), ec);
            if (ec) {
                Log::Error("[PrefsStore.Open] Cannot move the bad store's side file aside=" + from.string());
                return false;
            }
        }
        Log::Error("[PrefsStore.Open] Not a valid store, moved aside and started empty=" + target.string());
        return true;
    }
    Log::Error("[PrefsStore.Open] No free name to move the bad store file aside=" + path_.string());
    return false;
}

// There is no conversion between kinds: a key holding an int gives the default here, although
// HasKey is true for it.
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(defaultValue);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    // The key is copied into a std::string only when it is new; the empty Value is replaced on the
    // next line.
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second = std::string(value);
    // Only the key is noted. Flush looks up the value then, so ten sets of one key cost one write.
    dirty_.emplace(key);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second = value;
    dirty_.emplace(key);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A key in dirty_ but not in values_ tells Flush to delete its row.
    dirty_.emplace(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Wiping the table covers earlier changes. Keys set afterwards enter dirty_ again and are
    // written after the wipe: DeleteAll, then SetInt("a", 1), leaves one row.
    dirty_.clear();
    clearAll_ = true;
}

bool PrefsStore::Flush() {
    if (!HasUnsavedChanges()) return true;
    if (!db_) {
        if (!memoryOnlyLogged_) {
            Log::Error("[PrefsStore.Flush] No store file, values are kept in memory only=" + path_.string());
            memoryOnlyLogged_ = true;
        }
        return false;
    }

    auto failed = [&](int rc) {
        // Copied before the ROLLBACK, which would replace the connection's last error.
        std::string msg = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("[PrefsStore.Flush] Cannot write the store (" + msg + ")=" + path_.string());
        return false;
    };

    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
    // through the changes.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    if (clearAll_ && (rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed(rc);
    {
        Statement upsert, erase;
        if ((rc = Prepare(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", upsert)) != SQLITE_OK ||
            (rc = Prepare(db_, "DELETE FROM prefs WHERE key = ?1", erase)) != SQLITE_OK)
            return failed(rc);
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            sqlite3_stmt* s = it == values_.end() ? erase.s : upsert.s;
            // A statement that has run must be reset before it can be bound again.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            rc = BindText(s, 1, key);
            if (rc == SQLITE_OK && it != values_.end()) {
                if (const auto* text = std::get_if<std::string>(&it->second))
                    rc = BindText(s, 2, *text);
                else
                    rc = sqlite3_bind_int(s, 2, std::get<int>(it->second));
            }
            if (rc == SQLITE_OK) rc = sqlite3_step(s);
            // Success is SQLITE_DONE, so this one test also catches a failed bind, whose code
            // passes through unchanged.
            if (rc != SQLITE_DONE) return failed(rc);
        }
    }
    if ((rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);

    // Cleared only after COMMIT has succeeded; after a failure the same changes are tried again by
    // the next Flush.
    dirty_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace engine
