/*
 * Answers a slot client's init, spin, gamble and login requests and keeps each played round in the
 * player store. A request goes through Handle, which has the lobby resolve the token, takes mutex_
 * and passes the parsed entity to AnswerLocked, which picks the handler. The handlers signal a
 * problem by throwing, and Handle turns the exception into a reply envelope. What a round leaves
 * open is not held in memory but in the state text of the latest stored round, so a newer round
 * supersedes it. Games, level rules and treasure drops are loaded in the constructor; the random
 * streams and the one-time stops change while requests are served.
 */
#include "tools/devserver/SlotService.h"

#include "tools/devserver/slotmath/SlotWire.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using RequestJson = LobbyService::Json;
namespace wire = slotmath::wire;

constexpr const char* kSpinKind = "spin";
constexpr const char* kPickKind = "pick";
constexpr const char* kGambleKind = "gamble";
// Mixed into a seed for the treasure drops' stream, which must not repeat the rounds' draws.
constexpr uint64_t kTreasureDropStream = 0x7d3c'51a9'e2b4'0f68;

// No seed stays no seed, so an unseeded service has unseeded drops too. With a seed the drops get
// a stream of their own, and adding or removing a drop table leaves the reels' draws for that seed
// as they were.
std::optional<uint64_t> DropSeed(std::optional<uint64_t> seed) {
    return seed ? std::optional<uint64_t>(*seed ^ kTreasureDropStream) : std::nullopt;
}

// A request the player's state or the title's rules refuse; its message is the reply's.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A request that is no record of its code.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The entity travels as JSON text inside the JSON reply, so it is dumped twice: once for itself
// and once as a string of the envelope. A null entity becomes the empty string, not the text
// "null".
LobbyReply Envelope(int httpStatus, int32_t statuscode, const std::string& message, const std::string& code,
                    const Json& entity) {
    Json reply = Json::object();
    reply["retstatus"] = {{"statuscode", statuscode}, {"statusMsg", message}};
    reply["code"] = code;
    reply["entity"] = entity.is_null() ? std::string() : entity.dump();
    return {httpStatus, reply.dump(), statuscode};
}

// The code and message go into the entity as well as the status message. The code is the request's
// own, and is empty when the failure came before it could be read.
LobbyReply Error(int httpStatus, int32_t statuscode, const std::string& code, const std::string& message) {
    return Envelope(httpStatus, statuscode, message, SlotCode::ErrorResponse,
                    Json{{"code", code}, {"message", message}});
}

// A member that is there and not null, or none.
const RequestJson* Present(const RequestJson& object, const char* key) {
    // Callers get one answer for a missing member and for an explicit null, so a client may send
    // either to mean "not given".
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Absent gives an empty string, which callers treat as not given; only a value of another type is
// malformed. `where` is the path put before the key in the message, as in "slot.spin.requestSN".
std::string Text(const RequestJson& object, const char* key, const std::string& where) {
    const RequestJson* member = Present(object, key);
    if (!member) return {};
    if (!member->is_string()) throw Malformed(where + "." + key + " is not a string");
    return member->get<std::string>();
}

// The fallback stands in for an absent or null member only. A fraction such as 1.0 is malformed,
// not rounded.
int32_t Int(const RequestJson& object, const char* key, int32_t fallback, const std::string& where) {
    const RequestJson* member = Present(object, key);
    if (!member) return fallback;
    if (!member->is_number_integer() || member->get<int64_t>() < INT32_MIN || member->get<int64_t>() > INT32_MAX)
        throw Malformed(where + "." + key + " is not a 32-bit integer");
    return member->get<int32_t>();
}

// What a round leaves open, as its record keeps it.
struct OpenState {
    bool pick = false;    // a lucky draw waits for its choice
    bool gamble = false;  // the win may be gambled
    slotmath::Stake stake;
    // The amount a gamble would put at stake; it stays 0 while a lucky draw waits.
    int64_t win = 0;
    // Gambles already played in a row on this win; a fresh win starts at 0.
    int32_t gambles = 0;

    // No round, an empty state or text that does not parse to an object all yield the default, in
    // which nothing is open. Callers rely on this: once `pick` or `gamble` is true, the optional
    // round is known to hold a value and may be dereferenced.
    static OpenState Of(const std::optional<SlotRound>& round) {
        OpenState state;
        if (!round || round->state.empty()) return state;
        // Parsing with exceptions off gives a discarded value for broken text, which the object
        // check below then catches.
        const Json json = Json::parse(round->state, nullptr, false);
        if (!json.is_object()) return state;
        state.pick = json.value("pick", false);
        state.gamble = json.value("gamble", false);
        state.stake = {json.value("bet", 1), json.value("denom", 1)};
        state.win = json.value("win", int64_t{0});
        state.gambles = json.value("gambles", 0);
        return state;
    }
    // The keys must match those Of reads: a missing key falls back silently to its default there.
    std::string Text() const {
        return Json{{"pick", pick},         {"gamble", gamble}, {"bet", stake.bet},
                    {"denom", stake.denom}, {"win", win},       {"gambles", gambles}}
            .dump();
    }
};

// What a won round leaves: a gamble of its win.
OpenState GambleOf(const slotmath::Stake& stake, int64_t win, int32_t gambles) {
    // A losing round goes through here too: with a win of 0 nothing is open, which is how a lost
    // gamble ends the row.
    OpenState state;
    state.gamble = win > 0;
    state.stake = stake;
    state.win = win;
    state.gambles = gambles;
    return state;
}

// Refuses both a sum beyond 64 bits and a negative one, before anything is stored. Callers take
// the stake off first: a credit of 1000 with a bet of 200 and a win of 50 arrives as Add(800, 50)
// and gives 850.
int64_t Add(int64_t credit, int64_t amount) {
    int64_t sum = 0;
    if (__builtin_add_overflow(credit, amount, &sum) || sum < 0) throw Refusal("the credit would leave its range");
    return sum;
}

// The stored reply is parsed back into JSON, so a recovered round shows exactly what its first
// reply held.
Json RecoveryData(const SlotRound& round) {
    return wire::GameRecoveryData(round.betLevel, round.totalBet, round.beforeCredit, round.afterCredit,
                                  Json::parse(round.reply));
}

}  // namespace

