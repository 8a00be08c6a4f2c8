#pragma once

#include "engine/runtime/Crypto.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// A player as the lobby knows it.
struct PlayerAccount {
    int64_t ssid = 0;  // the login id, also the row key
    std::string account;
    int32_t platform = 0;  // the login platform that created it
    std::string nickName;
    int64_t credit = 0;
    int64_t exp = 0;
    int32_t lv = 1;
    int32_t avatarId = 0;
};

// One uploaded bingo play, as it was applied to the credit.
struct BingoPlayRecord {
    std::string seq;
    std::string gameName;
    int32_t totalBet = 0;
    int32_t bet = 0;
    std::string extraBalls;  // JSON array text
    int64_t winCredit = 0;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;

    bool operator==(const BingoPlayRecord&) const = default;
};

// One played slot round, kept with the credit move it made: a resend of its request (the same
// request serial on the same machine) is answered from `reply`, and `state` holds what the round
// leaves open (a lucky draw waiting for its pick, a win that may be gambled) as JSON.
struct SlotRound {
    std::string gameSeq;  // the server's sequence number, unique
    std::string machineType;
    std::string requestSN;  // empty for a gamble, whose request carries none
    std::string kind;       // "spin", "pick" or "gamble"
    int32_t betLevel = 0;
    int64_t totalBet = 0;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
    std::string reply;  // the reply entity, JSON text
    std::string state;
};

// The statements that find a slot round, named so their query plans can be checked: a spin runs
// the first and the last, and neither may read more than one index entry.
#define DEVSERVER_SLOT_ROUND_COLUMNS                                                                                   \
    "SELECT game_seq, machine_type, request_sn, kind, bet_level, total_bet, before_credit, after_credit, reply, state" \
    " FROM slot_rounds "
// `request_sn <> ''` repeats the unique index's own condition, without which SQLite cannot use it.
inline constexpr const char* kSlotRoundByRequestSql =
    DEVSERVER_SLOT_ROUND_COLUMNS "WHERE ssid = ?1 AND machine_type = ?2 AND request_sn = ?3 AND request_sn <> ''";
inline constexpr const char* kSlotRoundBySeqSql = DEVSERVER_SLOT_ROUND_COLUMNS "WHERE ssid = ?1 AND game_seq = ?2";
inline constexpr const char* kLastSlotRoundOnMachineSql =
    DEVSERVER_SLOT_ROUND_COLUMNS "WHERE ssid = ?1 AND machine_type = ?2 ORDER BY id DESC LIMIT 1";
inline constexpr const char* kLastSlotRoundSql =
    DEVSERVER_SLOT_ROUND_COLUMNS "WHERE ssid = ?1 ORDER BY id DESC LIMIT 1";
#undef DEVSERVER_SLOT_ROUND_COLUMNS

// What the store keeps of a password: a salt and the PBKDF2 digest made with it.
struct PasswordKey {
    engine::crypto::Bytes salt;
    engine::crypto::Bytes digest;

    bool operator==(const PasswordKey&) const = default;
};

// A reward, sale or collection a service pays out once: its feature's new state, the credit it
// moves and the id that makes a second claim of it refused.
struct FeatureClaim {
    std::string feature;               // the service's name for its state ("dailybonus", "piggybank")
    std::string claimId;               // unique per player for one reward; empty: no once-only check
    std::optional<std::string> state;  // the feature's state afterwards; none: unchanged
    int64_t credit = 0;                // added to the credit (negative: a price taken)
};

// A store order a feature delivers: an order id is delivered once, ever, by one feature, for the
// product it was bought for.
struct PaidOrder {
    std::string orderId;
    std::string feature;  // "shop", or the paying feature's name for its state
    std::string product;  // the receipt's product id
};

enum class ClaimOutcome {
    Applied,
    Repeated,     // the claim id was paid before: nothing changed
    CreditShort,  // the price is more than the credit: nothing changed
    OrderUsed,    // the order was delivered before, by this feature or another: nothing changed
};

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A credit that would leave the 64-bit count: the request is refused, the store is sound.
struct CreditRangeError : StoreError {
    using StoreError::StoreError;
};

