/*
 * Keeps the players' accounts, credit, play records, sessions, orders and claims in one SQLite
 * database. The constructor opens the file and builds the schema; after that a method borrows a
 * compiled statement from Prepare, wraps it in a Statement, binds, steps, and turns an unexpected
 * result into a StoreError through Fail. Work of several writes runs in Transaction, which nests,
 * so methods can call one another and callers' callbacks inside one unit. Repeats are mostly told
 * by INSERT OR IGNORE followed by sqlite3_changes, which is 0 when the row was there already. The
 * connection and the statement map are shared and carry no lock here, so callers must serialise
 * their calls.
 */
#include "tools/devserver/PlayerStore.h"

#include "engine/runtime/Crypto.h"
#include "engine/runtime/ScopeExit.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <array>
#include <string_view>
#include <type_traits>

namespace devserver {

namespace {

// Not stored beside the digest: with another count the digests already in the accounts table would
// no longer match their passwords.
constexpr int kPasswordIterations = 20000;
// Both the length PBKDF2 is asked for and the length a stored digest must have to count as a
// password, in bytes.
constexpr size_t kDigestLength = 32;

// A prepared statement for one use: on every exit path a kept one is reset and handed back, a
// one-off finalised.
class Statement {
public:
    // The lease's cached entry decides the ending: lent_ points at its flag, or is null for a
    // one-off, and the destructor reads that null as the order to finalise. The pointer reaches
    // into the store's statement map, so a Statement must not outlive the store.
    template <class Lease>
    explicit Statement(const Lease& lease)
        : statement_(lease.statement), lent_(lease.cached ? &lease.cached->lent : nullptr) {}
    ~Statement() {
        if (!lent_) {
            sqlite3_finalize(statement_);
            return;
        }
        // The reset ends a SELECT that was left on a row, which would otherwise keep its read
        // open. Its result code only repeats a step's error, which the caller has already seen.
        sqlite3_reset(statement_);
        // A reset keeps the bound values; without this the next borrower would inherit them for
        // parameters it leaves unbound.
        sqlite3_clear_bindings(statement_);
        *lent_ = false;
    }
    // Two copies would finalise or hand back the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* operator*() const { return statement_; }

