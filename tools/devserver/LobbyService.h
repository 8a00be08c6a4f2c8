#pragma once

#include "engine/runtime/ThreadAnnotations.h"
#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/RecordMapping.h"
#include "tools/devserver/LobbyReply.h"
#include "tools/devserver/PlayerStore.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace devserver {

// The lobby server's methods ("<Service>/<Method>") for the devserver: accounts, logins and
// tokens, credit, avatars and bingo play records live in the player store; everything else is
// answered from content/devserver/. Thread-safe: one lock serialises the calls' state and store
// work; password keys are derived with it released, and a group of committed works runs whole
// under it.
class LobbyService {
public:
    // Request JSON nests at most this deep: a deeper text is refused before it becomes a tree, whose
    // copies and printing recurse.
    static constexpr int kMaxJsonDepth = 64;

    LobbyService(std::filesystem::path contentDir, const std::filesystem::path& dbFile);

    // The tree of a request's JSON text; discarded for text that is no JSON or nests too deep.
    using Json = lobbyrecord::Json;
    static Json ParseRequestJson(const std::string& text);
    // A content file's JSON; throws std::runtime_error naming the file when it cannot be read.
    static Json ReadJsonFile(const std::filesystem::path& file);
    // The game book (content/bundles/table_game/game.json), read once at construction.
    const Json& GameBook() const { return gameBook_; }

    // Answers one request. `token` is the request's authorisation header (empty when absent).
    LobbyReply Handle(const std::string& method, const std::string& token, const std::string& body);
    // The next `times` requests of `method` are answered with `statuscode` and change nothing.
    void ProvokeStatus(const std::string& method, int32_t statuscode, int times = 1);
    // From the next request on, the canned reply of `method` (its file of content/devserver/replies)
    // is answered merge-patched with `patch` (RFC 7386), until the method's next patch; an empty
    // object answers the file again. False, nothing changed, when the method has no such file.
    bool PatchReply(const std::string& method, Json patch);
    // Runs `work` under the service's lock with the player store and the account of the signed-in
    // player whose token this is, and returns Success; returns the status that refuses the token
    // (work not run) otherwise. Exceptions of `work` pass through, the lock released.
    int32_t WithPlayer(const std::string& token, const std::function<void(PlayerStore&, const PlayerAccount&)>& work);
    // The login id of the signed-in player whose token this is; 0 when the token is refused.
    int64_t SignedInSsid(const std::string& token);
    // The player a developer order is for: the one whose token the request carries, which
    // `named`, if given, must be. Refused (ssid 0) with an HTTP status and its text; `what` names
    // the order in the 401 text ("the clock moves"), "" for none.
    struct OrderedPlayer {
        int64_t ssid = 0;
        int httpStatus = 200;
        std::string refusal;
    };
    OrderedPlayer PlayerOfOrder(const std::string& token, std::optional<int64_t> named, const std::string& what);
    // As WithPlayer, with the work's writes committed together with those of the callers waiting
    // at the same time, one sync for the group: the first caller in line runs every waiting work
    // under the lock, each in a transaction of its own inside the group's, and commits. Returns
    // once the group is durable. A work that throws undoes only its own writes; its exception, or
    // the group's failed commit, passes through.
    int32_t WithPlayerCommitted(const std::string& token,
                                const std::function<void(PlayerStore&, const PlayerAccount&)>& work);
    // The callers of WithPlayerCommitted in line, the one committing included (for tests that
    // gather a group).
    size_t WaitingToCommit();
    // As WithPlayer, for the player of this login id whatever its session; false, work not run,
    // for an unknown id.
    bool WithAccount(int64_t ssid, const std::function<void(PlayerStore&, const PlayerAccount&)>& work);
    // A new session token for the account when the password is its own, as a login opens one but
    // without the lobby client's version gate (the development token service signs in so).
    std::optional<std::string> SignIn(const std::string& account, const std::string& password);
    // Called on the request's thread, outside the lock, before each password key is derived.
    void SetKeyDerivationObserver(std::function<void()> observer);

    // A method served by another of the devserver's services (rewards, shop, social): it runs
    // under the service's lock for a signed-in player, with the request's JSON object.
    struct PlayerCall {
        PlayerStore& store;
        const PlayerAccount& account;
        const Json& body;
        int64_t now;  // the player's server time, in seconds since the epoch
    };
    using ServiceMethod = std::function<LobbyReply(const PlayerCall&)>;
    // Adds `method` ("<Service>/<Method>"); call before serving. A method of the lobby's own, or
    // one added before, keeps its handler and this throws.
    void AddMethod(const std::string& method, ServiceMethod handler);