// Builds the tables that requests read later. A broken book, drop table or game file throws, so
// the service does not come up with part of its rules.
SlotService::SlotService(const std::filesystem::path& contentDir, LobbyService& lobby, std::optional<uint64_t> seed,
                         const std::map<std::string, uint64_t>& gameSeeds)
    : lobby_(lobby), random_(seed), dropRandom_(DropSeed(seed)) {
    // A machine with a seed of its own draws from its own streams, so its sequence does not depend
    // on which other machines are played in between.
    for (const auto& [machineType, gameSeed] : gameSeeds) {
        gameRandom_.try_emplace(machineType, gameSeed);
        gameDropRandom_.try_emplace(machineType, DropSeed(gameSeed));
    }
    // Drops and level rules are loaded before the folder check below, which returns early; moved
    // after it, they would be skipped when there is no slots folder.
    LoadTreasureDrops(contentDir / "devserver" / "treasure-drops.json");
    LoadLevelRules(contentDir);
    const std::filesystem::path folder = contentDir / "devserver" / "slots";
    std::error_code error;
    // Without the folder the service runs with no games: a request that names one is refused, not
    // failed.
    if (!std::filesystem::is_directory(folder, error)) return;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        slotmath::SlotMath math = slotmath::SlotMath::Load(file.path());
        // Copied before `math` is moved into the map, since the error message below still needs
        // the name.
        const std::string machineType = math.machineType;
        if (!games_.try_emplace(machineType, std::move(math)).second)
            throw slotmath::MathError(file.path().filename().string() + ": machine type " + machineType + " is taken");
    }
}

LobbyReply SlotService::Handle(const std::string& token, const std::string& body) {
    // Declared outside the try so that the handlers below can name the request code once it has
    // been read.
    std::string code;
    try {
        std::optional<LobbyReply> reply;
        // The rounds of players spinning at once are synced together.
        const int32_t status = lobby_.WithPlayerCommitted(token, [&](PlayerStore& store, const PlayerAccount& account) {
            engine::MutexLock lock(mutex_);
            // The parser's messages would quote the body: none is passed on.
            const RequestJson request = body.empty() ? RequestJson() : LobbyService::ParseRequestJson(body);
            // An empty body is parsed as null and fails the object check here. The entity may be
            // absent or null, but if present it must be a string holding JSON text.
            if (!request.is_object() || !request.contains("code") || !request["code"].is_string() ||
                (Present(request, "entity") && !request["entity"].is_string()))
                throw Malformed("the body is no request envelope {\"code\": <string>, \"entity\": <JSON text>}");
            code = request["code"].get<std::string>();
            const std::string entityText = Text(request, "entity", "request");
            const RequestJson entity =
                entityText.empty() ? RequestJson::object() : LobbyService::ParseRequestJson(entityText);
            if (!entity.is_object()) throw Malformed(code + ": the entity is no JSON object");
            reply = AnswerLocked(code, {store, account, entity});
        });
        // The lobby refused the token, so no reply was made. The dereference after this check
        // relies on Success meaning that the callback ran to its end.
        if (status != LobbyStatus::Success)
            return Error(200, status, code,
                         status == LobbyStatus::SignedInElsewhere ? "signed in elsewhere" : "token refused");
        return *reply;
    } catch (const Malformed& e) {
        // The order of the handlers matters: the last one catches the base class and would swallow
        // the specific ones if it came first.
        return Error(400, LobbyStatus::BadRequest, code, e.what());
    } catch (const RequestJson::exception& e) {
        // Type errors name the expected type, never a value.
        return Error(400, LobbyStatus::BadRequest, code, code + ": malformed request: " + e.what());
    } catch (const Refusal& e) {
        // A refusal is a regular answer at HTTP level; the client learns of it from the status
        // code in the envelope.
        return Error(200, LobbyStatus::RequestRefused, code, e.what());
    } catch (const std::exception& e) {
        return Error(500, LobbyStatus::BadRequest, code, code + ": " + e.what());
    }
}