    void Bind(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    // A null pointer would bind SQL NULL, so an empty text binds a real empty string.
    void Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT has SQLite copy the text at once, so callers may bind temporaries such
        // as a std::to_string result that is gone before the step.
        sqlite3_bind_text64(statement_, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }
    // An empty vector may hand over a null pointer, which binds SQL NULL; Blob reads NULL and a
    // zero-length blob alike as empty, so the difference does not show.
    void Bind(int index, const engine::crypto::Bytes& bytes) {
        sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    // SQL NULL reads as an empty string. The byte count is asked for after the text, since that
    // call may convert the value, and building with it keeps zero bytes inside the text. The copy
    // is needed because SQLite's pointer dies with the next step or reset.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }
    engine::crypto::Bytes Blob(int column) const {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, column));
        return data ? engine::crypto::Bytes(data, data + sqlite3_column_bytes(statement_, column))
                    : engine::crypto::Bytes();
    }

private:
    sqlite3_stmt* statement_;
    // Null for a one-off statement.
    bool* lent_;
};

// Identities are looked up, never shown: a digest is all the store needs of them.
std::string IdentityKey(const std::string& identity) {
    // The same identity gives the same 40 hex digits, so the UNIQUE column and the look-up both
    // work on the digest.
    return engine::crypto::ToHex(engine::crypto::Sha1(engine::crypto::AsBytes(identity)));
}

engine::crypto::Bytes PasswordDigest(const std::string& password, const engine::crypto::Bytes& salt) {
    // SHA-1 yields 20 bytes a block, so 32 bytes take two blocks and 2 x 20000 = 40000 iterations.
    // That cost is why a caller should not hold a lock through it.
    return engine::crypto::Pbkdf2HmacSha1(engine::crypto::AsBytes(password), salt, kPasswordIterations, kDigestLength);
}

// The column numbers follow the SELECT list of kAccountColumns; change the two together. The
// statement must stand on a row.
PlayerAccount ReadAccount(const Statement& row) {
    PlayerAccount account;
    account.ssid = sqlite3_column_int64(*row, 0);
    account.account = row.Text(1);
    account.platform = sqlite3_column_int(*row, 2);
    account.nickName = row.Text(3);
    account.credit = sqlite3_column_int64(*row, 4);
    account.exp = sqlite3_column_int64(*row, 5);
    account.lv = sqlite3_column_int(*row, 6);
    account.avatarId = sqlite3_column_int(*row, 7);
    return account;
}

// Binds ?1 to ?9 in the column order of bingo_records.
void BindPlay(Statement& statement, int64_t ssid, const BingoPlayRecord& record) {
    // Shared by the insert of ApplyBingoRecord and the comparison of HasBingoRecord, so a number
    // has to mean the same column in both statements.
    statement.Bind(1, ssid);
    statement.Bind(2, std::string_view(record.seq));
    statement.Bind(3, std::string_view(record.gameName));
    statement.Bind(4, record.totalBet);
    statement.Bind(5, record.bet);
    statement.Bind(6, std::string_view(record.extraBalls));
    statement.Bind(7, record.winCredit);
    statement.Bind(8, record.beforeCredit);
    statement.Bind(9, record.afterCredit);
}

// Ends in a blank because FindOne appends its WHERE clause directly.
constexpr const char* kAccountColumns =
    "SELECT ssid, account, platform, nick_name, credit, exp, lv, avatar_id FROM accounts ";

}  // namespace

// An empty path opens a database in memory that is gone when the store closes. The schema
// statements create what is absent and leave existing tables and rows as they are, so the same
// code serves a new store and a kept one.
PlayerStore::PlayerStore(const std::filesystem::path& file) {
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    if (!file.empty() && file.has_parent_path()) {
        std::error_code ignored;
        // The error can be dropped: if the directory is missing, the open below fails and reports
        // it with the store's name.
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    // SQLite takes a file of no bytes for an empty database, and every player would be gone
    // without a word: a new store starts only where there was no file.
    std::error_code sizeError;
    if (!file.empty() && std::filesystem::is_regular_file(file, sizeError) &&
        std::filesystem::file_size(file, sizeError) == 0 && !sizeError)
        throw StoreError("player store " + name +
                         " is empty (0 bytes): its players are gone; restore it, or remove it to start a new store");
    // FULLMUTEX serialises single SQLite calls. It covers neither the statement map nor a
    // transaction made of several calls.
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite usually returns a handle even when the open fails. The message has to be read
        // from it first, and it must still be closed; closing a null handle does nothing.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw StoreError("cannot open player store " + name + ": " + error);
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // A file that is no store is named in the error, as the one that could not be opened is.
    try {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed here. Fail has copied SQLite's message into the exception by then.
        engine::ScopeFail close([this] {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        });
        // The open does not read the file yet, so a file that is no database is first noticed
        // here. A database in memory keeps its own journal mode, and the statement succeeds all
        // the same.
        Exec("PRAGMA journal_mode=WAL");
        // Every commit syncs the log, so an acknowledged round survives a power loss.
        Exec("PRAGMA synchronous=FULL");
        // A UNIQUE column accepts many NULLs in SQLite: accounts without an identity can coexist,
        // and Create can insert a row before its name is known. The CHECK on credit makes a write
        // below zero fail its step, which surfaces as a StoreError. AUTOINCREMENT does not hand
        // out a deleted ssid again, and the account names are built from it.
        Exec(
            "CREATE TABLE IF NOT EXISTS accounts ("
            " ssid INTEGER PRIMARY KEY AUTOINCREMENT,"
            " account TEXT UNIQUE,"
            " identity TEXT UNIQUE,"
            " platform INTEGER NOT NULL,"
            " nick_name TEXT NOT NULL DEFAULT '',"
            " password_salt BLOB,"
            " password_digest BLOB,"
            " credit INTEGER NOT NULL DEFAULT 0 CHECK (credit >= 0),"
            " exp INTEGER NOT NULL DEFAULT 0,"
            " lv INTEGER NOT NULL DEFAULT 1,"
            " avatar_id INTEGER NOT NULL DEFAULT 0)");
        Exec(
            "CREATE TABLE IF NOT EXISTS avatars ("
            " ssid INTEGER NOT NULL REFERENCES accounts(ssid),"
            " avatar_id INTEGER NOT NULL,"
            " PRIMARY KEY (ssid, avatar_id))");
        // The order id alone is the key, so an order counts once across all players, not once per
        // player.
        Exec(
            "CREATE TABLE IF NOT EXISTS purchases ("
            " order_id TEXT PRIMARY KEY,"
            " ssid INTEGER NOT NULL REFERENCES accounts(ssid),"
            " product_type INTEGER NOT NULL, product_index INTEGER NOT NULL)");
        Exec(
            "CREATE TABLE IF NOT EXISTS bingo_records ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " ssid INTEGER NOT NULL REFERENCES accounts(ssid),"
            " seq TEXT NOT NULL, game_name TEXT NOT NULL,"
            " total_bet INTEGER NOT NULL, bet INTEGER NOT NULL, extra_balls TEXT NOT NULL,"
            " win_credit INTEGER NOT NULL, before_credit INTEGER NOT NULL, after_credit INTEGER NOT NULL)");
        // A resend is looked up among every record of its serial.
        Exec("CREATE INDEX IF NOT EXISTS bingo_records_seq ON bingo_records (ssid, seq)");
        // Two constraints can turn a round away: game_seq is unique over all players, and the
        // partial index below is unique per player, machine and request serial. ApplySlotRound
        // reads either one as a round already stored.
        Exec(
            "CREATE TABLE IF NOT EXISTS slot_rounds ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " ssid INTEGER NOT NULL REFERENCES accounts(ssid),"
            " game_seq TEXT NOT NULL UNIQUE, machine_type TEXT NOT NULL, request_sn TEXT NOT NULL, kind TEXT NOT NULL,"
            " bet_level INTEGER NOT NULL, total_bet INTEGER NOT NULL,"
            " before_credit INTEGER NOT NULL, after_credit INTEGER NOT NULL, reply TEXT NOT NULL, state TEXT NOT "
            "NULL)");
        // One round per request serial: a resend finds the round it played.
        Exec(
            "CREATE UNIQUE INDEX IF NOT EXISTS slot_rounds_request ON slot_rounds (ssid, machine_type, request_sn)"
            " WHERE request_sn <> ''");
        // A spin's look-up of the player's latest round reads the newest entry of one index, on its
        // machine or on any: neither grows with the stored rounds.
        Exec("CREATE INDEX IF NOT EXISTS slot_rounds_last_machine ON slot_rounds (ssid, machine_type, id)");
        Exec("CREATE INDEX IF NOT EXISTS slot_rounds_last ON slot_rounds (ssid, id)");
        // With ssid as the key a player has one session row at most.
        Exec(
            "CREATE TABLE IF NOT EXISTS sessions ("
            " ssid INTEGER PRIMARY KEY REFERENCES accounts(ssid),"
            " token_digest TEXT NOT NULL UNIQUE)");
        // The growing id records the order of retirement, which the trimming in RetireSession and
        // the listing in RetiredSessions rely on.
        Exec(
            "CREATE TABLE IF NOT EXISTS retired_sessions ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " token_digest TEXT NOT NULL UNIQUE, status INTEGER NOT NULL)");
        Exec(
            "CREATE TABLE IF NOT EXISTS player_clocks ("
            " ssid INTEGER PRIMARY KEY REFERENCES accounts(ssid),"
            " offset_seconds INTEGER NOT NULL)");
        Exec(
            "CREATE TABLE IF NOT EXISTS feature_states ("
            " ssid INTEGER NOT NULL REFERENCES accounts(ssid),"
            " feature TEXT NOT NULL, state TEXT NOT NULL,"
            " PRIMARY KEY (ssid, feature))");
        Exec(
            "CREATE TABLE IF NOT EXISTS claims ("
            " ssid INTEGER NOT NULL REFERENCES accounts(ssid),"
            " claim_id TEXT NOT NULL, feature TEXT NOT NULL, credit INTEGER NOT NULL,"
            " PRIMARY KEY (ssid, claim_id))");
        // Every paid feature's orders, whichever delivered them. Stores written before it keep them
        // as shop purchases and as claims of the paid features: those stay delivered.
        bool ordersExisted = false;
        {
            // The inner scope hands the statement back, its read closed, before the transaction
            // below begins.
            Statement known(Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'orders'"));
            ordersExisted = sqlite3_step(*known) == SQLITE_ROW;
        }
        // The carry-over runs once, in one transaction: if it is cut short no orders table
        // remains, and the next start repeats it. Each substr starts just past the claim's prefix:
        // "dailybingo:order:" has 17 characters, so 18; "lucky:order:" has 12, so 13; "piggybank:"
        // has 10, so 11. The claim "lucky:order:A7" becomes order "A7". An id found in more than
        // one source keeps the first row, the shop's coming first.
        if (!ordersExisted)
            Exec(
                "BEGIN IMMEDIATE;"
                "CREATE TABLE IF NOT EXISTS orders ("
                " order_id TEXT PRIMARY KEY,"
                " ssid INTEGER NOT NULL REFERENCES accounts(ssid),"
                " feature TEXT NOT NULL, product TEXT NOT NULL);"
                "INSERT OR IGNORE INTO orders SELECT order_id, ssid, 'shop', '' FROM purchases;"
                "INSERT OR IGNORE INTO orders SELECT substr(claim_id, 18), ssid, 'dailybingo', '' FROM claims"
                " WHERE claim_id LIKE 'dailybingo:order:%';"
                "INSERT OR IGNORE INTO orders SELECT substr(claim_id, 13), ssid, 'timerewards', '' FROM claims"
                " WHERE claim_id LIKE 'lucky:order:%';"
                "INSERT OR IGNORE INTO orders SELECT substr(claim_id, 11), ssid, 'piggybank', '' FROM claims"
                " WHERE feature = 'piggybank' AND claim_id LIKE 'piggybank:%';"
                "COMMIT");
    } catch (const StoreError& e) {
        throw StoreError(name + ": " + e.what());
    }
}

PlayerStore::~PlayerStore() {
    // Statements go before the connection: sqlite3_close_v2 would otherwise keep it alive until
    // the last of them is finalised.
    for (auto& [sql, cached] : statements_) sqlite3_finalize(cached.statement);
    sqlite3_close_v2(db_);
}

void PlayerStore::Fail(const std::string& what) {
    // The message is the connection's latest error, so call this right after the failing call,
    // before another SQLite call replaces it.
    throw StoreError("player store: " + what + ": " + sqlite3_errmsg(db_));
}

// Three cases, keyed by the exact SQL text: a text seen for the first time is compiled, kept and
// lent; a kept one that is free is lent again; one that is still lent, as when a callback runs the
// same SQL inside its caller, gets a separate one-off. The leases hold pointers into statements_,
// so its elements must stay in place while it grows. Keep values out of the SQL and bind them, or
// the map gains an entry for each value.
PlayerStore::StatementLease PlayerStore::Prepare(const std::string& sql) {
    // A spin runs a dozen statements: compiling each anew would cost more than running it.
    auto [kept, added] = statements_.try_emplace(sql);
    CachedStatement& cached = kept->second;
    if (!added && !cached.lent) {
        cached.lent = true;
        return {cached.statement, &cached};
    }
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                                      added ? SQLITE_PREPARE_PERSISTENT : 0, &statement, nullptr);
    if (rc != SQLITE_OK) {
        // The entry holds no statement yet. Left in the map, it would be lent as a null one by the
        // next call with this text.
        if (added) statements_.erase(kept);
        Fail("prepare");
    }
    if (!added) return {statement, nullptr};
    cached = {statement, true};
    return {statement, &cached};
}

void PlayerStore::Exec(const char* sql) {
    // sqlite3_exec runs the statements of a text in turn and stops at the first that fails, so a
    // BEGIN in it can be left open for the caller to clean up.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

template <class Body>
auto PlayerStore::Transaction(Body body) -> decltype(body()) {
    // Autocommit is off exactly while a transaction is open, so this tells an outer call from one
    // made inside another. Nested calls share the savepoint name, which is fine because SQLite
    // resolves it to the innermost one.
    const bool nested = sqlite3_get_autocommit(db_) == 0;
    // IMMEDIATE takes the write lock at the start, so what the body reads cannot be changed by
    // another connection before it writes.
    Exec(nested ? "SAVEPOINT body" : "BEGIN IMMEDIATE");
    {
        // Runs when the body or the commit throws. ROLLBACK TO undoes the work but leaves the
        // savepoint open, hence the RELEASE. The result is ignored, and Exec avoided, because
        // SQLite may have ended the transaction itself and a second exception must not arise
        // during unwinding.
        engine::ScopeFail rollback([this, nested] {
            sqlite3_exec(db_, nested ? "ROLLBACK TO body; RELEASE body" : "ROLLBACK", nullptr, nullptr, nullptr);
        });
        const char* end = nested ? "RELEASE body" : "COMMIT";
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            Exec(end);
        } else {
            // The body's own statements are handed back by the time it returns, so none is in
            // progress at the commit. A returned value, false included, commits; a body that wants
            // its writes undone has to throw.
            auto result = body();
            Exec(end);
            return result;
        }
    }
}

// Runs the members in order inside one transaction, each in a savepoint through Transaction, and
// commits once. The result has one entry per member: null means its writes are durable, otherwise
// it holds the error that undid them. An ordinary exception costs a member its own savepoint and
// the others go on.
std::vector<std::exception_ptr> PlayerStore::CommitTogether(std::span<const std::function<void()>> members) {
    std::vector<std::exception_ptr> errors(members.size());
    const auto failAll = [&](size_t from, size_t to, const std::exception_ptr& error) {
        // A member that already has an error of its own keeps it.
        for (size_t i = from; i < to; ++i)
            if (!errors[i]) errors[i] = error;
    };
    size_t first = 0;  // the first member the open transaction holds
    try {
        Exec("BEGIN IMMEDIATE");
        for (size_t i = 0; i < members.size(); ++i) {
            try {
                Transaction(members[i]);
            } catch (...) {
                errors[i] = std::current_exception();
                // A failure SQLite cannot contain in a statement (a full disk, an I/O error) ends the
                // whole transaction: the members before went with it.
                if (sqlite3_get_autocommit(db_) != 0) {
                    // Example with three members: if member 1 hits a full disk and the transaction
                    // ends, member 0 is given the same error, first becomes 2, and member 2 runs
                    // in a new transaction that can still commit.
                    failAll(first, i, errors[i]);
                    first = i + 1;
                    Exec("BEGIN IMMEDIATE");
                }
            }
        }
        Exec("COMMIT");
    } catch (...) {
        // Reached when a BEGIN or the final COMMIT fails. Members from first on have nothing
        // durable, so those without an error take this one; with a failed first BEGIN that is the
        // whole group, none of it run.
        if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        failAll(first, members.size(), std::current_exception());
    }
    return errors;
}

// An empty text selects the number as the key. The text look-ups therefore turn an empty key away
// first, or they would search for 0.
std::optional<PlayerAccount> PlayerStore::FindOne(const char* where, const std::string& text, int64_t number) {
    Statement query(Prepare(std::string(kAccountColumns) + where));
    if (text.empty())
        query.Bind(1, number);
    else
        query.Bind(1, std::string_view(text));
    const int rc = sqlite3_step(*query);
    if (rc == SQLITE_ROW) return ReadAccount(query);
    if (rc != SQLITE_DONE) Fail("find account");
    return std::nullopt;
}

std::optional<PlayerAccount> PlayerStore::FindByIdentity(const std::string& identity) {
    if (identity.empty()) return std::nullopt;
    return FindOne("WHERE identity = ?1", IdentityKey(identity), 0);
}

std::optional<PlayerAccount> PlayerStore::FindByAccount(const std::string& account) {
    if (account.empty()) return std::nullopt;
    return FindOne("WHERE account = ?1", account, 0);
}

std::optional<PlayerAccount> PlayerStore::FindBySsid(int64_t ssid) { return FindOne("WHERE ssid = ?1", {}, ssid); }

PlayerAccount PlayerStore::Create(const std::string& identity, int32_t platform, int64_t credit,
                                  const std::vector<int32_t>& freeAvatars, const std::string& nickNameFormat) {
    // The insert, the naming and the avatars form one unit: a failure on the way leaves no
    // half-made account.
    return Transaction([&] {
        Statement insert(
            Prepare("INSERT INTO accounts (identity, platform, credit, avatar_id) VALUES (?1, ?2, ?3, ?4)"));
        if (identity.empty())
            sqlite3_bind_null(*insert, 1);
        else
            insert.Bind(1, std::string_view(IdentityKey(identity)));
        insert.Bind(2, platform);
        insert.Bind(3, credit);
        // The first free avatar is the one worn at the start, 0 when there is none.
        insert.Bind(4, freeAvatars.empty() ? 0 : freeAvatars.front());
        if (sqlite3_step(*insert) != SQLITE_DONE) Fail("create account");
        // Read before the avatars are added, since their inserts go through the same connection
        // and can change this value.
        const int64_t ssid = sqlite3_last_insert_rowid(db_);

        // The account name and the nickname derive from the ssid; "{0}" in the format stands for it.
        std::string nickName = nickNameFormat;
        // Just the first "{0}" is replaced: "Guest{0}" for ssid 42 gives "Guest42". A format
        // without it becomes the nickname as it stands.
        if (const size_t at = nickName.find("{0}"); at != std::string::npos)
            nickName.replace(at, 3, std::to_string(ssid));
        Statement name(Prepare("UPDATE accounts SET account = ?1, nick_name = ?2 WHERE ssid = ?3"));
        // Ssid 42 is named "P10000042"; names differ because ssids do.
        name.Bind(1, std::string_view("P" + std::to_string(10000000 + ssid)));
        name.Bind(2, std::string_view(nickName));
        name.Bind(3, ssid);
        if (sqlite3_step(*name) != SQLITE_DONE) Fail("name account");
        for (int32_t avatar : freeAvatars) AddAvatar(ssid, avatar);
        // Read back so that the table's defaults, level 1 and experience 0, are in the result. The
        // row was inserted in this transaction, so the look-up finds it.
        return *FindBySsid(ssid);
    });
}

void PlayerStore::BindIdentity(int64_t ssid, const std::string& identity, int32_t platform) {
    // The parameters are numbered, so their order in the text does not matter: ?3 is the platform,
    // ?2 the account. An identity that another account holds breaks the UNIQUE column and throws.
    Statement update(Prepare("UPDATE accounts SET identity = ?1, platform = ?3 WHERE ssid = ?2"));
    update.Bind(1, std::string_view(IdentityKey(identity)));
    update.Bind(2, ssid);
    update.Bind(3, platform);
    if (sqlite3_step(*update) != SQLITE_DONE) Fail("bind identity");
}

// Uses neither the connection nor the statement map, as does Matches, so both can run while the
// store's lock is released. The fresh 16-byte salt gives equal passwords different digests.
PasswordKey PlayerStore::DeriveKey(const std::string& password) {
    PasswordKey key;
    key.salt.resize(16);
    engine::crypto::SecureRandomBytes(key.salt);
    key.digest = PasswordDigest(password, key.salt);
    return key;
}

bool PlayerStore::Matches(const PasswordKey& key, const std::string& password) {
    // Refuses an account without a password, and guards the comparison below, which reads
    // kDigestLength bytes from both sides.
    if (key.salt.empty() || key.digest.size() != kDigestLength) return false;
    const engine::crypto::Bytes given = PasswordDigest(password, key.salt);
    // Takes the same time wherever the digests differ, unlike memcmp.
    return CRYPTO_memcmp(given.data(), key.digest.data(), kDigestLength) == 0;
}

void PlayerStore::SetPassword(int64_t ssid, const PasswordKey& key) {
    // Salt and digest are written in one statement, because either is useless with the other's old
    // value.
    Statement update(Prepare("UPDATE accounts SET password_salt = ?1, password_digest = ?2 WHERE ssid = ?3"));
    update.Bind(1, key.salt);
    update.Bind(2, key.digest);
    update.Bind(3, ssid);
    if (sqlite3_step(*update) != SQLITE_DONE) Fail("set password");
}

std::optional<PasswordKey> PlayerStore::PasswordKeyOf(const std::string& account) {
    if (account.empty()) return std::nullopt;
    Statement query(Prepare("SELECT password_salt, password_digest FROM accounts WHERE account = ?1"));
    query.Bind(1, std::string_view(account));
    const int rc = sqlite3_step(*query);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("read password");
    PasswordKey key{query.Blob(0), query.Blob(1)};
    // An account that has no password set reads as two empty blobs and gives none, the same answer
    // as an unknown name.
    if (key.salt.empty() || key.digest.size() != kDigestLength) return std::nullopt;
    return key;
}

// Writes an absolute value, not a change: the credit it was worked out from must have been read
// under the same lock or transaction. An unknown ssid matches no row and raises no error.
void PlayerStore::SetCredit(int64_t ssid, int64_t credit) {
    Statement update(Prepare("UPDATE accounts SET credit = ?1 WHERE ssid = ?2"));
    update.Bind(1, credit);
    update.Bind(2, ssid);
    if (sqlite3_step(*update) != SQLITE_DONE) Fail("set credit");
}

void PlayerStore::SetProgress(int64_t ssid, int32_t lv, int64_t exp) {
    Statement update(Prepare("UPDATE accounts SET lv = ?1, exp = ?2 WHERE ssid = ?3"));
    update.Bind(1, lv);
    update.Bind(2, exp);
    update.Bind(3, ssid);
    if (sqlite3_step(*update) != SQLITE_DONE) Fail("set level");
}

void PlayerStore::SetSession(int64_t ssid, const std::string& tokenDigest) {
    // REPLACE removes the player's earlier session row, so a new login needs no EndSession for the
    // store's sake.
    Statement update(Prepare("INSERT OR REPLACE INTO sessions (ssid, token_digest) VALUES (?1, ?2)"));
    update.Bind(1, ssid);
    update.Bind(2, std::string_view(tokenDigest));
    if (sqlite3_step(*update) != SQLITE_DONE) Fail("set session");
}

void PlayerStore::EndSession(int64_t ssid) {
    Statement end(Prepare("DELETE FROM sessions WHERE ssid = ?1"));
    end.Bind(1, ssid);
    if (sqlite3_step(*end) != SQLITE_DONE) Fail("end session");
}

void PlayerStore::RetireSession(const std::string& tokenDigest, int32_t status, size_t kept) {
    // A token retired before keeps its first status.
    Statement retire(Prepare("INSERT OR IGNORE INTO retired_sessions (token_digest, status) VALUES (?1, ?2)"));
    retire.Bind(1, std::string_view(tokenDigest));
    retire.Bind(2, status);
    if (sqlite3_step(*retire) != SQLITE_DONE) Fail("retire session");
    // Keeps the newest ids: with kept = 2 and ids 5, 6 and 9, row 5 goes. This bounds the table
    // however many logins there are.
    Statement trim(Prepare(
        "DELETE FROM retired_sessions WHERE id NOT IN (SELECT id FROM retired_sessions ORDER BY id DESC LIMIT ?1)"));
    trim.Bind(1, static_cast<int64_t>(kept));
    if (sqlite3_step(*trim) != SQLITE_DONE) Fail("trim retired sessions");
}

std::vector<std::pair<int64_t, std::string>> PlayerStore::Sessions() {
    Statement query(Prepare("SELECT ssid, token_digest FROM sessions"));
    std::vector<std::pair<int64_t, std::string>> sessions;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(*query)) == SQLITE_ROW)
        sessions.emplace_back(sqlite3_column_int64(*query, 0), query.Text(1));
    // The loop ends on the last row or on an error alike; without this check a list cut short
    // would pass as complete.
    if (rc != SQLITE_DONE) Fail("read sessions");
    return sessions;
}