    // The server's clock as a player sees it: the wall clock moved on by what the test hook
    // added for everyone and for that player.
    int64_t ServerNow(int64_t ssid);
    // Moves the clock on by `seconds` for one player, kept with the player in the store, or for
    // everyone (in-process tests, for this run only) when `ssid` is 0.
    void AdvanceClock(int64_t ssid, int64_t seconds);
    // Stops the wall clock at `epochSeconds` for tests: the server's time moves only by AdvanceClock.
    void PinClock(int64_t epochSeconds);
    // Sets the server's clock to `epochSeconds` now; it runs on with the wall clock from there, so
    // a run's days turn at the same point of the run whatever the hour it starts at.
    void StartClockAt(int64_t epochSeconds);

    // One round a player played in a game, reported by the game's service after its credit move.
    struct Play {
        int64_t ssid = 0;
        std::string game;  // the slot machine type or the bingo game name
        int64_t bet = 0;
        int64_t win = 0;
        int64_t now = 0;  // the player's server time, set by NotePlay
    };
    // Called with the store for every round played, in the reporting service's lock-held work;
    // add before serving.
    using PlayObserver = std::function<void(PlayerStore&, const Play&)>;
    void AddPlayObserver(PlayObserver observer);
    // Reports a round to the observers; call only with the store the service's lock guards (from
    // a WithPlayer work or a method).
    void NotePlay(PlayerStore& store, const Play& play);

private:
    struct Request {
        const Json& body;
        int64_t ssid;  // 0 for the methods that need no login
        const std::string& token;
    };
    using Handler = LobbyReply (LobbyService::*)(const Request&);
    struct Method {
        Handler handler;
        bool needsLogin;
    };
    static const std::map<std::string, Method, std::less<>>& Methods();

    // A caller of WithPlayerCommitted waiting in line; filled in by the group's first caller.
    struct GroupMember {
        const std::string& token;
        const std::function<void(PlayerStore&, const PlayerAccount&)>& work;
        int32_t status = LobbyStatus::Success;
        std::exception_ptr error;
        bool done = false;  // guarded by groupMutex_
    };
    void CommitGroupLocked(const std::vector<GroupMember*>& group) REQUIRES(mutex_);

    LobbyReply HandleLocked(const std::string& method, const std::string& token, const std::string& body)
        REQUIRES(mutex_);
    // The provoked reply of `method`'s next request, when one is due (it is used up).
    std::optional<LobbyReply> ProvokedLocked(const std::string& method) REQUIRES(mutex_);
    // Handle's answers to the failures of a method's work.
    template <class Work>
    LobbyReply Guarded(const std::string& method, Work work) REQUIRES(mutex_);
    // Runs a key derivation with the lock released; it touches no guarded state.
    template <class Derivation>
    auto DeriveUnlocked(Derivation derivation) REQUIRES(mutex_);
    // The player a token belongs to, or the status that refuses it.
    int64_t SessionLocked(const std::string& token, int32_t& refusal) const REQUIRES(mutex_);
    int64_t ServerNowLocked(int64_t ssid) const REQUIRES(mutex_);
    // The server time for NotePlay, whose callers hold the lock in work the analysis cannot follow.
    int64_t ServerNowHeld(int64_t ssid) const NO_THREAD_SAFETY_ANALYSIS { return ServerNowLocked(ssid); }
    // Sessions are kept, in memory and in the store, by this digest of their token.
    static std::string TokenDigest(const std::string& token);
    // The sessions and the players' clock offsets the store kept from before this server started.
    void LoadSessionsLocked() REQUIRES(mutex_);
    std::string NewSessionLocked(int64_t ssid, int32_t displacedStatus) REQUIRES(mutex_);
    // Ends the player's session, its token answered with `status` from now on.
    void EndSessionLocked(int64_t ssid, int32_t status) REQUIRES(mutex_);
    struct SessionOpened {
        PlayerAccount account;
        std::string token;
    };
    // The account with a new session when the password is its own; none otherwise.
    std::optional<SessionOpened> SignInLocked(const std::string& name, const std::string& password) REQUIRES(mutex_);
    void RetireLocked(const std::string& digest, int32_t status) REQUIRES(mutex_);

