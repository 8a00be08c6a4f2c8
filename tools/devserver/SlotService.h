#pragma once

#include "engine/runtime/ThreadAnnotations.h"
#include "tools/devserver/LobbyService.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SpinRandom.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// The request and reply codes of the slot game server's envelopes.
namespace SlotCode {
constexpr const char* InitRequest = "slot.init";
constexpr const char* InitResponse = "h5.initResponse";
constexpr const char* SpinRequest = "slot.spin";
constexpr const char* SpinResponse = "h5.spinResponse";
constexpr const char* GambleRequest = "h5.gamble";
constexpr const char* GambleResponse = "h5.gambleResponse";
constexpr const char* LoginRequest = "gameLogin";
constexpr const char* LoginResponse = "gameLoginReturn";
constexpr const char* ErrorResponse = "h5.error";
// The operation of a spin that is no lucky-draw pick.
constexpr const char* BaseGameOperation = "baseGame";
}  // namespace SlotCode

// The feature state that marks an account the development token service made for a stand-alone
// game: its agent gates no title by level and offers every bet, so the lobby's level rule does not
// hold it.
inline constexpr const char* kStandAloneFeature = "standalone";

// The slot game server: "/ServerService/postMessage" takes an IRequest envelope ({"code", "entity"
// as JSON text}) and answers an IResponse ({"retstatus", "code", "entity"}). Every title's math
// comes from content/devserver/slots/; the rounds move the player's credit in the lobby's store,
// each with its record, so the lobby reports the credit the games leave. The lobby's token
// authorises every request. Thread-safe: one lock keeps each request's draws and rounds whole;
// it is taken inside the lobby's, whose group commit runs the requests of players spinning at
// once and syncs their rounds together before any of them is answered.
class SlotService {
public:
    // Throws slotmath::MathError when a title's math file is broken, std::runtime_error when the
    // game or level book cannot be read.
    // `gameSeeds`: games that draw from a repeatable stream of their own, whatever others play.
    SlotService(const std::filesystem::path& contentDir, LobbyService& lobby, std::optional<uint64_t> seed,
                const std::map<std::string, uint64_t>& gameSeeds = {});

    // Answers one envelope. `token` is the request's authorisation header (empty when absent).
    LobbyReply Handle(const std::string& token, const std::string& body);

    // For development only: the next base spin of the player `memberId` (the login id) on machine
    // `gameId` takes the stops of `rngJson` ({"rngData": [v, ...]}, one value per reel, v = stop + 1
    // as the replies' rngInfo counts them, on the first base table) instead of drawing them. The
    // player is the one whose login `token` is; `memberId` must name it. The reply is JSON text:
    // 200 when set, 400 for a member id or numbers that do not fit, 401 without a signed-in
    // player's token, 403 for a member id of another player, 404 for an unknown machine.
    struct DeveloperReply {
        int httpStatus;
        std::string body;
    };
    DeveloperReply SetOnceRng(const std::string& token, const std::string& memberId, const std::string& gameId,
                              const std::string& rngJson);

private:
    using Json = nlohmann::ordered_json;
    struct Exchange {
        PlayerStore& store;
        const PlayerAccount& account;
        const LobbyService::Json& entity;  // the request's entity
    };

    // A request's work runs whole under the lock.
    LobbyReply AnswerLocked(const std::string& code, const Exchange& exchange) REQUIRES(mutex_);
    Json InitLocked(const Exchange& exchange) REQUIRES(mutex_);
    Json SpinLocked(const Exchange& exchange) REQUIRES(mutex_);
    Json PlayBaseLocked(const Exchange& exchange, const slotmath::SlotGame& game, const std::string& requestSN)
        REQUIRES(mutex_);
    Json PlayPickLocked(const Exchange& exchange, const slotmath::SlotGame& game, const std::string& requestSN,
                        const std::string& operation) REQUIRES(mutex_);
    // Plays and stores the free game of `choice` for the lucky draw `trigger` left open, with
    // `credit` as its before-credit; `credit` becomes its after-credit.
    Json PlayLuckyDrawLocked(const Exchange& exchange, const slotmath::SlotGame& game, const SlotRound& trigger,
                             int32_t choice, const std::string& requestSN, int64_t& credit) REQUIRES(mutex_);
    Json GambleLocked(const Exchange& exchange) REQUIRES(mutex_);
    const slotmath::SlotGame& Game(const std::string& machineType) const;
    // What the player's level opens, as the lobby opens it: a title from its game row's unlock
    // level on, and bets up to the level row's highest slot bet id; the refusal's text otherwise.
    std::optional<std::string> LockedTitle(const slotmath::SlotMath& math, int32_t level) const;
    std::optional<std::string> LockedBet(const slotmath::SlotMath& math, int32_t betLevel, int32_t level) const;
    // A stake whose total bet, its denomination's multiple, is above the level's highest at the
    // title's own denomination; the refusal's text.
    std::optional<std::string> LockedStake(const slotmath::SlotGame& game, const slotmath::Stake& stake,
                                           int32_t level) const;
    // Throws the refusal `locked` holds, unless the player is a stand-alone game's.
    static void RefuseLocked(const Exchange& exchange, const std::optional<std::string>& locked);
    // Reads the unlock levels and the bet ceilings from the game and level books the app loads.
    void LoadLevelRules(const std::filesystem::path& contentDir);

    // The stops of the next base spin, if set: one value per reel, from 0.
    std::optional<std::vector<int32_t>> TakeOnceStopsLocked(int64_t ssid, const std::string& machineType)
        REQUIRES(mutex_);
    // The stream a game's rounds draw from; the reference is for use under the same lock only.
    slotmath::SpinRandom& RandomOfLocked(const std::string& machineType) REQUIRES(mutex_);
    // The lobby's treasure drop of a base spin on the machine (its "treasureDropData"), or null. It
    // draws from a stream of its own, so a seeded game deals the rounds it dealt without drops.
    Json DrawTreasureDropLocked(const std::string& machineType) REQUIRES(mutex_);
    // Reads content/devserver/treasure-drops.json, when there is one; throws slotmath::MathError
    // when it is broken.
    void LoadTreasureDrops(const std::filesystem::path& file);

    // The drops of a machine: one spin in `oneIn` drops one of `drops`, each a whole
    // {"items", "collections"} record, chosen alike.
    struct TreasureDrops {
        uint32_t oneIn = 0;
        std::vector<Json> drops;
    };

    LobbyService& lobby_;
    std::map<std::string, slotmath::SlotGame, std::less<>> games_;  // by machine type; const once loaded
    engine::Mutex mutex_;
    slotmath::SpinRandom random_ GUARDED_BY(mutex_);
    std::map<std::string, slotmath::SpinRandom, std::less<>> gameRandom_ GUARDED_BY(mutex_);  // by machine type
    std::map<std::string, TreasureDrops, std::less<>> treasureDrops_;  // by machine type; const once loaded
    // The game book's unlock level of each game, by machine type (its game id); const once loaded.
    std::map<std::string, int32_t, std::less<>> unlockLevels_;
    // The level book's highest slot bet id of each level, by level; const once loaded.
    std::map<int32_t, int32_t> slotMaxBetIds_;
    // The drops' streams: the server's, and one per game with a stream of its own.
    slotmath::SpinRandom dropRandom_ GUARDED_BY(mutex_);
    std::map<std::string, slotmath::SpinRandom, std::less<>> gameDropRandom_ GUARDED_BY(mutex_);
    std::map<std::pair<int64_t, std::string>, std::vector<int32_t>> onceStops_
        GUARDED_BY(mutex_);  // by ssid and machine
};

}  // namespace devserver