// The handler runs while the envelope's arguments are evaluated, so a throw from it leaves no
// half-built success reply. Must be called with mutex_ held, as the handlers draw from the shared
// random streams.
LobbyReply SlotService::AnswerLocked(const std::string& code, const Exchange& exchange) {
    if (code == SlotCode::InitRequest)
        return Envelope(200, LobbyStatus::Success, "Success", SlotCode::InitResponse, InitLocked(exchange));
    if (code == SlotCode::SpinRequest)
        return Envelope(200, LobbyStatus::Success, "Success", SlotCode::SpinResponse, SpinLocked(exchange));
    if (code == SlotCode::GambleRequest)
        return Envelope(200, LobbyStatus::Success, "Success", SlotCode::GambleResponse, GambleLocked(exchange));
    // Nothing is left to do for a login: the token was accepted before this point, and the null
    // entity goes out as an empty string.
    if (code == SlotCode::LoginRequest)
        return Envelope(200, LobbyStatus::Success, "Success", SlotCode::LoginResponse, nullptr);
    throw Malformed("unknown request code " + code);
}

// An unknown machine is refused, not malformed. The reference points into games_, so it stays
// valid as long as the entry does.
const slotmath::SlotGame& SlotService::Game(const std::string& machineType) const {
    const auto it = games_.find(machineType);
    if (it == games_.end()) throw Refusal("no slot game " + machineType);
    return it->second;
}

void SlotService::LoadLevelRules(const std::filesystem::path& contentDir) {
    // Each row's Id and one whole column; a book without them is broken.
    const auto readRows = [](const std::filesystem::path& file, const RequestJson& book,
                             const RequestJson::json_pointer& rows, const char* column,
                             const std::function<void(int32_t, int32_t)>& take) {
        // The pointer is resolved only after `contains`, as `at` would throw a less telling error
        // that does not name the file.
        const RequestJson* list = book.is_object() && book.contains(rows) ? &book.at(rows) : nullptr;
        if (!list || !list->is_array())
            throw std::runtime_error(file.string() + " holds no rows at " + rows.to_string());
        for (const RequestJson& row : *list) {
            const auto whole = [&](const char* key) {
                return row.is_object() && row.contains(key) && row[key].is_number_integer() &&
                       row[key].get<int64_t>() >= INT32_MIN && row[key].get<int64_t>() <= INT32_MAX;
            };
            // One bad row fails the whole load; a skipped row would quietly open its title or
            // lower its level's bets.
            if (!whole("Id") || !whole(column))
                throw std::runtime_error(file.string() + ": a row without a whole Id and " + column);
            take(row["Id"].get<int32_t>(), row[column].get<int32_t>());
        }
    };
    // Ids are numbers in the book but text in a request, so they are kept as text to be looked up
    // by machine type: Id 101 is found as "101".
    readRows(contentDir / "bundles" / "table_game" / "game.json", lobby_.GameBook(),
             RequestJson::json_pointer("/Sheets/gameId/Rows"), "UnlockLevel",
             [this](int32_t id, int32_t level) { unlockLevels_[std::to_string(id)] = level; });
    const std::filesystem::path levelBook = contentDir / "bundles" / "table_level" / "level.json";
    readRows(levelBook, LobbyService::ReadJsonFile(levelBook), RequestJson::json_pointer("/Rows"), "SlotMaxBetId",
             [this](int32_t level, int32_t most) { slotMaxBetIds_[level] = most; });
}

// A machine the game book does not list (the samples the tests spin) is open at every level, as a
// game without a row is to the lobby.
std::optional<std::string> SlotService::LockedTitle(const slotmath::SlotMath& math, int32_t level) const {
    // The unlock level itself is open: with a row of 10, a player at 10 passes and one at 9 is
    // refused.
    const auto row = unlockLevels_.find(math.machineType);
    if (row == unlockLevels_.end() || level >= row->second) return std::nullopt;
    return math.machineType + " unlocks at level " + std::to_string(row->second) + ", the player is at " +
           std::to_string(level);
}