std::vector<std::pair<std::string, int32_t>> PlayerStore::RetiredSessions() {
    // Oldest first, so a reader that drops old entries from the front keeps the same ones as the
    // trimming.
    Statement query(Prepare("SELECT token_digest, status FROM retired_sessions ORDER BY id"));
    std::vector<std::pair<std::string, int32_t>> retired;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(*query)) == SQLITE_ROW)
        retired.emplace_back(query.Text(0), sqlite3_column_int(*query, 1));
    if (rc != SQLITE_DONE) Fail("read retired sessions");
    return retired;
}

void PlayerStore::SetClockOffset(int64_t ssid, int64_t seconds) {
    // Replaces the stored offset, so pass the player's total and not the step just added.
    Statement update(Prepare("INSERT OR REPLACE INTO player_clocks (ssid, offset_seconds) VALUES (?1, ?2)"));
    update.Bind(1, ssid);
    update.Bind(2, seconds);
    if (sqlite3_step(*update) != SQLITE_DONE) Fail("set clock offset");
}

std::vector<std::pair<int64_t, int64_t>> PlayerStore::ClockOffsets() {
    Statement query(Prepare("SELECT ssid, offset_seconds FROM player_clocks"));
    std::vector<std::pair<int64_t, int64_t>> offsets;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(*query)) == SQLITE_ROW)
        offsets.emplace_back(sqlite3_column_int64(*query, 0), sqlite3_column_int64(*query, 1));
    if (rc != SQLITE_DONE) Fail("read clock offsets");
    return offsets;
}