// The devserver's players in one SQLite file (or in memory for an empty path): accounts with
// their credit, level and avatars, the login identities that find them again, and the bingo play
// records they uploaded. Passwords are kept only as salted PBKDF2 digests and identities only as
// digests. A write is synced before it returns (or, in CommitTogether, before that returns). Not
// thread-safe: the lobby service serialises its calls. Throws StoreError when the file cannot be
// opened, is empty (a new store starts only where there is no file) or a statement fails.
class PlayerStore {
public:
    explicit PlayerStore(const std::filesystem::path& file);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    // The account that `identity` (a login kind and its id, e.g. "guest:<device>") created; an
    // empty identity finds nothing.
    std::optional<PlayerAccount> FindByIdentity(const std::string& identity);
    std::optional<PlayerAccount> FindByAccount(const std::string& account);
    std::optional<PlayerAccount> FindBySsid(int64_t ssid);

    // A new account with the given start values; the name and nickname are made from its ssid.
    PlayerAccount Create(const std::string& identity, int32_t platform, int64_t credit,
                         const std::vector<int32_t>& freeAvatars, const std::string& nickNameFormat);

    // Lets `identity` find the existing account from now on (a player linking a social login), the
    // account now signed in through that login's `platform`.
    void BindIdentity(int64_t ssid, const std::string& identity, int32_t platform);

    // The key of a password under a fresh salt, and whether a password matches a key. Both derive
    // a key, which is slow by design: callers run them outside any lock.
    static PasswordKey DeriveKey(const std::string& password);
    static bool Matches(const PasswordKey& key, const std::string& password);
    // Replaces the account's password by its key.
    void SetPassword(int64_t ssid, const PasswordKey& key);
    // The key of the account's password; none for an unknown account or one without a password.
    std::optional<PasswordKey> PasswordKeyOf(const std::string& account);

    void SetCredit(int64_t ssid, int64_t credit);
    // The player's level and the experience gathered toward the next one.
    void SetProgress(int64_t ssid, int32_t lv, int64_t exp);

    // The sessions, kept by a digest of their token (never the token itself) so that they outlive
    // a restart of the server: each player's live one, and the tokens a newer login or a refresh
    // replaced, with the status that answers them now, oldest first and at most `kept` of them.
    void SetSession(int64_t ssid, const std::string& tokenDigest);
    // The player has no session any more.
    void EndSession(int64_t ssid);
    void RetireSession(const std::string& tokenDigest, int32_t status, size_t kept);
    std::vector<std::pair<int64_t, std::string>> Sessions();
    std::vector<std::pair<std::string, int32_t>> RetiredSessions();
    // How far each player's clock was moved on past the server's (the clock hook), in seconds, so
    // that the time a player's claims were made on survives a restart; players without one are at 0.
    void SetClockOffset(int64_t ssid, int64_t seconds);
    std::vector<std::pair<int64_t, int64_t>> ClockOffsets();
    void SetAvatarId(int64_t ssid, int32_t avatarId);
    std::vector<int32_t> Avatars(int64_t ssid);
    void AddAvatar(int64_t ssid, int32_t avatarId);
    // Takes `price` from the credit and unlocks the avatar, in one transaction; false (and nothing
    // changed) when the avatar is unlocked already or the credit is short.
    bool UnlockAvatar(int64_t ssid, int32_t avatarId, int64_t price);

    // Records a shop order and adds `credit` to the account, in one transaction; false (and
    // nothing changed) when any feature delivered the order before, or when `oncePerPlayer` and
    // the player bought that product before. Throws when the credit would leave the 64-bit range.
    bool ApplyPurchase(int64_t ssid, const std::string& orderId, const std::string& productId, int32_t productType,
                       int32_t productIndex, bool oncePerPlayer, int64_t credit);