// The app steps a title's bets smallest first over the first SlotMaxBetId of them (the lowest
// alone where the level has no row or no id): a bet further on is no bet it offers at this level.
std::optional<std::string> SlotService::LockedBet(const slotmath::SlotMath& math, int32_t betLevel,
                                                  int32_t level) const {
    const auto row = slotMaxBetIds_.find(level);
    // Falls back to 1, which leaves the lowest bet playable at a level without a usable row.
    const int32_t most = row != slotMaxBetIds_.end() && row->second >= 1 ? row->second : 1;
    const auto chosen = std::find_if(math.betLevels.begin(), math.betLevels.end(),
                                     [&](const auto& entry) { return entry.first == betLevel; });
    // A level that is none of the title's is not this check's concern; PlayBaseLocked refuses such
    // a bet before it gets here.
    if (chosen == math.betLevels.end()) return std::nullopt;
    // Its place in bet order, ties in level order as the app's stable sort leaves them.
    int32_t place = 0;
    // Counts the entries that sort before the chosen one. With bets 10, 5, 10 in level order the
    // places are 1, 0, 2; where the level allows two, the 5 and the first 10 are open and the
    // second 10 is not.
    for (auto it = math.betLevels.begin(); it != math.betLevels.end(); ++it)
        if (it->second < chosen->second || (it->second == chosen->second && it < chosen)) ++place;
    if (place < most) return std::nullopt;
    return "a bet of " + std::to_string(chosen->second) + " is above the highest bet of level " +
           std::to_string(level) + " on " + math.machineType;
}

// The app plays a title at the denomination its init reply names and steps the bet within the
// level (LockedBet); the level's ceiling is the total that gives. Another denomination multiplies
// the bet: it is open only as far as its total bet stays within that ceiling.
std::optional<std::string> SlotService::LockedStake(const slotmath::SlotGame& game, const slotmath::Stake& stake,
                                                    int32_t level) const {
    const slotmath::SlotMath& math = game.Math();
    // Without bets or denominations there is no highest stake to compare with, and the indexing
    // below would have nothing to read.
    if (math.betLevels.empty() || math.denoms.empty()) return std::nullopt;
    const auto row = slotMaxBetIds_.find(level);
    const size_t most = row != slotMaxBetIds_.end() && row->second >= 1 ? static_cast<size_t>(row->second) : 1;
    std::vector<int32_t> bets;
    for (const auto& entry : math.betLevels) bets.push_back(entry.second);
    std::sort(bets.begin(), bets.end());
    // The level may allow more bets than the title has, hence the smaller of the two: with 10
    // allowed and 3 bets the index is 2, the last one. `most` is at least 1, so the subtraction
    // cannot wrap.
    const slotmath::Stake highest{bets[std::min(most, bets.size()) - 1],
                                  math.denoms[static_cast<size_t>(math.defaultDenomIdx)]};
    const int64_t ceiling = game.TotalBet(highest);
    const int64_t total = game.TotalBet(stake);
    // Compares totals, not denominations, so a small bet at a high denomination passes while it
    // costs no more than the ceiling. A total equal to the ceiling is open.
    if (total <= ceiling) return std::nullopt;
    return "a total bet of " + std::to_string(total) + " at a denomination of " + std::to_string(stake.denom) +
           " is above the highest of level " + std::to_string(level) + " on " + math.machineType + " (" +
           std::to_string(ceiling) + ")";
}

// Takes the lock's message, or none when the thing is open. A player with any state stored under
// kStandAloneFeature is exempt from these level locks.
void SlotService::RefuseLocked(const Exchange& exchange, const std::optional<std::string>& locked) {
    // Looked up only for a refusal, so that an open spin reads nothing more.
    if (locked && exchange.store.FeatureState(exchange.account.ssid, kStandAloneFeature).empty())
        throw Refusal(*locked);
}

// Reads only: nothing is played or stored here, so a client may repeat an init at will. A waiting
// lucky draw is reported and stays open.
SlotService::Json SlotService::InitLocked(const Exchange& exchange) {
    const std::string machineType = Text(exchange.entity, "machineType", "slot.init");
    const slotmath::SlotGame& game = Game(machineType);
    RefuseLocked(exchange, LockedTitle(game.Math(), exchange.account.lv));
    const int64_t ssid = exchange.account.ssid;
    // The rounds asked for by their sequence numbers (an empty one asks for none), then the round
    // this machine left open: a lucky draw still waiting for its pick.
    Json recoveryDatas = Json::array();
    std::vector<std::string> listed;
    if (const RequestJson* seqs = Present(exchange.entity, "recoverySeqNoList")) {
        if (!seqs->is_array()) throw Malformed("slot.init.recoverySeqNoList is not an array");
        for (const RequestJson& seq : *seqs) {
            if (!seq.is_string()) throw Malformed("slot.init.recoverySeqNoList holds a value that is not a string");
            if (seq.get<std::string>().empty()) continue;
            // The search is bound to the player's own ssid, so another player's sequence number
            // counts as unknown. One unknown number refuses the whole init.
            const auto round = exchange.store.SlotRoundBySeq(ssid, seq.get<std::string>());
            if (!round) throw Refusal("no recorded round " + seq.get<std::string>());
            recoveryDatas.push_back(RecoveryData(*round));
            listed.push_back(round->gameSeq);
        }
    }
    const auto last = exchange.store.LastSlotRound(ssid, machineType);
    // The waiting round is added only if the client did not list it itself; otherwise it would be
    // recovered twice.
    if (last && OpenState::Of(last).pick && std::find(listed.begin(), listed.end(), last->gameSeq) == listed.end())
        recoveryDatas.push_back(RecoveryData(*last));
    std::string lastResult;
    if (last) {
        const Json reply = Json::parse(last->reply);
        // A last round whose reply has no spinResult leaves the text empty.
        if (reply.contains("spinResult")) lastResult = reply["spinResult"].dump();
    }
    return wire::InitResponseEntity(game.Math(), exchange.account.credit, exchange.account.lv, std::move(recoveryDatas),
                                    lastResult);
}