void PlayerStore::SetAvatarId(int64_t ssid, int32_t avatarId) {
    Statement update(Prepare("UPDATE accounts SET avatar_id = ?1 WHERE ssid = ?2"));
    update.Bind(1, avatarId);
    update.Bind(2, ssid);
    if (sqlite3_step(*update) != SQLITE_DONE) Fail("set avatar");
}

std::vector<int32_t> PlayerStore::Avatars(int64_t ssid) {
    Statement query(Prepare("SELECT avatar_id FROM avatars WHERE ssid = ?1 ORDER BY avatar_id"));
    query.Bind(1, ssid);
    std::vector<int32_t> avatars;
    int rc;
    while ((rc = sqlite3_step(*query)) == SQLITE_ROW) avatars.push_back(sqlite3_column_int(*query, 0));
    if (rc != SQLITE_DONE) Fail("list avatars");
    return avatars;
}

void PlayerStore::AddAvatar(int64_t ssid, int32_t avatarId) {
    // An avatar the player already has is left alone and is no error; UnlockAvatar, by contrast,
    // needs to know the difference.
    Statement insert(Prepare("INSERT OR IGNORE INTO avatars (ssid, avatar_id) VALUES (?1, ?2)"));
    insert.Bind(1, ssid);
    insert.Bind(2, avatarId);
    if (sqlite3_step(*insert) != SQLITE_DONE) Fail("add avatar");
}