    LobbyReply CreateAccount(const Request& request) REQUIRES(mutex_);
    LobbyReply Login(const Request& request) REQUIRES(mutex_);
    LobbyReply Refresh(const Request& request) REQUIRES(mutex_);
    LobbyReply UpdateFBToken(const Request& request) REQUIRES(mutex_);
    LobbyReply GetServerTimeStamp(const Request& request) REQUIRES(mutex_);
    LobbyReply GetAccountDetailInfo(const Request& request) REQUIRES(mutex_);
    LobbyReply GetAccountInfo(const Request& request) REQUIRES(mutex_);
    LobbyReply GetAvatorList(const Request& request) REQUIRES(mutex_);
    LobbyReply UpdateAvatorId(const Request& request) REQUIRES(mutex_);
    LobbyReply UnLockAvatorId(const Request& request) REQUIRES(mutex_);
    LobbyReply CreditNotEnough(const Request& request) REQUIRES(mutex_);
    LobbyReply UpdateBingoBetAmount(const Request& request) REQUIRES(mutex_);
    // The most a bingo record's rounds can win: each credit it stakes its title's most win, and
    // what the round the player's previous record staked last may still pay.
    int64_t MostBingoWinLocked(int64_t ssid, const BingoPlayRecord& play) REQUIRES(mutex_);
    // The most extra balls a bingo round offers (board positions 30 to 41).
    static constexpr int64_t kMostExtraBallsPerRound = 12;
    // Why a bingo record's extra-ball prices are none a round of its stake sold; none when they may be.
    static std::optional<std::string> ExtraBallsRefusal(int32_t totalBet,
                                                        const std::optional<std::vector<int32_t>>& prices);
    LobbyReply GetFriendUserInfo(const Request& request) REQUIRES(mutex_);
    LobbyReply Purchase(const Request& request) REQUIRES(mutex_);

    // A reply file of content/devserver/replies/, or none.
    std::optional<Json> ReplyFile(const std::string& method) const;
    PlayerAccount AccountLocked(int64_t ssid) REQUIRES(mutex_);
    int64_t StartCredit() const;
    // Each credit staked is a point of experience; a level's step of the level book reached
    // raises the level, as the client counts it, up to the game setting's top level.
    void GainExperience(PlayerStore& store, const Play& play) const;

    const std::filesystem::path contentDir_;
    const Json settings_;     // content/devserver/server.json
    const Json avatarTable_;  // the avatar book: id, level, price
    const Json shopTable_;    // the shop book: products and packages with their rewards
    // The experience that takes a player from the level before to each level, by level (the
    // level book's Exp); and the game setting's top level, where experience stays 0.
    const std::map<int32_t, int64_t> levelSteps_;
    const int32_t topLevel_;
    // Each bingo title's most win for each credit staked, by game name.
    const std::map<std::string, int64_t, std::less<>> bingoMostWins_;
    const Json gameBook_;  // the game book: every title's id, name, kind and opening level
    // The level each bingo title of the game book opens at, by game name.
    const std::map<std::string, int32_t, std::less<>> bingoUnlockLevels_;

    mutable engine::Mutex mutex_;
    PlayerStore store_ GUARDED_BY(mutex_);
    std::unordered_map<std::string, int64_t> sessions_ GUARDED_BY(mutex_);      // token digest -> ssid
    std::unordered_map<int64_t, std::string> currentToken_ GUARDED_BY(mutex_);  // ssid -> token digest
    std::unordered_map<std::string, int32_t> retired_ GUARDED_BY(mutex_);       // token digest -> refusal
    std::deque<std::string> retiredOrder_ GUARDED_BY(mutex_);                   // oldest first
    std::map<std::string, std::deque<int32_t>, std::less<>> provoked_ GUARDED_BY(mutex_);
    std::map<std::string, Json, std::less<>> replyPatches_ GUARDED_BY(mutex_);
    std::function<void()> keyDerivationObserver_ GUARDED_BY(mutex_);
    std::map<std::string, ServiceMethod, std::less<>> serviceMethods_ GUARDED_BY(mutex_);
    int64_t clockOffset_ GUARDED_BY(mutex_) = 0;
    std::optional<int64_t> pinnedClock_ GUARDED_BY(mutex_);
    std::unordered_map<int64_t, int64_t> playerClockOffsets_ GUARDED_BY(mutex_);
    // Taken without mutex_: the line forms while a group commits.
    engine::Mutex groupMutex_;
    std::condition_variable groupTurn_;
    std::deque<GroupMember*> groupLine_ GUARDED_BY(groupMutex_);  // the first runs the group
    // Filled before serving and only read after: the reports come from inside lock-held work.
    std::vector<PlayObserver> playObservers_;
};

}  // namespace devserver