// The resend check comes before the level lock and before the spin record is looked at, so a
// repeated request gets its old reply even if it would be refused now, and no credit moves twice.
SlotService::Json SlotService::SpinLocked(const Exchange& exchange) {
    const std::string machineType = Text(exchange.entity, "machineType", "slot.spin");
    const slotmath::SlotGame& game = Game(machineType);
    const std::string requestSN = Text(exchange.entity, "requestSN", "slot.spin");
    // The serial is what makes a resend recognisable; a spin stored without one could be charged
    // again.
    if (requestSN.empty()) throw Malformed("slot.spin needs a requestSN");
    // A resend of a request played before gets the reply it got then.
    if (const auto played = exchange.store.FindSlotRound(exchange.account.ssid, machineType, requestSN))
        return Json::parse(played->reply);
    RefuseLocked(exchange, LockedTitle(game.Math(), exchange.account.lv));
    const RequestJson* spinRequest = Present(exchange.entity, "spinRequest");
    if (!spinRequest || !spinRequest->is_object()) throw Malformed("slot.spin needs a spinRequest record");
    std::string operation = Text(*spinRequest, "operation", "slot.spin.spinRequest");
    // No operation means a plain spin. Any other value than the base game's is taken as a choice
    // in a lucky draw.
    if (operation.empty()) operation = SlotCode::BaseGameOperation;
    if (operation == SlotCode::BaseGameOperation) return PlayBaseLocked(exchange, game, requestSN);
    return PlayPickLocked(exchange, game, requestSN, operation);
}

// Checks the stake in full, settles a waiting draw, then plays and stores the round. The stake
// checks come first so that a bet the title does not offer does not use up the player's draw.
SlotService::Json SlotService::PlayBaseLocked(const Exchange& exchange, const slotmath::SlotGame& game,
                                              const std::string& requestSN) {
    const slotmath::SlotMath& math = game.Math();
    const RequestJson& request = exchange.entity["spinRequest"];
    const std::string where = "slot.spin.spinRequest";
    // The title's hit pattern decides which pair of request members is read; the other pair is
    // ignored.
    const bool ways = math.hitPattern == slotmath::SlotMath::HitPattern::WaysGame;
    slotmath::Stake stake;
    stake.bet = Int(request, ways ? "waysBet" : "lineBet", 0, where);
    const int32_t lineWays = Int(request, ways ? "wayGameBetColumn" : "betLine", 0, where);
    stake.denom = Int(request, "denom", 1, where);
    // The client cannot choose the number of lines or ways: it must send the title's own, and
    // leaving it out reads as 0.
    if (lineWays != math.lineWays)
        throw Refusal(math.machineType + " plays " + std::to_string(math.lineWays) + (ways ? " ways" : " lines"));
    const int32_t level = math.LevelOf(stake.bet);
    // LevelOf answers 0 for a bet it does not know, so 0 is not usable as a real level.
    if (level == 0)
        throw Refusal("a bet of " + std::to_string(stake.bet) + " is none of " + math.machineType + "'s bet levels");
    RefuseLocked(exchange, LockedBet(math, level, exchange.account.lv));
    if (std::find(math.denoms.begin(), math.denoms.end(), stake.denom) == math.denoms.end())
        throw Refusal("a denomination of " + std::to_string(stake.denom) + " is none of " + math.machineType + "'s");
    RefuseLocked(exchange, LockedStake(game, stake, exchange.account.lv));

    // A running credit, not the account's: a draw settled below raises it. The store refuses a
    // round whose before-credit is not the current credit, so the account's older value would make
    // the spin fail.
    int64_t before = exchange.account.credit;
    // A lucky draw left waiting (its pick never came, the game was closed) is not lost: the first
    // choice is played for the player before the new spin.
    const auto last = exchange.store.LastSlotRound(exchange.account.ssid, math.machineType);
    // Choice 0 is the first one. The empty serial marks a round that no request asked for, and its
    // reply is dropped. With a credit of 1000 and a draw paying 300, the spin starts from 1300.
    if (const OpenState open = OpenState::Of(last); open.pick)
        PlayLuckyDrawLocked(exchange, game, *last, 0, {}, before);

    const int64_t totalBet = game.TotalBet(stake);
    // Tested after the draw was paid, so its win can cover this bet.
    if (before < totalBet) throw Refusal("the credit does not cover a total bet of " + std::to_string(totalBet));
    slotmath::SpinOutcome outcome;
    // Stops set by SetOnceRng are used for this one spin; asking for them also removes them.
    if (const auto stops = TakeOnceStopsLocked(exchange.account.ssid, math.machineType)) {
        game.SpinAt(RandomOfLocked(math.machineType), stake, *stops, outcome);
    } else {
        game.Spin(RandomOfLocked(math.machineType), stake, outcome);
    }
    const int64_t win = outcome.TotalWin();
    const int64_t after = Add(before - totalBet, win);

    // The reply and state stay empty for now, because the reply has to quote the sequence number
    // taken here. The number is taken after the draw above has stored its own round.
    SlotRound round{
        exchange.store.NextSlotSeq(), math.machineType, requestSN, kSpinKind, level, totalBet, before, after, {}, {}};
    Json free = wire::FeatureGameResult(game, outcome);
    Json entity = wire::SpinResponseEntity(wire::SpinResult(win, wire::BaseGameResult(game, outcome), std::move(free),
                                                            wire::BonusGameResult(game, outcome)),
                                           round.gameSeq, after, before, win);
    // Null when nothing dropped. Set before the entity is dumped, so a resend shows the same drop
    // instead of drawing a new one.
    entity["treasureDropData"] = DrawTreasureDropLocked(math.machineType);
    OpenState state = GambleOf(stake, win, 0);
    // While a draw waits, its win is not open to a gamble: the state is started afresh with only
    // the pick and the stake that the free games will be played at.
    if (outcome.waitingForPick) {
        state = OpenState();
        state.pick = true;
        state.stake = stake;
    }
    // Stored exactly as returned, which is what the resend check in SpinLocked hands out later.
    round.reply = entity.dump();
    round.state = state.Text();
    // The round's progress in every feature lands with it or not at all.
    exchange.store.ApplySlotRound(exchange.account.ssid, round, [&] {
        lobby_.NotePlay(exchange.store, {exchange.account.ssid, math.machineType, totalBet, win});
    });
    return entity;
}