bool PlayerStore::UnlockAvatar(int64_t ssid, int32_t avatarId, int64_t price) {
    return Transaction([&] {
        Statement insert(Prepare("INSERT OR IGNORE INTO avatars (ssid, avatar_id) VALUES (?1, ?2)"));
        insert.Bind(1, ssid);
        insert.Bind(2, avatarId);
        if (sqlite3_step(*insert) != SQLITE_DONE) Fail("unlock avatar");
        // Already owned: nothing was written, so nothing is charged.
        if (sqlite3_changes(db_) == 0) return false;
        // The WHERE clause does the checking: a price of 800 against a credit of 500, or a
        // negative price, matches no row. A price of 0 still matches, and SQLite counts that row
        // as changed, so a free avatar unlocks.
        Statement charge(
            Prepare("UPDATE accounts SET credit = credit - ?1 WHERE ssid = ?2 AND ?1 >= 0 AND credit >= ?1"));
        charge.Bind(1, price);
        charge.Bind(2, ssid);
        if (sqlite3_step(*charge) != SQLITE_DONE) Fail("charge avatar");
        // Nothing may stay of a charge that failed: the avatar goes with the transaction.
        if (sqlite3_changes(db_) == 0)
            throw StoreError("player store: the credit does not cover avatar " + std::to_string(avatarId));
        return true;
    });
}

