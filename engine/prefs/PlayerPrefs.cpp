/*
 * Stores typed preferences by key in an SQLite file, through one Store shared by the whole process
 * and guarded by gMutex. Reads, writes and deletes take the lock and go through OpenStore, which
 * opens the default file if nothing is open yet. Opening checks the file, moves an unreadable one
 * aside and otherwise falls back to a database in memory, so callers keep working without a usable
 * file. Each write commits by itself, and Save carries the log into the main file. After Close or
 * an engine reset, the next use opens the store again.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/FileReplace.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kSource = "PlayerPrefs";

// Stored beside each value, so a read of another type can be told apart.
enum class ValueType { Int = 0, Float = 1, String = 2 };

// Unreadable means the contents cannot be used, so starting over with a new file can help. Failed
// covers other errors, and there the file is left where it is.
enum class OpenResult { Ok, Unreadable, Failed };

// Keeps a prepared statement reusable: resets it and drops its bindings on every exit path.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

// A null pointer would bind SQL NULL, so an empty text binds a real empty string.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC binds the caller's memory without copying it, so the text must stay alive
    // until the statement has run and its bindings are dropped. Callers here do both before they
    // return.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Owns the connection and its prepared statements. It does no locking itself; callers hold gMutex.
class Store {
public:
    ~Store() { Close(); }

    bool IsOpen() const { return db_ != nullptr; }

    // Returns false when preferences are kept in memory, although the store can still be used
    // then.
    bool Open(const std::filesystem::path& path) {
        Close();
        std::error_code ignored;
        // The error can be ignored: if the folder is missing, opening the file fails next and is
        // reported.
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
        std::string error;
        OpenResult result = TryOpen(path.string(), error);
        if (result == OpenResult::Unreadable) {
            Log::Error(kSource, "preferences file " + path.string() + " is unreadable (" + error + "); starting empty");
            // Retried only when the bad file is out of the way; otherwise the same file would fail
            // again.
            if (MoveAside(path)) result = TryOpen(path.string(), error);
        }
        if (result == OpenResult::Ok) return true;
        Log::Error(kSource, "cannot use preferences file " + path.string() + " (" + error +
                                "); preferences are kept in memory for this session");
        // This leaves the store open, so OpenStore does not try the bad file again, and log it
        // again, at each call.
        TryOpen(":memory:", error);
        return false;
    }

    void Close() {
        // Statements are finalized before the connection they belong to is closed. Both SQLite
        // calls accept null, so closing twice or after a half-finished opening does no harm.
        for (sqlite3_stmt*& statement : statements_) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    // Replaces the whole row, type included: SetInt and then SetString on one key leave just the
    // string. `bindValue` gets the statement and the parameter index, and returns an SQLite result
    // code.
    bool Put(std::string_view key, ValueType type, auto bindValue) {
        Use use(put());
        int rc = BindText(*use, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(*use, 2, static_cast<int>(type));
        if (rc == SQLITE_OK) rc = bindValue(*use, 3);
        if (rc != SQLITE_OK) {
            Log::Error(kSource, "could not store key \"" + std::string(key) + "\": " + sqlite3_errstr(rc));
            return false;
        }
        return Done(sqlite3_step(*use), "store", key);
    }

    // Calls `read(statement, column)` when the key holds a value of `type`.
    void Get(std::string_view key, ValueType type, auto read) {
        Use use(get());
        BindText(*use, 1, key);
        int rc = sqlite3_step(*use);
        if (rc == SQLITE_ROW) {
            // A value of another type is passed over without a log, which leaves the caller's
            // default in place.
            if (sqlite3_column_int(*use, 0) == static_cast<int>(type)) read(*use, 1);
        } else {
            // A missing key ends the statement with SQLITE_DONE, which Done accepts silently; only
            // real errors are logged.
            Done(rc, "read", key);
        }
    }

    // Ignores the type, so a key that holds a float counts as present even though GetInt would
    // return its default.
    bool Has(std::string_view key) {
        Use use(get());
        BindText(*use, 1, key);
        int rc = sqlite3_step(*use);
        if (rc == SQLITE_ROW) return true;
        Done(rc, "read", key);
        return false;
    }

    bool Delete(std::string_view key) {
        Use use(remove());
        BindText(*use, 1, key);
        // Deleting a key that does not exist also succeeds.
        return Done(sqlite3_step(*use), "delete", key);
    }

    bool DeleteAll() {
        Use use(clear());
        return Done(sqlite3_step(*use), "delete all keys", {});
    }

    bool DeleteAllExcept(std::initializer_list<std::string_view> kept) {
        if (kept.size() == 0) return DeleteAll();
        std::string sql = "DELETE FROM prefs WHERE key NOT IN (";
        // One placeholder per key, "?, ?" for two. The keys are bound and never put into the SQL
        // text, so quotes in them need no escaping.
        for (size_t i = 0; i < kept.size(); ++i) sql += i == 0 ? "?" : ", ?";
        sql += ")";
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        // SQLite numbers parameters from 1.
        int index = 1;
        for (std::string_view key : kept)
            if (rc == SQLITE_OK) rc = BindText(statement, index++, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        // Finalizing null, as after a failed prepare, does nothing.
        sqlite3_finalize(statement);
        return Done(rc, "delete all keys", {});
    }

    void Checkpoint() {
        if (!db_) return;
        // A passive checkpoint copies what it can without waiting for other connections. Busy is
        // no failure: the commits stay in the log for a later checkpoint.
        int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            Log::Warning(kSource, std::string("checkpoint failed: ") + sqlite3_errmsg(db_));
    }

private:
    sqlite3_stmt* put() const { return statements_[0]; }
    sqlite3_stmt* get() const { return statements_[1]; }
    sqlite3_stmt* remove() const { return statements_[2]; }
    sqlite3_stmt* clear() const { return statements_[3]; }

    // Turns the result of a step into success or a logged error. It must run before another call
    // on the connection, which could replace the message; in the callers the statement is reset
    // only afterwards, when Use goes out of scope.
    bool Done(int rc, std::string_view what, std::string_view key) {
        if (rc == SQLITE_DONE) return true;
        std::string message = "could not " + std::string(what);
        if (!key.empty()) message += " key \"" + std::string(key) + "\"";
        Log::Error(kSource, message + ": " + sqlite3_errmsg(db_));
        return false;
    }

    static bool IsUnreadable(int rc) {
        // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
        // 267 & 0xff is 11, SQLITE_CORRUPT.
        int primary = rc & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }

    OpenResult TryOpen(const std::string& file, std::string& error) {
        OpenResult result = Prepare(file, error);
        // SQLite may hand out a connection even when opening fails, and some statements may
        // already be prepared. Closing here lets the next attempt start from nothing; `error`
        // holds its own copy of the message.
        if (result != OpenResult::Ok) Close();
        return result;
    }

    OpenResult Prepare(const std::string& file, std::string& error) {
        // SQLite reads the file lazily, so a damaged one usually passes here and shows up in the
        // statements below.
        int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // There is no connection to ask when SQLite could not allocate one.
            error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            return OpenResult::Failed;
        }
        sqlite3_extended_result_codes(db_, 1);
        // Waits up to 5000 ms for a lock held by another connection before giving up with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db_, 5000);
        auto fail = [&](int code) {
            error = sqlite3_errmsg(db_);
            return IsUnreadable(code) ? OpenResult::Unreadable : OpenResult::Failed;
        };
        // Each commit is in the write-ahead log before it returns, so it survives the program
        // crashing; the disk is synced at checkpoints (Save), not at every commit, because the
        // frame that writes a value must not wait for the disk. The log keeps the main file whole.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
            if (int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) return fail(code);
        }
        // Runs before the table is created and before any value is read.
        if (OpenResult check = QuickCheck(error); check != OpenResult::Ok) return check;
        const char* schema =
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)";
        // An existing table is kept whatever its columns are; a mismatch shows when the statements
        // are prepared.
        if (int code = sqlite3_exec(db_, schema, nullptr, nullptr, nullptr); code != SQLITE_OK) return fail(code);
        // The order must match the indexes in put(), get(), remove() and clear().
        constexpr std::array<const char*, 4> sql = {
            "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
            "SELECT type, value FROM prefs WHERE key = ?1",
            "DELETE FROM prefs WHERE key = ?1",
            "DELETE FROM prefs",
        };
        for (size_t i = 0; i < sql.size(); ++i) {
            if (int code = sqlite3_prepare_v3(db_, sql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr);
                code != SQLITE_OK) {
                // A table of another shape is as unusable as a damaged file.
                error = sqlite3_errmsg(db_);
                // A missing column or the like is reported as SQLITE_ERROR, which is why that code
                // counts as unreadable here but not in IsUnreadable.
                return (code & 0xff) == SQLITE_ERROR || IsUnreadable(code) ? OpenResult::Unreadable
                                                                           : OpenResult::Failed;
            }
        }
        return OpenResult::Ok;
    }

    OpenResult QuickCheck(std::string& error) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
        std::string verdict;
        if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied because finalizing the statement frees the column's text.
            verdict = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_ROW) {
            error = sqlite3_errmsg(db_);
            return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
        }
        if (verdict != "ok") {
            error = "integrity check: " + verdict;
            return OpenResult::Unreadable;
        }
        return OpenResult::Ok;
    }

    // Moves the file and its log aside together, keeping them for a look.
    static bool MoveAside(const std::filesystem::path& path) {
        std::string why;
        const std::filesystem::path aside = MoveFileAside(path, why);
        if (aside.empty()) {
            Log::Error(kSource, "could not move " + path.string() + " aside: " + why);
            return false;
        }
        std::error_code error;
        // The log can hold commits the main file lacks, so it must keep matching names: SQLite
        // finds it by the database's name plus the suffix.
        for (const char* suffix : {"-wal", "-journal"}) {
            std::filesystem::path companion = path.string() + suffix;
            if (std::filesystem::exists(companion, error))
                std::filesystem::rename(companion, aside.string() + suffix, error);
        }
        // The shared-memory file is just an index of the log, which SQLite can rebuild.
        std::filesystem::remove(path.string() + "-shm", error);
        Log::Error(kSource, "moved unreadable preferences file to " + aside.string());
        return true;
    }

    sqlite3* db_ = nullptr;
    std::array<sqlite3_stmt*, 4> statements_{};
};

Mutex gMutex;
Store gStore GUARDED_BY(gMutex);

// Opens on first use, and again on the first use after Close.
Store& OpenStore() REQUIRES(gMutex) {
    if (!gStore.IsOpen()) gStore.Open(PlayerPrefs::DefaultPath());
    return gStore;
}

// An engine reset (tests) starts a fresh run: the next use opens the store of the data folder
// then in force, not the one the last run left open.
[[maybe_unused]] const bool kClosesWithEngine = [] {
    Engine::AddModule({"PlayerPrefs", FramePhase::Input, nullptr, [] { PlayerPrefs::Close(); }});
    return true;
}();

}  // namespace

bool PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    MutexLock lock(gMutex);
    return OpenStore().Put(key, ValueType::Int,
                           [value](sqlite3_stmt* s, int i) { return sqlite3_bind_int64(s, i, value); });
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    MutexLock lock(gMutex);
    // SQLite stores NaN as NULL; GetFloat turns it back.
    return OpenStore().Put(key, ValueType::Float,
                           [value](sqlite3_stmt* s, int i) { return sqlite3_bind_double(s, i, value); });
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    MutexLock lock(gMutex);
    return OpenStore().Put(key, ValueType::String, [value](sqlite3_stmt* s, int i) { return BindText(s, i, value); });
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    MutexLock lock(gMutex);
    // Stays at the default unless the key holds an int: after SetFloat("volume", 0.5f),
    // GetInt("volume", 7) returns 7.
    int32_t result = defaultValue;
    OpenStore().Get(key, ValueType::Int,
                    [&](sqlite3_stmt* s, int i) { result = static_cast<int32_t>(sqlite3_column_int64(s, i)); });
    return result;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    MutexLock lock(gMutex);
    float result = defaultValue;
    OpenStore().Get(key, ValueType::Float, [&](sqlite3_stmt* s, int i) {
        result = sqlite3_column_type(s, i) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                          : static_cast<float>(sqlite3_column_double(s, i));
    });
    return result;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    MutexLock lock(gMutex);
    std::string result(defaultValue);
    OpenStore().Get(key, ValueType::String, [&](sqlite3_stmt* s, int i) {
        const unsigned char* text = sqlite3_column_text(s, i);
        // Asked after the text, so the size is that of the UTF-8 form. Using it keeps zero bytes
        // inside the string, and the copy is needed because the pointer ends with the statement's
        // reset.
        int size = sqlite3_column_bytes(s, i);
        result = text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
    });
    return result;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    MutexLock lock(gMutex);
    return OpenStore().Has(key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    MutexLock lock(gMutex);
    return OpenStore().Delete(key);
}

bool PlayerPrefs::DeleteAll() {
    MutexLock lock(gMutex);
    return OpenStore().DeleteAll();
}

bool PlayerPrefs::DeleteAllExcept(std::initializer_list<std::string_view> kept) {
    MutexLock lock(gMutex);
    return OpenStore().DeleteAllExcept(kept);
}

// Uses gStore directly: when nothing is open there is nothing to write out, and saving should not
// create a file.
void PlayerPrefs::Save() {
    MutexLock lock(gMutex);
    gStore.Checkpoint();
}

// Replaces the store that is open, if there is one.
bool PlayerPrefs::Open(const std::filesystem::path& path) {
    MutexLock lock(gMutex);
    return gStore.Open(path);
}

// The next use goes to DefaultPath, even if Open had chosen another file.
void PlayerPrefs::Close() {
    MutexLock lock(gMutex);
    gStore.Close();
}

// Asked at each lazy opening, so a changed data folder takes effect after a Close.
std::filesystem::path PlayerPrefs::DefaultPath() {
    return std::filesystem::path(Application::persistentDataPath()) / "prefs.sqlite";
}

}  // namespace engine