// The file is optional: without it no machine drops anything. If it is there, every row must be
// whole or the load throws.
void SlotService::LoadTreasureDrops(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be parsed gives a discarded value, which the next check reports like any
    // other non-object.
    const Json table = Json::parse(in, nullptr, false);
    if (!table.is_object()) throw slotmath::MathError(name + " is no JSON object");
    for (const auto& [machineType, row] : table.items()) {
        const std::string where = name + ": " + machineType;
        // The unsigned test turns away negative numbers and fractions. Zero would leave no range
        // to draw from, and the upper bound keeps the conversion to 32 bits below from cutting
        // digits off.
        if (!row.is_object() || !row.contains("oneIn") || !row["oneIn"].is_number_unsigned() ||
            row["oneIn"].get<uint64_t>() == 0 || row["oneIn"].get<uint64_t>() > UINT32_MAX)
            throw slotmath::MathError(where + " needs a whole oneIn of 1 or more");
        // An empty list is refused because a hit draws an index into it.
        if (!row.contains("drops") || !row["drops"].is_array() || row["drops"].empty())
            throw slotmath::MathError(where + " needs a list of drops");
        TreasureDrops drops;
        drops.oneIn = row["oneIn"].get<uint32_t>();
        for (const Json& drop : row["drops"]) {
            if (!drop.is_object() || !drop.contains("items") || !drop.contains("collections") ||
                !drop["items"].is_array() || !drop["collections"].is_array())
                throw slotmath::MathError(where + ": a drop is an {\"items\": [...], \"collections\": [...]} record");
            drops.drops.push_back(drop);
        }
        treasureDrops_.insert_or_assign(machineType, std::move(drops));
    }
}

// Draws nothing for a machine without a table, so spins there do not shift the shared drop stream
// for the others.
SlotService::Json SlotService::DrawTreasureDropLocked(const std::string& machineType) {
    const auto table = treasureDrops_.find(machineType);
    if (table == treasureDrops_.end()) return nullptr;
    const auto own = gameDropRandom_.find(machineType);
    slotmath::SpinRandom& random = own == gameDropRandom_.end() ? dropRandom_ : own->second;
    const TreasureDrops& drops = table->second;
    // Only the value 0 is a hit, so a oneIn of 20 gives a drop on one value in twenty. The second
    // draw, which picks the entry, is made only after a hit.
    if (random.Below(drops.oneIn) != 0) return nullptr;
    return drops.drops[random.Below(static_cast<uint32_t>(drops.drops.size()))];
}

// Falls back to the stream shared by the machines without a seed of their own. The reference is to
// live state: each draw advances it, hence the need for mutex_.
slotmath::SpinRandom& SlotService::RandomOfLocked(const std::string& machineType) {
    const auto own = gameRandom_.find(machineType);
    return own == gameRandom_.end() ? random_ : own->second;
}