// False when the order id is already there, whichever feature or player it was for. Call it inside
// the transaction that grants the goods, so that the order and its reward stand or fall together.
bool PlayerStore::RecordOrder(int64_t ssid, const PaidOrder& order) {
    Statement insert(
        Prepare("INSERT OR IGNORE INTO orders (order_id, ssid, feature, product) VALUES (?1, ?2, ?3, ?4)"));
    insert.Bind(1, std::string_view(order.orderId));
    insert.Bind(2, ssid);
    insert.Bind(3, std::string_view(order.feature));
    insert.Bind(4, std::string_view(order.product));
    if (sqlite3_step(*insert) != SQLITE_DONE) Fail("store order");
    return sqlite3_changes(db_) != 0;
}

bool PlayerStore::ApplyPurchase(int64_t ssid, const std::string& orderId, const std::string& productId,
                                int32_t productType, int32_t productIndex, bool oncePerPlayer, int64_t credit) {
    // Returning false from the body would commit the purchase row already written. Throwing this
    // local type rolls it back, and the catch below turns it into the same false.
    struct OrderUsedError {};
    try {
        return Transaction([&] {
            if (oncePerPlayer) {
                Statement bought(
                    Prepare("SELECT 1 FROM purchases WHERE ssid = ?1 AND product_type = ?2 AND product_index = ?3"));
                bought.Bind(1, ssid);
                bought.Bind(2, static_cast<int64_t>(productType));
                bought.Bind(3, static_cast<int64_t>(productIndex));
                // This limit goes by product type and index, not by order, so a second order for
                // the same product is refused too.
                if (sqlite3_step(*bought) == SQLITE_ROW) return false;
            }
            Statement insert(
                Prepare("INSERT OR IGNORE INTO purchases (order_id, ssid, product_type, product_index)"
                        " VALUES (?1, ?2, ?3, ?4)"));
            insert.Bind(1, std::string_view(orderId));
            insert.Bind(2, ssid);
            insert.Bind(3, static_cast<int64_t>(productType));
            insert.Bind(4, static_cast<int64_t>(productIndex));
            if (sqlite3_step(*insert) != SQLITE_DONE) Fail("store purchase");
            // The order is already a purchase, of this player or another; FindPurchase tells
            // whose.
            if (sqlite3_changes(db_) == 0) return false;
            // An order another feature delivered must not stay recorded as a purchase: undone with the transaction.
            if (!RecordOrder(ssid, {orderId, "shop", productId})) throw OrderUsedError();
            const std::optional<PlayerAccount> account = FindBySsid(ssid);
            if (!account) Fail("purchase for an unknown account");
            int64_t after = 0;
            // The sum is checked before it is stored, as a signed overflow is undefined in C++.
            // The exception leaves this method and takes the purchase and the order back with it.
            if (__builtin_add_overflow(account->credit, credit, &after))
                throw CreditRangeError("the purchase takes the credit beyond its range");
            SetCredit(ssid, after);
            return true;
        });
    } catch (const OrderUsedError&) {
        return false;
    }
}

std::optional<PlayerStore::PurchaseRecord> PlayerStore::FindPurchase(const std::string& orderId) {
    Statement query(Prepare("SELECT ssid, product_type, product_index FROM purchases WHERE order_id = ?1"));
    query.Bind(1, std::string_view(orderId));
    const int rc = sqlite3_step(*query);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("find purchase");
    return PurchaseRecord{sqlite3_column_int64(*query, 0), sqlite3_column_int(*query, 1),
                          sqlite3_column_int(*query, 2)};
}