    // Who bought a recorded store order, and what; none for an order never recorded.
    struct PurchaseRecord {
        int64_t ssid = 0;
        int32_t productType = 0;
        int32_t productIndex = 0;
    };
    std::optional<PurchaseRecord> FindPurchase(const std::string& orderId);

    // Stores an applied record, sets the credit to its after-credit and runs `applied` (the play
    // observers' updates), in one transaction: nothing changes when `applied` throws.
    void ApplyBingoRecord(int64_t ssid, const BingoPlayRecord& record, const std::function<void()>& applied = {});
    // Whether this very record was applied to the account before.
    bool HasBingoRecord(int64_t ssid, const BingoPlayRecord& record);
    // The record applied to the account last; none before its first.
    std::optional<BingoPlayRecord> LastBingoRecord(int64_t ssid);
    // Whether a record of the round with this serial that staked nothing paid a win: the win the
    // round was kept with, paid once.
    bool KeptWinPaid(int64_t ssid, const std::string& seq);

    // The next free slot sequence number.
    std::string NextSlotSeq();
    // Stores the round, moves the credit from its before- to its after-credit and runs `applied`
    // (the play observers' updates), in one transaction; false (and nothing changed) when its
    // request serial was stored before. Throws, with nothing changed, when the credit is no longer
    // the round's before-credit or `applied` throws. `applied` must not start a transaction.
    bool ApplySlotRound(int64_t ssid, const SlotRound& round, const std::function<void()>& applied = {});
    std::optional<SlotRound> FindSlotRound(int64_t ssid, const std::string& machineType, const std::string& requestSN);
    std::optional<SlotRound> SlotRoundBySeq(int64_t ssid, const std::string& gameSeq);
    // The player's latest round on the machine, or on any machine for an empty machine type.
    std::optional<SlotRound> LastSlotRound(int64_t ssid, const std::string& machineType);

    // A service's state for a player (JSON text, as the service wrote it); empty when none.
    std::string FeatureState(int64_t ssid, const std::string& feature);
    void SetFeatureState(int64_t ssid, const std::string& feature, const std::string& state);
    // Records the claim, and the order that pays for it if any, writes its state and moves the
    // credit, in one transaction. Throws when the credit would leave the 64-bit range.
    ClaimOutcome Claim(int64_t ssid, const FeatureClaim& claim, const std::optional<PaidOrder>& order = std::nullopt);
    // Whether the claim id was paid before.
    bool HasClaim(int64_t ssid, const std::string& claimId);

    // Runs each of `members` in a transaction of its own, all inside one transaction committed
    // once: one sync for the lot, as a database groups the commits of concurrent clients. A member
    // that throws undoes only its own writes; the result holds its exception at its index. When
    // the commit fails, every member that had succeeded gets that failure: none of them is stored.
    std::vector<std::exception_ptr> CommitTogether(std::span<const std::function<void()>> members);

private:
    // The first round the statement finds; `bind` binds its parameters.
    template <class Bind>
    std::optional<SlotRound> FindSlotRoundWhere(const char* sql, Bind bind);
    // Records the order as delivered to the player; false when it was delivered before.
    bool RecordOrder(int64_t ssid, const PaidOrder& order);
    // A prepared statement kept for the next use of its text, lent to one user at a time.
    struct CachedStatement {
        sqlite3_stmt* statement = nullptr;
        bool lent = false;
    };
    struct StatementLease {
        sqlite3_stmt* statement;
        CachedStatement* cached;  // none: prepared for this use only, as the kept one is lent
    };
    StatementLease Prepare(const std::string& sql);
    void Exec(const char* sql);
    std::optional<PlayerAccount> FindOne(const char* sql, const std::string& text, int64_t number);
    [[noreturn]] void Fail(const std::string& what);
    // Runs `body` in one immediate transaction: committed when it returns, rolled back when it
    // throws. Inside an open transaction it is a savepoint of that one, undone alone when it throws.
    template <class Body>
    auto Transaction(Body body) -> decltype(body());

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, CachedStatement> statements_;  // by text
};

}  // namespace devserver