// Keyed by player and machine, so stops set for one title wait until that player spins it,
// whatever is played elsewhere meanwhile.
std::optional<std::vector<int32_t>> SlotService::TakeOnceStopsLocked(int64_t ssid, const std::string& machineType) {
    const auto it = onceStops_.find({ssid, machineType});
    if (it == onceStops_.end()) return std::nullopt;
    std::vector<int32_t> stops = std::move(it->second);
    onceStops_.erase(it);
    return stops;
}

// Fixes where the reels stop on the player's next base spin of the game. Each check returns its
// own refusal, and the stops are stored only after the last of them, so a refused call leaves an
// earlier setting in place.
SlotService::DeveloperReply SlotService::SetOnceRng(const std::string& token, const std::string& memberId,
                                                    const std::string& gameId, const std::string& rngJson) {
    const auto refuse = [](int status, const std::string& message) {
        return DeveloperReply{status, Json{{"result", "refused"}, {"message", message}}.dump()};
    };
    int64_t ssid = 0;
    const char* end = memberId.data() + memberId.size();
    // The whole text must be digits: "12x" stops before the end and is refused. A number too large
    // for 64 bits is read to its end but leaves ssid at 0, which the last test refuses along with
    // negative ids.
    if (memberId.empty() || std::from_chars(memberId.data(), end, ssid).ptr != end || ssid <= 0)
        return refuse(400, "the member id is no login id");
    const LobbyService::OrderedPlayer player = lobby_.PlayerOfOrder(token, ssid, "");
    // An ssid of 0 marks the lobby's refusal; its status and message are passed on unchanged.
    if (player.ssid == 0) return refuse(player.httpStatus, player.refusal);
    const auto game = games_.find(gameId);
    if (game == games_.end()) return refuse(404, "no slot game " + gameId);
    const slotmath::SlotMath& math = game->second.Math();

    const RequestJson request = LobbyService::ParseRequestJson(rngJson);
    const RequestJson* numbers = request.is_object() ? Present(request, "rngData") : nullptr;
    if (!numbers || !numbers->is_array()) return refuse(400, "expected {\"rngData\": [<one number per reel>]}");
    // The count is that of StoppingReels, which need not equal the number of strips.
    if (numbers->size() != static_cast<size_t>(math.StoppingReels()))
        return refuse(400, gameId + " has " + std::to_string(math.StoppingReels()) + " reels, not " +
                               std::to_string(numbers->size()) + " numbers");
    const auto& strips = math.base.tables.front();
    std::vector<int32_t> stops;
    for (size_t reel = 0; reel < numbers->size(); ++reel) {
        const RequestJson& value = (*numbers)[reel];
        // Reels beyond the strips start over at the first one: with 5 strips, index 7 uses strip
        // 2. The length bounds the number the caller may send.
        const int64_t length = static_cast<int64_t>(strips[reel % static_cast<size_t>(math.reels)].size());
        if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > length)
            return refuse(400,
                          "reel " + std::to_string(reel + 1) + " takes a number from 1 to " + std::to_string(length));
        // Callers count from 1 to the strip's length; what is kept is TopRowOf's row for that
        // number, the form SpinAt is given.
        stops.push_back(static_cast<int32_t>(slotmath::wire::TopRowOf(value.get<int64_t>(), length)));
    }
    // Taken only now, for the write: spins read and erase onceStops_ under the same mutex.
    engine::MutexLock lock(mutex_);
    // A second call before the spin replaces the first; stops do not queue up.
    onceStops_[{ssid, gameId}] = std::move(stops);
    return {200, Json{{"result", "set"}, {"memberID", memberId}, {"gameID", gameId}, {"rngData", *numbers}}.dump()};
}

// The pick answers the machine's latest round, which must still be waiting. Once it is played, its
// own round is the latest and a second pick under a new serial is refused.
SlotService::Json SlotService::PlayPickLocked(const Exchange& exchange, const slotmath::SlotGame& game,
                                              const std::string& requestSN, const std::string& operation) {
    const slotmath::SlotMath& math = game.Math();
    const auto trigger = exchange.store.LastSlotRound(exchange.account.ssid, math.machineType);
    if (!OpenState::Of(trigger).pick) throw Refusal("no lucky draw of " + math.machineType + " waits for a pick");
    const int32_t choice = game.ChoiceOf(operation);
    if (choice < 0) throw Refusal(operation + " is none of the lucky draw's choices");
    // A copy, because the call below writes the new credit back; only the spin that settles a draw
    // first goes on to use it.
    int64_t credit = exchange.account.credit;
    return PlayLuckyDrawLocked(exchange, game, *trigger, choice, requestSN, credit);
}