// The credit becomes the record's afterCredit without a look at the present credit, and a repeated
// seq is no conflict in this table. Callers have to settle both first, HasBingoRecord being the
// test for a resend. The applied callback runs before the commit, so an exception from it undoes
// the record and the credit.
void PlayerStore::ApplyBingoRecord(int64_t ssid, const BingoPlayRecord& record, const std::function<void()>& applied) {
    Transaction([&] {
        Statement insert(
            Prepare("INSERT INTO bingo_records (ssid, seq, game_name, total_bet, bet, extra_balls, win_credit,"
                    " before_credit, after_credit) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
        BindPlay(insert, ssid, record);
        if (sqlite3_step(*insert) != SQLITE_DONE) Fail("store bingo record");
        SetCredit(ssid, record.afterCredit);
        if (applied) applied();
    });
}

// A resend must agree in all nine bound values: the same seq with another win is not the same
// record.
bool PlayerStore::HasBingoRecord(int64_t ssid, const BingoPlayRecord& record) {
    Statement query(
        Prepare("SELECT 1 FROM bingo_records WHERE ssid = ?1 AND seq = ?2 AND game_name = ?3 AND total_bet = ?4"
                " AND bet = ?5 AND extra_balls = ?6 AND win_credit = ?7 AND before_credit = ?8 AND after_credit = ?9"));
    BindPlay(query, ssid, record);
    const int rc = sqlite3_step(*query);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("find bingo record");
    return rc == SQLITE_ROW;
}

std::optional<BingoPlayRecord> PlayerStore::LastBingoRecord(int64_t ssid) {
    // The highest id is the record stored last, whatever its seq says.
    Statement query(
        Prepare("SELECT seq, game_name, total_bet, bet, extra_balls, win_credit, before_credit, after_credit"
                " FROM bingo_records WHERE ssid = ?1 ORDER BY id DESC LIMIT 1"));
    query.Bind(1, ssid);
    const int rc = sqlite3_step(*query);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("find the last bingo record");
    BingoPlayRecord record;
    record.seq = query.Text(0);
    record.gameName = query.Text(1);
    record.totalBet = sqlite3_column_int(*query, 2);
    record.bet = sqlite3_column_int(*query, 3);
    record.extraBalls = query.Text(4);
    record.winCredit = sqlite3_column_int64(*query, 5);
    record.beforeCredit = sqlite3_column_int64(*query, 6);
    record.afterCredit = sqlite3_column_int64(*query, 7);
    return record;
}

// Looks for a record of this seq that staked nothing and still paid: total_bet 0 with win_credit
// 300 counts, total_bet 50 with the same win does not.
bool PlayerStore::KeptWinPaid(int64_t ssid, const std::string& seq) {
    Statement query(Prepare(
        "SELECT 1 FROM bingo_records WHERE ssid = ?1 AND seq = ?2 AND total_bet = 0 AND win_credit > 0 LIMIT 1"));
    query.Bind(1, ssid);
    query.Bind(2, std::string_view(seq));
    const int rc = sqlite3_step(*query);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("find a kept win");
    return rc == SQLITE_ROW;
}

namespace {

// Column numbers again follow the SELECT list, here that of the SQL given to FindSlotRoundWhere,
// which must deliver these ten columns in this order.
SlotRound ReadSlotRound(const Statement& row) {
    SlotRound round;
    round.gameSeq = row.Text(0);
    round.machineType = row.Text(1);
    round.requestSN = row.Text(2);
    round.kind = row.Text(3);
    round.betLevel = sqlite3_column_int(*row, 4);
    round.totalBet = sqlite3_column_int64(*row, 5);
    round.beforeCredit = sqlite3_column_int64(*row, 6);
    round.afterCredit = sqlite3_column_int64(*row, 7);
    round.reply = row.Text(8);
    round.state = row.Text(9);
    return round;
}

}  // namespace

// An empty table gives "1", a highest id of 41 gives "42". The number is not reserved: two calls
// with no round stored between them return the same one, so ask and store under one lock.
std::string PlayerStore::NextSlotSeq() {
    Statement query(Prepare("SELECT COALESCE(MAX(id), 0) + 1 FROM slot_rounds"));
    if (sqlite3_step(*query) != SQLITE_ROW) Fail("next slot sequence");
    return std::to_string(sqlite3_column_int64(*query, 0));
}

// Stores a round and moves the credit as one unit. False means that the round, by its game_seq or
// its request serial, was stored before; the credit then stays and the callback is not run.
bool PlayerStore::ApplySlotRound(int64_t ssid, const SlotRound& round, const std::function<void()>& applied) {
    return Transaction([&] {
        Statement insert(
            Prepare("INSERT OR IGNORE INTO slot_rounds (ssid, game_seq, machine_type, request_sn, kind, bet_level,"
                    " total_bet, before_credit, after_credit, reply, state)"
                    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"));
        insert.Bind(1, ssid);
        insert.Bind(2, std::string_view(round.gameSeq));
        insert.Bind(3, std::string_view(round.machineType));
        insert.Bind(4, std::string_view(round.requestSN));
        insert.Bind(5, std::string_view(round.kind));
        insert.Bind(6, round.betLevel);
        insert.Bind(7, round.totalBet);
        insert.Bind(8, round.beforeCredit);
        insert.Bind(9, round.afterCredit);
        insert.Bind(10, std::string_view(round.reply));
        insert.Bind(11, std::string_view(round.state));
        if (sqlite3_step(*insert) != SQLITE_DONE) Fail("store slot round");
        if (sqlite3_changes(db_) == 0) return false;
        // Moves the credit only from the value the round was played on. A round from 1000 to 950
        // finds no row if the account now holds 1200, and the exception below then undoes the
        // stored round.
        Statement move(Prepare("UPDATE accounts SET credit = ?1 WHERE ssid = ?2 AND credit = ?3"));
        move.Bind(1, round.afterCredit);
        move.Bind(2, ssid);
        move.Bind(3, round.beforeCredit);
        if (sqlite3_step(*move) != SQLITE_DONE) Fail("move slot credit");
        // The round goes with the transaction when the credit moved under it.
        if (sqlite3_changes(db_) == 0)
            throw StoreError("player store: the credit is not the slot round's before-credit");
        // Comes last, so the callback sees the moved credit, and its own writes through this store
        // join the transaction.
        if (applied) applied();
        return true;
    });
}

template <class Bind>
std::optional<SlotRound> PlayerStore::FindSlotRoundWhere(const char* sql, Bind bind) {
    Statement query(Prepare(sql));
    bind(query);
    const int rc = sqlite3_step(*query);
    if (rc == SQLITE_ROW) return ReadSlotRound(query);
    if (rc != SQLITE_DONE) Fail("find slot round");
    return std::nullopt;
}

std::optional<SlotRound> PlayerStore::FindSlotRound(int64_t ssid, const std::string& machineType,
                                                    const std::string& requestSN) {
    // Rounds without a serial are stored with an empty one and may be many, so an empty serial
    // identifies none of them.
    if (requestSN.empty()) return std::nullopt;
    return FindSlotRoundWhere(kSlotRoundByRequestSql, [&](Statement& query) {
        query.Bind(1, ssid);
        query.Bind(2, std::string_view(machineType));
        query.Bind(3, std::string_view(requestSN));
    });
}

std::optional<SlotRound> PlayerStore::SlotRoundBySeq(int64_t ssid, const std::string& gameSeq) {
    return FindSlotRoundWhere(kSlotRoundBySeqSql, [&](Statement& query) {
        query.Bind(1, ssid);
        query.Bind(2, std::string_view(gameSeq));
    });
}

std::optional<SlotRound> PlayerStore::LastSlotRound(int64_t ssid, const std::string& machineType) {
    return FindSlotRoundWhere(machineType.empty() ? kLastSlotRoundSql : kLastSlotRoundOnMachineSql,
                              [&](Statement& query) {
                                  query.Bind(1, ssid);
                                  // The statement for the latest round on whatever machine is
                                  // picked when no machine is named, and it gets the ssid alone.
                                  if (!machineType.empty()) query.Bind(2, std::string_view(machineType));
                              });
}

std::string PlayerStore::FeatureState(int64_t ssid, const std::string& feature) {
    Statement query(Prepare("SELECT state FROM feature_states WHERE ssid = ?1 AND feature = ?2"));
    query.Bind(1, ssid);
    query.Bind(2, std::string_view(feature));
    const int rc = sqlite3_step(*query);
    if (rc == SQLITE_ROW) return query.Text(0);
    if (rc != SQLITE_DONE) Fail("read feature state");
    // A feature without a row reads as empty text, the same as a stored empty state.
    return {};
}

void PlayerStore::SetFeatureState(int64_t ssid, const std::string& feature, const std::string& state) {
    Statement upsert(
        Prepare("INSERT INTO feature_states (ssid, feature, state) VALUES (?1, ?2, ?3)"
                " ON CONFLICT (ssid, feature) DO UPDATE SET state = excluded.state"));
    upsert.Bind(1, ssid);
    upsert.Bind(2, std::string_view(feature));
    upsert.Bind(3, std::string_view(state));
    if (sqlite3_step(*upsert) != SQLITE_DONE) Fail("write feature state");
}

bool PlayerStore::HasClaim(int64_t ssid, const std::string& claimId) {
    Statement query(Prepare("SELECT 1 FROM claims WHERE ssid = ?1 AND claim_id = ?2"));
    query.Bind(1, ssid);
    query.Bind(2, std::string_view(claimId));
    const int rc = sqlite3_step(*query);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("read claim");
    return rc == SQLITE_ROW;
}

// The steps are the claim row, the order, the credit and the state, in one transaction. Repeated
// can be returned plainly because nothing has been written at that point; the later refusals have
// rows to undo and so leave by NotApplied, whose outcome the catch returns. A reward beyond the
// credit's range throws to the caller instead.
ClaimOutcome PlayerStore::Claim(int64_t ssid, const FeatureClaim& claim, const std::optional<PaidOrder>& order) {
    // Nothing may stay of a claim that is not applied: thrown out of the transaction to undo it.
    struct NotApplied {
        ClaimOutcome outcome;
    };
    try {
        return Transaction([&] {
            // A claim without an id leaves no row and is not checked for repeats; an order, if
            // given, is then what stops a second delivery.
            if (!claim.claimId.empty()) {
                Statement insert(
                    Prepare("INSERT OR IGNORE INTO claims (ssid, claim_id, feature, credit) VALUES (?1, ?2, ?3, ?4)"));
                insert.Bind(1, ssid);
                insert.Bind(2, std::string_view(claim.claimId));
                insert.Bind(3, std::string_view(claim.feature));
                insert.Bind(4, claim.credit);
                if (sqlite3_step(*insert) != SQLITE_DONE) Fail("store claim");
                if (sqlite3_changes(db_) == 0) return ClaimOutcome::Repeated;
            }
            if (order && !RecordOrder(ssid, *order)) throw NotApplied{ClaimOutcome::OrderUsed};
            const std::optional<PlayerAccount> account = FindBySsid(ssid);
            if (!account) Fail("claim for an unknown account");
            int64_t after = 0;
            if (__builtin_add_overflow(account->credit, claim.credit, &after))
                throw CreditRangeError("the reward takes the credit beyond its range");
            // A claim's credit may be negative, which makes it a charge: -500 against a credit of
            // 300 gives -200, so the outcome is CreditShort, and the claim row and the order go
            // with the rollback.
            if (after < 0) throw NotApplied{ClaimOutcome::CreditShort};
            SetCredit(ssid, after);
            // Without a new state the feature's stored one is kept.
            if (claim.state) SetFeatureState(ssid, claim.feature, *claim.state);
            return ClaimOutcome::Applied;
        });
    } catch (const NotApplied& refused) {
        return refused.outcome;
    }
}

}  // namespace devserver