// Plays the free games a trigger round left open, for a real pick or on behalf of a player who
// spun on. On return `credit` holds the credit after the win, ready to be the next round's
// before-credit.
SlotService::Json SlotService::PlayLuckyDrawLocked(const Exchange& exchange, const slotmath::SlotGame& game,
                                                   const SlotRound& trigger, int32_t choice,
                                                   const std::string& requestSN, int64_t& credit) {
    const OpenState open = OpenState::Of(trigger);
    slotmath::FreeGame free;
    // Played at the stake of the triggering round, not of the current request, whose bet may
    // differ.
    game.PlayFree(RandomOfLocked(trigger.machineType), open.stake, choice, free);
    const Json triggerReply = Json::parse(trigger.reply);
    // The screen of the triggering round stays: its base result is the pick's.
    Json base = triggerReply.at("spinResult").at("baseGameResult");
    // The base win belongs to the triggering round and is only shown again here. With a base win
    // of 40 and free games worth 300 the credit rises by 300, while the reply's total reads 340.
    const int64_t baseWin = base.value("baseGameTotalWin", int64_t{0});
    const int64_t before = credit;
    const int64_t after = Add(before, free.total);
    // The total bet is 0, as the trigger round already took it; the bet level is carried over from
    // there.
    SlotRound round{exchange.store.NextSlotSeq(),
                    trigger.machineType,
                    requestSN,
                    kPickKind,
                    trigger.betLevel,
                    0,
                    before,
                    after,
                    {},
                    {}};
    Json entity = wire::SpinResponseEntity(
        wire::SpinResult(free.total, std::move(base), wire::FreeGameResult(game, free, baseWin)), round.gameSeq, after,
        before, baseWin + free.total);
    round.reply = entity.dump();
    // Closes the draw: this round becomes the machine's latest and has no pick open, only the free
    // games' win to gamble.
    round.state = GambleOf(open.stake, free.total, 0).Text();
    exchange.store.ApplySlotRound(exchange.account.ssid, round, [&] {
        lobby_.NotePlay(exchange.store, {exchange.account.ssid, trigger.machineType, 0, free.total});
    });
    // Written only after the store took the round, so a throw above leaves the caller's value
    // untouched.
    credit = after;
    return entity;
}

// Stakes the whole win of the latest round. Since the latest round on any machine counts, a spin
// elsewhere gives up the gamble on the earlier win.
SlotService::Json SlotService::GambleLocked(const Exchange& exchange) {
    // The request names no machine: the player's latest round is the one gambled on.
    const auto last = exchange.store.LastSlotRound(exchange.account.ssid, {});
    const OpenState open = OpenState::Of(last);
    // Also covers a player without any round, so `last` may be dereferenced from here on.
    if (!open.gamble) throw Refusal("no win to gamble");
    const slotmath::SlotMath& math = Game(last->machineType).Math();
    // With a limit of 5, counts 0 to 4 may still gamble; the sixth try in a row is refused.
    if (open.gambles >= math.gambleTimes) throw Refusal("the most gambles in a row are played");
    int64_t doubled = 0;
    // Tests what a win would lead to, scaled by the denomination: a win of 500 at denomination 2
    // gives 2000, which a limit of 2000 already refuses. An overflow counts as over the limit.
    if (__builtin_mul_overflow(open.win, int64_t{open.stake.denom} * 2, &doubled) || doubled >= math.gambleLimit)
        throw Refusal("the win has reached the gamble limit");
    const int64_t before = exchange.account.credit;
    // The win was paid out with its round, so it is taken from the credit again and may have been
    // spent since.
    if (before < open.win) throw Refusal("the credit does not cover the win at stake");

    const slotmath::GambleDeal deal = slotmath::SlotGame::Gamble(random_);
    // The stake is part of the payout. With a credit of 1000 and a win of 200 at stake, the credit
    // ends at 1200 on a win, 1000 on a tie and 800 on a loss.
    const int64_t playerWin = deal.outcome == slotmath::GambleDeal::Outcome::PlayerWin ? 2 * open.win
                              : deal.outcome == slotmath::GambleDeal::Outcome::Tie     ? open.win
                                                                                       : 0;
    const int64_t after = Add(before - open.win, playerWin);
    // Ties count too, so a row of ties also runs into the limit.
    const int32_t count = open.gambles + 1;
    // The serial stays empty, since a gamble request carries none: a resend is not recognised by
    // it but judged against the new latest round. The win at stake is recorded as the total bet.
    SlotRound round{exchange.store.NextSlotSeq(),
                    last->machineType,
                    {},
                    kGambleKind,
                    last->betLevel,
                    open.win,
                    before,
                    after,
                    {},
                    {}};
    Json entity = wire::GambleResultEntity(deal, static_cast<int32_t>(playerWin), count);
    round.reply = entity.dump();
    // A win or tie can be gambled on with the count carried along; a loss leaves 0 and closes the
    // row.
    round.state = GambleOf(open.stake, playerWin, count).Text();
    exchange.store.ApplySlotRound(exchange.account.ssid, round);
    return entity;
}

}  // namespace devserver
