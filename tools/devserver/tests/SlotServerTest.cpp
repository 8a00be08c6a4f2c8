/*
 * Plays spins, lucky draw picks and gambles against a running server and checks its replies, the
 * lobby's credit and the stored rounds against one another. A request goes from Spin or Init
 * through Send, which wraps the entity as text in an envelope, to PostRaw, which posts it and
 * unpacks the answer into a Reply. Stored rounds are counted through a separate database
 * connection, so they do not rest on what the server says of itself. A requestSN that was already
 * answered with success is a resend and plays nothing, so a test that wants a new round must pass
 * a fresh one.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include "engine/tests/TestFolders.h"
#include "net/DataStruct/LobbyStatus.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using devserver::DevServer;

using devservertest::kMachine;
// The stake of a spin is lines times line bet times denomination, so on these 25 lines a line bet
// of 2 at denomination 1 costs 50.
constexpr int32_t kLines = 25;

// A default Reply stands for no answer at all: http is 0 and both JSON values are null.
struct Reply {
    int http = 0;
    Json envelope;  // null when the body is no JSON
    Json entity;    // the envelope's entity parsed; null when empty

    // Falls back to 0 when there is no envelope or no status code. That is not
    // LobbyStatus::Success, so a lost connection fails a status check instead of slipping through
    // it.
    int32_t Status() const { return envelope.is_object() ? envelope["retstatus"].value("statuscode", 0) : 0; }
    std::string Code() const { return envelope.is_object() ? envelope.value("code", "") : ""; }
};

// The slot game server over real HTTP on 127.0.0.1, with a seeded source and a player store in a
// fresh file; players sign in through the lobby methods as the app does.
class SlotServerTest : public ::testing::Test {
protected:
    // The order matters: signing in needs the port of a started server, and SetLevel finds the
    // player by the token that the sign-in returned.
    void SetUp() override {
        dbFile_ = engine::testing::FreshFolder("devserver-slot") / "players.sqlite";
        DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, dbFile_,
                                   [this](const std::string& line) {
                                       // The server calls this from its own threads while a test
                                       // may be reading the lines through Log(), so both sides
                                       // take the lock.
                                       std::lock_guard lock(logMutex_);
                                       log_.push_back(line);
                                   }};
        // A fixed seed makes the rounds repeatable as long as a test sends its requests in the
        // same order, so adding a spin to a test can change the outcome of the ones after it.
        options.slotSeed = 7;
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        token_ = SignIn("device-1");
        // Every title and bet open, as to a player who has played far enough.
        SetLevel(devservertest::SlotPlayer::kEveryTitleLevel);
    }
    // Writes to the running server's store directly, because the HTTP level hook needs
    // Options::developer, which this fixture leaves unset. The player changed is the one token_
    // belongs to at the time of the call.
    void SetLevel(int32_t level) {
        server_->Lobby().WithPlayer(token_, [&](devserver::PlayerStore& store, const devserver::PlayerAccount& a) {
            store.SetProgress(a.ssid, level, 0);
        });
    }

    // An empty token sends no Authorization header at all. The result is null without a reply and
    // a discarded value when the body is no JSON.
    Json Lobby(const std::string& method, const Json& body, const std::string& token = {}) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", token);
        const auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    // Overwrites account_ and password_, so a later LogIn() is for the device signed in last. The
    // token is returned but not kept: the caller assigns it to token_ if the helpers are to use
    // it.
    std::string SignIn(const std::string& device) {
        const Json created =
            Lobby("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", device}});
        account_ = created.value("account", "");
        password_ = created.value("password", "");
        return LogIn();
    }
    // Logs in again with the stored account. A second call gives a newer token and retires the one
    // before it, which the token tests rely on.
    std::string LogIn() {
        const Json login =
            Lobby("LoginService/Login",
                  {{"platform", 1}, {"account", account_}, {"password", password_}, {"version", "1.1.10"}});
        return login.value("jwt", "");
    }
    // Asks the lobby instead of reading a spin reply, so comparing the two shows that the credit a
    // reply names is also the credit the lobby holds. It uses token_, and a token that has been
    // replaced would not get this answer.
    int64_t LobbyCredit() {
        return Lobby("LoginService/GetAccountInfo", Json::object(), token_)["userMoney"][0][1].get<int64_t>();
    }

    // Sends the body untouched, which lets a test post text that Send could not build. It does not
    // judge the answer: a refusal comes back as an ordinary Reply.
    Reply PostRaw(const std::string& body, const std::string& token) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", token);
        const auto answer = client.Post("/game/ServerService/postMessage", headers, body, "application/json");
        Reply reply;
        if (!answer) return reply;
        reply.http = answer->status;
        reply.envelope = Json::parse(answer->body, nullptr, false);
        // Parsing with exceptions off marks a bad body as discarded, and turning that into null
        // keeps the promise made at Reply::envelope.
        if (reply.envelope.is_discarded()) reply.envelope = nullptr;
        // The entity is a second JSON document held as text. An empty text would make this parse
        // throw, as exceptions are on here, so it is left out and Reply::entity stays null.
        if (reply.envelope.is_object() && reply.envelope["entity"].is_string() &&
            !reply.envelope["entity"].get<std::string>().empty())
            reply.entity = Json::parse(reply.envelope["entity"].get<std::string>());
        return reply;
    }
    // A null entity is sent as an empty text and not as the word null, which is how a gamble is
    // asked for. Other entities are dumped to text.
    Reply Send(const std::string& code, const Json& entity, const std::string& token) {
        return PostRaw(Json{{"code", code}, {"entity", entity.is_null() ? std::string() : entity.dump()}}.dump(),
                       token);
    }
    Reply Send(const std::string& code, const Json& entity) { return Send(code, entity, token_); }
    // A sequence number in the list asks for that round back in recoveryDatas. The default call
    // reports just a round that is still open, such as a lucky draw waiting for its pick.
    Reply Init(const std::vector<std::string>& seqs = {""}) {
        return Send("slot.init", {{"machineType", kMachine},
                                  {"debug", false},
                                  {"recoverySeqNoList", seqs},
                                  {"cancelBuff", true},
                                  {"machineId", nullptr}});
    }
    // Kept apart from Spin so that a test can change a field such as the denomination before
    // sending, or send the request under another player's token.
    static Json SpinEntity(const std::string& requestSN, int32_t bet = 1, const std::string& operation = "baseGame",
                           int32_t lines = kLines, const std::string& machine = kMachine) {
        Json spinRequest = {
            {"betLine", lines},      {"lineBet", bet},         {"playerBet", 0},          {"waysBet", 0},
            {"wayGameBetColumn", 0}, {"operation", operation}, {"extraBetType", nullptr}, {"denom", 1}};
        return {{"spinRequest", spinRequest}, {"machineType", machine}, {"useItemId", 0},
                {"guideStateID", 0},          {"machineId", nullptr},   {"requestSN", requestSN}};
    }
    Reply Spin(const std::string& requestSN, int32_t bet = 1, const std::string& operation = "baseGame",
               int32_t lines = kLines, const std::string& machine = kMachine) {
        return Send("slot.spin", SpinEntity(requestSN, bet, operation, lines, machine));
    }
    // A request the server refuses as the lobby does, and what its message names.
    struct Refusal {
        const char* name;
        Reply reply;
        const char* message;
    };
    // The replies were already fetched when the caller built its array, so this only reads them. A
    // refusal arrives with HTTP 200 and shows itself in the envelope's status, unlike a malformed
    // request, which gets 400.
    static void ExpectRefused(std::span<const Refusal> refusals) {
        for (const Refusal& c : refusals) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.reply.http, 200);
            EXPECT_EQ(c.reply.Status(), LobbyStatus::RequestRefused);
            EXPECT_NE(c.reply.envelope["retstatus"]["statusMsg"].get<std::string>().find(c.message), std::string::npos)
                << c.reply.envelope.dump();
        }
    }
    // Players signed in beside the fixture's own, with their login ids.
    struct Player {
        std::string token;
        int64_t ssid = 0;
    };
    // These players stay at level 1, so only the least bet is open to them, and token_ still
    // belongs to the fixture's own player.
    std::vector<Player> SignInPlayers(size_t count) {
        std::vector<Player> players;
        for (size_t i = 0; i < count; ++i) {
            // The device name differs per player, since each is to be an account of its own with
            // its own credit and rounds.
            const auto signedIn = devservertest::SlotPlayer::SignIn(port_, "group-device-" + std::to_string(i));
            players.push_back({signedIn.token, std::stoll(signedIn.ssid)});
        }
        return players;
    }
    // Spins until a spin's reply passes `wanted`; the serials go on from `next`.
    Reply SpinUntil(int& next, const std::function<bool(const Reply&)>& wanted) {
        // A reply without success also ends the search, so callers must check the status before
        // they use the result. On return `next` is one past the last serial sent and can be used
        // for the next request.
        for (int i = 0; i < 3000; ++i) {
            Reply reply = Spin(std::to_string(next++));
            if (reply.Status() != LobbyStatus::Success || wanted(reply)) return reply;
        }
        // Reached only when the whole search found nothing. The empty Reply that follows has
        // status 0, so the caller's own check stops the test as well.
        ADD_FAILURE() << "no spin as wanted";
        return {};
    }
    // Counts the rounds of all players together. A separate connection sees committed work only,
    // so a round inside an unfinished or undone transaction does not count. A query that cannot
    // run gives -1, which no expected count matches.
    int64_t StoredRounds() {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(dbFile_.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM slot_rounds", -1, &query, nullptr);
        const int64_t rounds = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -1;
        sqlite3_finalize(query);
        sqlite3_close(db);
        return rounds;
    }
    // Returns a copy made under the lock, so the caller can walk the lines while the server goes
    // on adding to its own.
    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex_);
        return log_;
    }
    // The text tells what a spin set off: waitingForClient for a lucky draw that needs a pick,
    // freeGame_01 for a free game played in the same reply, reSpin_01 for a hold-and-spin feature.
    static std::string Hit(const Reply& spin) {
        return spin.entity["spinResult"]["baseGameResult"]["specialFeatureResult"][0]["specialHitInfo"];
    }

    std::filesystem::path dbFile_;
    std::mutex logMutex_;
    std::vector<std::string> log_;       // GUARDED_BY(logMutex_)
    std::unique_ptr<DevServer> server_;  // after the log it writes: stopped before the log goes
    int port_ = 0;
    std::string account_, password_, token_;
};

// The JSON type here keeps its members in document order, so comparing this list checks the order
// of the fields on the wire and not just their presence.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST_F(SlotServerTest, InitGivesTheTitlesSettingsInTheRecordsOrder) {
    const Reply init = Init();
    ASSERT_EQ(init.Status(), LobbyStatus::Success) << init.envelope.dump();
    EXPECT_EQ(Keys(init.envelope), (std::vector<std::string>{"retstatus", "code", "entity"}));
    EXPECT_EQ(init.Code(), "h5.initResponse");
    const Json& entity = init.entity;
    EXPECT_EQ(Keys(entity), (std::vector<std::string>{"defaultDenomIdx", "lineWayInfoList", "executeSetting", "denoms",
                                                      "gambleTimes", "gambleLimit", "credit", "lv", "recoveryDatas",
                                                      "buff", "betLevelList", "machineLastResult", "validBetLevels"}));
    // The slot server and the lobby must name the same credit before anything is played, as they
    // serve one account.
    EXPECT_EQ(entity["credit"], LobbyCredit());
    EXPECT_EQ(entity["lineWayInfoList"][0]["lineWayList"], kLines);
    EXPECT_EQ(entity["recoveryDatas"], Json::array());
    EXPECT_EQ(entity["machineLastResult"], "");
    EXPECT_EQ(entity["validBetLevels"]["1"], 1);
    const Json& base = entity["executeSetting"]["baseGameSetting"];
    EXPECT_EQ(base["screenRow"], 3);
    EXPECT_EQ(base["screenColumn"], 5);
    EXPECT_EQ(base["gameHitPattern"], "LeftToRight");
    EXPECT_EQ(base["lineTable"].size(), 25u);
    // A symbol's pays from one of it up to a whole line: entry i for i + 1 symbols.
    ASSERT_EQ(base["payTable"].size(), 11u);
    // Entry 2 stands for three symbols, so WW pays 112 for three, 562 for four and 2250 for five,
    // and nothing for one or two.
    EXPECT_EQ(base["payTable"][0], (Json::array({0, 0, 112, 562, 2250}))) << "WW";
    EXPECT_EQ(base["payTable"][2], (Json::array({0, 0, 56, 225, 1125}))) << "H1";
    // The length is sent beside the strip itself, so the two must agree.
    EXPECT_EQ(base["wheelData"][0][0]["wheelLength"], base["wheelData"][0][0]["wheelData"].size());
    EXPECT_EQ(Keys(entity["executeSetting"]["freeGameSetting"]).back(), "freeGameExtendSetting");
}

TEST_F(SlotServerTest, ASpinMovesTheCreditOnceAndItsResendIsAnsweredFromItsRecord) {
    const int64_t start = LobbyCredit();
    const Reply spin = Spin("1001", 2);
    ASSERT_EQ(spin.Status(), LobbyStatus::Success) << spin.envelope.dump();
    EXPECT_EQ(spin.Code(), "h5.spinResponse");
    const Json& entity = spin.entity;
    EXPECT_EQ(Keys(entity),
              (std::vector<std::string>{"spinResult", "gameSeq", "credit", "beforeCredit", "expInfo",
                                        "treasureDropData", "buff", "useItemResult", "creditAfterOtherBonus",
                                        "extendRounds", "allRoundBaseAndFreeGameTotalWin", "taskChangeInfo"}));
    const int64_t win = entity["spinResult"]["playerTotalWin"];
    EXPECT_EQ(entity["beforeCredit"], start);
    // With a line bet of 2 the stake is 50, so a spin that wins 30 would leave the credit 20
    // lower. The stake and the win are booked as one move, and beforeCredit is the credit ahead of
    // both.
    EXPECT_EQ(entity["credit"], start - 25 * 2 + win);
    EXPECT_EQ(LobbyCredit(), start - 50 + win);
    const Json& base = entity["spinResult"]["baseGameResult"];
    EXPECT_EQ(base["screenSymbol"].size(), 5u);
    EXPECT_EQ(base["displayInfo"]["rngInfo"].size(), 5u);

    // The resend (its reply was lost) plays nothing: the same reply, the same credit.
    const Reply resend = Spin("1001", 2);
    // The whole entity is compared, gameSeq and beforeCredit included. A round played afresh would
    // have a new sequence number even if its reels and win happened to be the same.
    EXPECT_EQ(resend.entity, entity);
    EXPECT_EQ(LobbyCredit(), start - 50 + win);
    EXPECT_EQ(StoredRounds(), 1);

    // The same bet under a new serial is a new round, so it is the serial and not the content of
    // the request that marks a resend.
    const Reply next = Spin("1002", 2);
    ASSERT_EQ(next.Status(), LobbyStatus::Success);
    EXPECT_NE(next.entity["gameSeq"], entity["gameSeq"]);
    EXPECT_EQ(next.entity["beforeCredit"], entity["credit"]);
    EXPECT_EQ(LobbyCredit(), next.entity["credit"].get<int64_t>());
    EXPECT_EQ(StoredRounds(), 2);
}

TEST_F(SlotServerTest, ResendsArrivingTogetherPlayTheRoundOnce) {
    const int64_t start = LobbyCredit();
    // Sized before the threads start, so each one writes to an element of its own and the vector
    // never moves while they run.
    std::vector<Reply> replies(6);
    std::vector<std::thread> senders;
    // `reply` refers to an element of the vector, so the reference captured by the lambda stays
    // valid after the loop has moved on.
    for (Reply& reply : replies) senders.emplace_back([&] { reply = Spin("2024", 5); });
    for (std::thread& sender : senders) sender.join();
    for (const Reply& reply : replies) {
        ASSERT_EQ(reply.Status(), LobbyStatus::Success);
        EXPECT_EQ(reply.entity, replies.front().entity);
    }
    EXPECT_EQ(StoredRounds(), 1);
    // One stake of 25 x 5 = 125 is taken for the six requests together, not 750.
    EXPECT_EQ(LobbyCredit(), start - 125 + replies.front().entity["spinResult"]["playerTotalWin"].get<int64_t>());
}

TEST_F(SlotServerTest, ARequestWithoutTheLobbysTokenIsRefusedAndPlaysNothing) {
    // Copied before LogIn() runs, because the next line overwrites token_ and this test needs both
    // the retired token and the current one.
    const std::string replaced = token_;
    token_ = LogIn();  // a newer login of the account
    const int64_t start = LobbyCredit();
    const struct {
        const char* name;
        std::string token;
        int32_t status;
    } cases[] = {
        {"no token", "", LobbyStatus::TokenRefused},
        {"an unknown token", "0123abcd", LobbyStatus::TokenRefused},
        {"a token a newer login replaced", replaced, LobbyStatus::SignedInElsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply =
            Send("slot.spin",
                 {{"machineType", kMachine}, {"requestSN", "1"}, {"spinRequest", {{"betLine", 25}, {"lineBet", 1}}}},
                 c.token);
        EXPECT_EQ(reply.http, 200);
        // An unknown token and a replaced one get different statuses, so a client can tell a bad
        // sign-in from an account that is now in use elsewhere.
        EXPECT_EQ(reply.Status(), c.status);
        EXPECT_EQ(reply.Code(), "h5.error");
    }
    EXPECT_EQ(StoredRounds(), 0);
    EXPECT_EQ(LobbyCredit(), start);
}

TEST_F(SlotServerTest, AMalformedBodyGetsAClearErrorAndChangesNothing) {
    const int64_t start = LobbyCredit();
    // Two hundred brackets that are never closed: deep nesting must end in the same plain error as
    // other unreadable bodies.
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "[";
    const struct {
        const char* name;
        std::string body;
        const char* message;
    } cases[] = {
        {"no JSON", "{\"code\": \"slot.spin\", ", "no request envelope"},
        {"no object", "[1, 2]", "no request envelope"},
        {"a code that is no text", R"({"code": 5, "entity": ""})", "no request envelope"},
        {"nesting too deep", deep, "no request envelope"},
        {"an entity that is no JSON", R"({"code": "slot.spin", "entity": "{\"machineType\": "})",
         "entity is no JSON object"},
        {"an unknown code", R"({"code": "slot.jackpot", "entity": ""})", "unknown request code slot.jackpot"},
        {"a spin without its serial",
         Json{{"code", "slot.spin"}, {"entity", Json{{"machineType", kMachine}}.dump()}}.dump(), "needs a requestSN"},
        {"a bet that is no number",
         Json{{"code", "slot.spin"},
              {"entity",
               Json{{"machineType", kMachine}, {"requestSN", "5"}, {"spinRequest", {{"betLine", 25}, {"lineBet", "x"}}}}
                   .dump()}}
             .dump(),
         "lineBet is not a 32-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The token is a good one, so a refusal here can only come from the body.
        const Reply reply = PostRaw(c.body, token_);
        EXPECT_EQ(reply.http, 400);
        EXPECT_EQ(reply.Status(), LobbyStatus::BadRequest);
        EXPECT_EQ(reply.Code(), "h5.error");
        EXPECT_NE(reply.envelope["retstatus"]["statusMsg"].get<std::string>().find(c.message), std::string::npos)
            << reply.envelope.dump();
    }
    EXPECT_EQ(StoredRounds(), 0);
    EXPECT_EQ(LobbyCredit(), start);
    EXPECT_EQ(Spin("6").Status(), LobbyStatus::Success);  // the server goes on
}

TEST_F(SlotServerTest, ASpinOutsideTheTitlesBetsIsRefused) {
    const int64_t start = LobbyCredit();
    // Building this array sends the requests, so the credit has to be read before it. The line bet
    // of 3 falls between two bets the title has, 2 and 5. A gamble is refused because this player
    // has no round yet whose win could be staked.
    const Refusal cases[] = {
        {"a bet of no level", Spin("1", 3), "none of sample25's bet levels"},
        {"other lines", Spin("2", 1, "baseGame", 20), "plays 25 lines"},
        {"an unknown title",
         Send("slot.spin",
              {{"machineType", "nosuch"}, {"requestSN", "3"}, {"spinRequest", {{"betLine", 25}, {"lineBet", 1}}}}),
         "no slot game nosuch"},
        {"a pick with no lucky draw waiting", Spin("4", 1, "freeGame_01"), "waits for a pick"},
        {"a gamble with no win", Send("h5.gamble", nullptr), "no win to gamble"},
    };
    ExpectRefused(cases);
    EXPECT_EQ(StoredRounds(), 0);
    EXPECT_EQ(LobbyCredit(), start);
}

// The server opens titles and bets by the player's level as the lobby does (the game book's
// unlock levels, the level book's highest slot bet): a client asking past them is refused with the
// lobby's refusal, its credit untouched and no round stored.
TEST_F(SlotServerTest, ATitleOrABetThePlayersLevelDoesNotOpenIsRefused) {
    // Undoes the level that SetUp gave the player, under which none of the level refusals below
    // would occur.
    SetLevel(1);
    const auto initOf = [&](const std::string& machine) {
        return Send("slot.init", {{"machineType", machine}, {"recoverySeqNoList", {""}}});
    };
    // Five lines at 100 and denomination 5 stake 5 x 100 x 5 = 2500, far over what level 1 opens.
    Json issueBet = SpinEntity("4", 100, "baseGame", 5, "200001");  // Quibbert opens at level 1
    issueBet["spinRequest"]["denom"] = 5;
    // A denomination multiplies the bet: the least bet at 2 or 5 is above level 1's highest total
    // bet, the least at the title's own denomination (25).
    const auto atDenom = [](const std::string& serial, int32_t bet, int32_t denom) {
        Json entity = SpinEntity(serial, bet);
        entity["spinRequest"]["denom"] = denom;
        return entity;
    };
    const int64_t start = LobbyCredit();
    const Refusal refused[] = {
        // Norvessa Water opens at level 15.
        {"a locked title's init", initOf("200044"), "200044 unlocks at level 15"},
        {"a locked title's spin", Spin("1", 1, "baseGame", kLines, "200044"), "200044 unlocks at level 15"},
        // Level 1's highest slot bet id is 1: the least bet alone.
        {"the second bet at level 1", Spin("2", 2), "above the highest bet of level 1"},
        {"the highest bet at level 1", Spin("3", 100), "above the highest bet of level 1"},
        {"lineBet 100 x 5 lines x denom 5 at level 1", Send("slot.spin", issueBet), "above the highest bet of level 1"},
        {"the least bet at denomination 5 at level 1", Send("slot.spin", atDenom("8", 1, 5)),
         "a total bet of 125 at a denomination of 5 is above the highest of level 1 on sample25 (25)"},
        {"the least bet at denomination 2 at level 1", Send("slot.spin", atDenom("9", 1, 2)),
         "above the highest of level 1"},
    };
    ExpectRefused(refused);
    EXPECT_EQ(StoredRounds(), 0);
    EXPECT_EQ(LobbyCredit(), start);
    // The refusals above must not have used anything up: the player can still spin at once at a
    // total of 25.
    EXPECT_EQ(Spin("5").Status(), LobbyStatus::Success) << "the least bet is open at level 1";

    // At level 8 the highest bet is the third, 5: a total of 125, which the least bet at
    // denomination 5 stays within and the second does not.
    SetLevel(8);
    // Here 25 x 1 x 5 = 125 equals the limit and passes, so the limit itself is allowed. The next
    // request stakes 25 x 2 x 5 = 250 and is refused. Line bet 5 at denomination 1 reaches the
    // same 125 by the other way.
    EXPECT_EQ(Send("slot.spin", atDenom("10", 1, 5)).Status(), LobbyStatus::Success);
    EXPECT_EQ(Send("slot.spin", atDenom("11", 2, 5)).Status(), LobbyStatus::RequestRefused);
    EXPECT_EQ(Spin("12", 5).Status(), LobbyStatus::Success);

    // At level 15 the title opens, and bets up to its highest slot bet id, 4 (a line bet of 10).
    SetLevel(15);
    EXPECT_EQ(initOf("200044").Status(), LobbyStatus::Success);
    // A line bet of 10 is the last one level 15 opens on this title, and 20 on the next line is
    // already refused although the title itself is unlocked.
    EXPECT_EQ(Spin("6", 10, "baseGame", kLines, "200044").Status(), LobbyStatus::Success);
    EXPECT_EQ(Spin("7", 20, "baseGame", kLines, "200044").Status(), LobbyStatus::RequestRefused);
    // The four rounds are serials 5, 10, 12 and 6. The refused requests left none.
    EXPECT_EQ(StoredRounds(), 4);
}

TEST_F(SlotServerTest, ALuckyDrawWaitsForItsPickThroughAnInitAndPlaysTheChosenFreeGame) {
    int serial = 1;
    // The search ends on a trigger and leaves `serial` unused, so the pick below can take it as
    // its own request number.
    const Reply trigger = SpinUntil(serial, [](const Reply& r) { return Hit(r) == "waitingForClient"; });
    ASSERT_EQ(trigger.Status(), LobbyStatus::Success);
    const Json& feature = trigger.entity["spinResult"]["baseGameResult"]["specialFeatureResult"][0];
    EXPECT_EQ(feature["specialOperations"], (Json{"freeGame_01", "freeGame_02", "freeGame_03"}));
    EXPECT_TRUE(trigger.entity["spinResult"]["freeGameResult"].is_null());
    const std::string triggerSeq = trigger.entity["gameSeq"];

    // The round is open: a gamble waits for the pick; init reports the round.
    EXPECT_EQ(Send("h5.gamble", nullptr).Status(), LobbyStatus::RequestRefused);
    const Reply interrupted = Init();
    ASSERT_EQ(interrupted.entity["recoveryDatas"].size(), 1u);
    const Json& recovered = interrupted.entity["recoveryDatas"][0];
    EXPECT_EQ(Keys(recovered), (std::vector<std::string>{"betLevel", "totalBet", "balanceBefore", "balanceAfter",
                                                         "spinResponse", "spinResultInfo"}));
    // The recovered round must hold the same reply the client got the first time, so that a client
    // which lost its connection can show the draw again and ask for the pick.
    EXPECT_EQ(recovered["spinResponse"], trigger.entity);
    EXPECT_EQ(Json::parse(recovered["spinResultInfo"].get<std::string>()), trigger.entity["spinResult"]);
    EXPECT_EQ(recovered["totalBet"], 25);
    EXPECT_EQ(recovered["balanceAfter"], trigger.entity["credit"]);

    // A choice that was not offered is refused without closing the draw or using up the serial,
    // which is why the valid pick below can send the same number.
    EXPECT_EQ(Spin(std::to_string(serial), 1, "freeGame_09").Status(), LobbyStatus::RequestRefused);
    const int64_t before = LobbyCredit();
    const Reply pick = Spin(std::to_string(serial), 1, "freeGame_02");
    ASSERT_EQ(pick.Status(), LobbyStatus::Success) << pick.envelope.dump();
    const Json& free = pick.entity["spinResult"]["freeGameResult"];
    ASSERT_GE(free["totalRound"].get<int>(), 8);  // the second choice: eight rounds at least
    EXPECT_EQ(free["freeGameOneRoundResult"].size(), free["totalRound"].get<size_t>());
    // The remainder by 5 tells which choice a round was dealt for, counted from 0: freeGame_02
    // gives 1, and the first choice gives 0 in the test of a draw left waiting.
    for (const Json& round : free["freeGameOneRoundResult"]) EXPECT_EQ(round["usedTableIndex"].get<int>() % 5, 1);
    // The last round's running total has to arrive at the free game's whole win, so no round's win
    // is lost or counted twice on the way.
    EXPECT_EQ(free["freeGameOneRoundResult"].back()["displayLogicInfo"]["afterAccumulateWinWithoutBaseGameWin"],
              free["freeGameTotalWin"]);
    EXPECT_EQ(pick.entity["spinResult"]["baseGameResult"], trigger.entity["spinResult"]["baseGameResult"]);
    const int64_t freeWin = free["freeGameTotalWin"];
    EXPECT_EQ(pick.entity["beforeCredit"], before);
    // The base win was paid with the trigger, so the pick adds the free game's win alone. The
    // total checked next joins both: a base win of 10 and a free win of 200 give 210, of which the
    // pick moves 200.
    EXPECT_EQ(LobbyCredit(), before + freeWin);  // a pick stakes nothing
    EXPECT_EQ(pick.entity["allRoundBaseAndFreeGameTotalWin"],
              trigger.entity["spinResult"]["baseGameResult"]["baseGameTotalWin"].get<int64_t>() + freeWin);
    // The same serial that was refused with a wrong choice has now been answered with success, so
    // from here on it counts as a resend.
    EXPECT_EQ(Spin(std::to_string(serial), 1, "freeGame_02").entity, pick.entity);  // a resend
    EXPECT_EQ(LobbyCredit(), before + freeWin);

    // Nothing is open now; a replay asks for the round by its number.
    EXPECT_EQ(Init().entity["recoveryDatas"], Json::array());
    // A finished round comes back only when its number is asked for. A number the player has no
    // round for is refused and not answered with an empty list.
    const Reply replay = Init({triggerSeq});
    ASSERT_EQ(replay.entity["recoveryDatas"].size(), 1u);
    EXPECT_EQ(replay.entity["recoveryDatas"][0]["spinResponse"]["gameSeq"], triggerSeq);
    EXPECT_EQ(Init({"999999"}).Status(), LobbyStatus::RequestRefused);
}

TEST_F(SlotServerTest, IlvantasFreeRoundsNameTheirLockedReelsAndALockHoldsToTheEnd) {
    int serial = 1;
    Reply trigger;
    // Spins until a reply carries a free game. Moving that reply into `trigger` makes its entity
    // an object, which ends the loop, and the bound keeps it from running on if no free game
    // comes.
    for (; serial < 2000 && !trigger.entity.is_object(); ++serial) {
        Reply reply = Spin(std::to_string(serial), 1, "baseGame", kLines, "200004");
        ASSERT_EQ(reply.Status(), LobbyStatus::Success) << reply.envelope.dump();
        if (!reply.entity["spinResult"]["freeGameResult"].is_null()) trigger = std::move(reply);
    }
    ASSERT_TRUE(trigger.entity.is_object()) << "no free game in 2000 spins";
    EXPECT_EQ(Hit(trigger), "freeGame_01") << "a plain trigger plays its free game in the same reply";
    EXPECT_TRUE(trigger.entity["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"].is_null());
    // The test's own record of the reels locked so far, 1 for locked, carried from round to round
    // and compared with what the server reports.
    std::vector<int32_t> locked(5, 0);
    for (const Json& round : trigger.entity["spinResult"]["freeGameResult"]["freeGameOneRoundResult"]) {
        const Json& extend = round["extendInfoForFreeGameResult"];
        ASSERT_TRUE(extend.is_object()) << round.dump();
        EXPECT_EQ(extend["extendPlayerWin"], round["playerWin"]);
        // This field is the state at the start of the round, so it has to be compared before the
        // loop below adds the locks of this round.
        EXPECT_EQ(extend["specialFeatureInitLockColumn"].get<std::vector<int32_t>>(), locked);
        const auto lockColumn = extend["lockColumn"].get<std::vector<int32_t>>();
        ASSERT_EQ(lockColumn.size(), 5u);
        for (size_t reel = 0; reel < 5; ++reel) {
            // In lockColumn 0 is an open reel, 1 one that locks in this round and 2 one locked
            // earlier. A reel that locks in the first round shows 1 there and 2 in the rounds
            // after it.
            EXPECT_EQ(lockColumn[reel] == 2, locked[reel] == 1)
                << "reel " << reel << ": a reel locked earlier stays locked";
            // A fresh lock needs a cause, so the reel must show the wild, symbol 0, in that round.
            // Reels locked earlier are not checked for it.
            if (lockColumn[reel] == 1) {
                const Json& cells = round["screenSymbol"][reel];
                EXPECT_NE(std::find(cells.begin(), cells.end(), Json(0)), cells.end())
                    << "reel " << reel << " locks on its wild";
            }
            // Updated after the checks of this reel, as they compare with the rounds before.
            // Entries are set and never cleared, which is what holds a lock to the end.
            if (lockColumn[reel] != 0) locked[reel] = 1;
        }
    }
}

TEST_F(SlotServerTest, AGameWithASeedOfItsOwnDealsTheSameRoundsWhateverOtherGamesDrewBefore) {
    // Ilvanta with a stream of its own, on a fresh server and store, with or without sample
    // spins from the shared stream first.
    const auto ilvantaScreens = [this](int sampleSpinsFirst) {
        // Ends the fixture's server before another takes its place. The port and token are set
        // again below since the old token belongs to the old store. dbFile_ still names the first
        // file, so StoredRounds() would not count rounds played here.
        server_.reset();
        DevServer::Options options{engine::BuildPaths::Content(),
                                   engine::BuildPaths::Bundles(),
                                   0,
                                   engine::testing::FreshFolder("devserver-own-seed") / "players.sqlite",
                                   {}};
        options.slotSeed = 7;
        // Only this title gets a stream of its own. The sample title still draws from the shared
        // one seeded with slotSeed.
        options.gameSlotSeeds = {{"200004", 3}};
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        token_ = SignIn("device-own-seed");
        SetLevel(devservertest::SlotPlayer::kEveryTitleLevel);
        int serial = 1;
        // These move the shared stream on by some draws. If the other title drew from it too, its
        // three screens would come out shifted.
        for (int i = 0; i < sampleSpinsFirst; ++i)
            EXPECT_EQ(Spin(std::to_string(serial++)).Status(), LobbyStatus::Success);
        std::vector<Json> screens;
        for (int i = 0; i < 3; ++i)
            screens.push_back(Spin(std::to_string(serial++), 1, "baseGame", kLines, "200004")
                                  .entity["spinResult"]["baseGameResult"]["screenSymbol"]);
        return screens;
    };
    const std::vector<Json> alone = ilvantaScreens(0);
    ASSERT_EQ(alone.size(), 3u);
    // Failed spins would give null screens in both runs, and those would compare equal, so one
    // real screen is asked for before the runs are compared.
    EXPECT_FALSE(alone[0].is_null());
    EXPECT_EQ(ilvantaScreens(5), alone);
}

// Ilvanta's base spins drop the lobby's treasures now and then, a collection chip or an item, from
// a stream of their own: its seeded rounds are the ones its stream deals without drops, and a
// title without drops sends none.
TEST_F(SlotServerTest, TreasureDropsComeFromTheirOwnStreamAndLeaveTheSeededRoundsAsTheyWere) {
    server_.reset();
    DevServer::Options options{engine::BuildPaths::Content(),
                               engine::BuildPaths::Bundles(),
                               0,
                               engine::testing::FreshFolder("devserver-drops") / "players.sqlite",
                               {}};
    options.slotSeed = 7;
    options.gameSlotSeeds = {{"200004", 3}};
    server_ = std::make_unique<DevServer>(options);
    port_ = server_->Start();
    token_ = SignIn("device-drops");
    SetLevel(devservertest::SlotPlayer::kEveryTitleLevel);
    // A second copy of the game, loaded from the title's settings file and run beside the server,
    // gives the screens to expect when nothing but spins draws from the stream.
    const slotmath::SlotGame ilvanta(
        slotmath::SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200004.json"));
    // The seed must be the one given in gameSlotSeeds above, or the two sequences have nothing in
    // common from the first spin.
    slotmath::SpinRandom own(uint64_t{3});
    int chips = 0, items = 0, serial = 1;
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const Reply reply = Spin(std::to_string(serial++), 1, "baseGame", kLines, "200004");
        ASSERT_EQ(reply.Status(), LobbyStatus::Success);
        slotmath::SpinOutcome outcome;
        // Runs once for each spin sent and ahead of the `continue` below, which keeps both streams
        // in step. A drop that drew from the server's spin stream would make the screens differ in
        // the spins after it.
        ilvanta.Spin(own, {1, 1}, outcome);
        EXPECT_EQ(reply.entity["spinResult"]["baseGameResult"]["screenSymbol"],
                  slotmath::wire::BaseGameResult(ilvanta, outcome)["screenSymbol"]);
        const Json& drop = reply.entity["treasureDropData"];
        if (drop.is_null()) continue;
        if (!drop["collections"].empty()) {
            // A drop is counted as a chip or as an item, never as both, so the two counts add up
            // to the number of drops.
            ++chips;
            EXPECT_EQ(drop["collections"][0]["name"], "Blue butterfly");
        } else {
            ++items;
            EXPECT_EQ(drop["items"][0]["itemName"], "Double win card");
        }
    }
    EXPECT_GT(chips, 0);
    EXPECT_GT(items, 0);
    // Of 30 spins about ten should drop something. The bound of 20 leaves room for chance and
    // still catches a drop on nearly every spin.
    EXPECT_LT(chips + items, 20);  // one spin in three, about
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Spin(std::to_string(serial++)).entity["treasureDropData"].is_null());
}

TEST_F(SlotServerTest, ALuckyDrawLeftWaitingIsPlayedWithItsFirstChoiceBeforeTheNextSpin) {
    int serial = 1;
    const Reply trigger = SpinUntil(serial, [](const Reply& r) { return Hit(r) == "waitingForClient"; });
    ASSERT_EQ(trigger.Status(), LobbyStatus::Success);
    // Read after the trigger was stored, so the two rounds added by the next request are the pick
    // made for the player and the spin itself.
    const int64_t rounds = StoredRounds();
    const Reply next = Spin(std::to_string(serial++));
    ASSERT_EQ(next.Status(), LobbyStatus::Success) << next.envelope.dump();
    EXPECT_EQ(StoredRounds(), rounds + 2);
    // Sequence numbers run in order: the pick played for the player comes between the two spins.
    const std::string pickSeq = std::to_string(std::stoll(trigger.entity["gameSeq"].get<std::string>()) + 1);
    const Reply replay = Init({pickSeq});
    ASSERT_EQ(replay.entity["recoveryDatas"].size(), 1u);
    const Json& pick = replay.entity["recoveryDatas"][0]["spinResponse"];
    const Json& free = pick["spinResult"]["freeGameResult"];
    EXPECT_EQ(free["freeGameOneRoundResult"][0]["usedTableIndex"].get<int>() % 5, 0);
    // The credit has to run on without a gap: the trigger's closing credit opens the pick, and
    // that credit plus the free win opens the next spin.
    EXPECT_EQ(pick["beforeCredit"], trigger.entity["credit"]);
    EXPECT_EQ(next.entity["beforeCredit"],
              trigger.entity["credit"].get<int64_t>() + free["freeGameTotalWin"].get<int64_t>());
    EXPECT_EQ(LobbyCredit(), next.entity["credit"].get<int64_t>());
    EXPECT_EQ(Init().entity["recoveryDatas"], Json::array());
}

TEST_F(SlotServerTest, AGambleStakesTheWinWithinItsLimits) {
    int serial = 1;
    int series = 0, playerWins = 0, ties = 0, bankWins = 0, capped = 0;
    while (series < 40) {
        Reply won = SpinUntil(
            serial, [](const Reply& r) { return r.entity["spinResult"]["playerTotalWin"].get<int64_t>() > 0; });
        ASSERT_EQ(won.Status(), LobbyStatus::Success);
        // A lucky draw is picked first; its free game's win is the one at stake.
        if (Hit(won) == "waitingForClient") won = Spin(std::to_string(serial++), 1, "freeGame_01");
        ASSERT_EQ(won.Status(), LobbyStatus::Success);
        if (won.entity["spinResult"]["playerTotalWin"].get<int64_t>() == 0) continue;
        ++series;
        int64_t stake = won.entity["spinResult"]["playerTotalWin"];
        for (int count = 1;; ++count) {
            const int64_t before = LobbyCredit();
            const Reply gamble = Send("h5.gamble", nullptr);
            // Five gambles are allowed in a series: a stake of 50 won each time goes to 100, 200,
            // 400, 800 and 1600, and the sixth is refused. A stake of 500,000 is refused at once,
            // since doubling it would reach 1,000,000.
            if (count > 5 || stake * 2 >= 1000000) {  // the title's most gambles and its limit
                EXPECT_EQ(gamble.Status(), LobbyStatus::RequestRefused);
                ++capped;
                break;
            }
            ASSERT_EQ(gamble.Status(), LobbyStatus::Success) << gamble.envelope.dump();
            EXPECT_EQ(gamble.Code(), "h5.gambleResponse");
            EXPECT_EQ(Keys(gamble.entity),
                      (std::vector<std::string>{"doublePlayResult", "playerWin", "playInfo", "spinCount"}));
            EXPECT_EQ(gamble.entity["spinCount"], count);
            EXPECT_EQ(gamble.entity["playInfo"].size(), 5u);
            // The first card is the banker's and the second the player's. Only the remainder by 13
            // counts in the comparison, so cards 4 and 17 tie.
            const int banker = gamble.entity["playInfo"][0].get<int>() % 13,
                      player = gamble.entity["playInfo"][1].get<int>() % 13;
            const std::string result = gamble.entity["doublePlayResult"];
            const int64_t playerWin = gamble.entity["playerWin"];
            if (result == "playerWin") {
                EXPECT_GT(player, banker);
                EXPECT_EQ(playerWin, 2 * stake);
                ++playerWins;
            } else if (result == "tie") {
                EXPECT_EQ(player, banker);
                // A tie returns the stake, so the series goes on with the same amount, yet it
                // still uses up one of the five gambles.
                EXPECT_EQ(playerWin, stake);
                ++ties;
            } else {
                EXPECT_EQ(result, "bankWin");
                EXPECT_LT(player, banker);
                EXPECT_EQ(playerWin, 0);
                ++bankWins;
            }
            // The win named in the reply includes the stake. With 50 at stake the credit rises by
            // 50 on a win, stays the same on a tie and falls by 50 on a loss.
            EXPECT_EQ(LobbyCredit(), before - stake + playerWin);
            if (playerWin == 0) {
                EXPECT_EQ(Send("h5.gamble", nullptr).Status(), LobbyStatus::RequestRefused);  // the series ended
                break;
            }
            stake = playerWin;
        }
    }
    // Without these the test could pass on a run that never met one of the outcomes, and its
    // branch above would have checked nothing.
    EXPECT_GT(playerWins, 0);
    EXPECT_GT(ties, 0);
    EXPECT_GT(bankWins, 0);
    EXPECT_GT(capped, 0);
}

TEST_F(SlotServerTest, TheRequestLogNamesPathAndStatusButNoTokenOrBody) {
    ASSERT_EQ(Spin("77").Status(), LobbyStatus::Success);
    // This entity is cut off on purpose, so the request fails while it is being read. An error
    // message that quoted the bad text would bring the password into the log.
    PostRaw(R"({"code": "slot.spin", "entity": "{\"password\": \"hunter2\", "})", token_);
    Send("slot.init", {{"machineType", kMachine}}, "secret-token-text");
    const std::vector<std::string> log = Log();
    // The loop below passes on an empty log, so there has to be something to look through.
    ASSERT_FALSE(log.empty());
    bool sawSpin = false;
    for (const std::string& line : log) {
        EXPECT_EQ(line.find(token_), std::string::npos) << line;
        EXPECT_EQ(line.find(password_), std::string::npos) << line;
        for (const char* secret : {"secret-token-text", "hunter2", "requestSN", "sample25", "entity"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        // The whole line is compared: method, path, HTTP status and lobby status, with nothing
        // after them.
        sawSpin |= line == "POST /game/ServerService/postMessage 200 1000";
    }
    EXPECT_TRUE(sawSpin);
}

TEST_F(SlotServerTest, AHoldAndSpinFeatureIsPlayedInsideItsSpinAndItsWinMovesTheCreditWithTheRound) {
    // Every spin of the feature's sample title carries the record; a trigger carries its rounds.
    int serial = 1;
    Reply trigger;
    int64_t credit = LobbyCredit();
    for (; serial < 4000 && !trigger.entity.is_object(); ++serial) {
        Reply reply = Spin(std::to_string(serial), 1, "baseGame", kLines, "samplelink");
        ASSERT_EQ(reply.Status(), LobbyStatus::Success) << reply.envelope.dump();
        const Json& record = reply.entity["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"];
        ASSERT_TRUE(record.is_object());
        // Checked on every spin up to the trigger, each reply's opening credit against the one
        // before it, so a feature's win paid at the wrong moment shows up as a break.
        EXPECT_EQ(reply.entity["beforeCredit"], credit);
        credit = reply.entity["credit"].get<int64_t>();
        // A spin without the feature carries the record too, with no respin rounds in it, so the
        // count and not the presence of the record marks a trigger.
        if (record["totalRespinRound"].get<int32_t>() > 0) trigger = std::move(reply);
    }
    ASSERT_TRUE(trigger.entity.is_object()) << "no feature in 4000 spins";
    EXPECT_EQ(Hit(trigger), "reSpin_01");
    const Json& result = trigger.entity["spinResult"];
    const Json& record = result["baseGameResult"]["extendInfoForbaseGameResult"];
    const int64_t featureWin = record["extendPlayerWin"];
    EXPECT_GT(featureWin, 0);
    // The player's total joins the line wins and the feature's win, and the credit moves by that
    // total in the same reply. No second request collects the feature.
    EXPECT_EQ(result["playerTotalWin"].get<int64_t>(),
              result["baseGameResult"]["lineGameResult"]["playerWin"].get<int64_t>() + featureWin);
    EXPECT_EQ(trigger.entity["credit"],
              trigger.entity["beforeCredit"].get<int64_t>() - 25 + result["playerTotalWin"].get<int64_t>());
    EXPECT_EQ(LobbyCredit(), credit) << "the credit the store keeps is the last reply's";
    // The loop raises `serial` once more before it stops, so a trigger at serial 120 leaves it at
    // 121 with 120 rounds stored.
    EXPECT_EQ(StoredRounds(), serial - 1) << "one record per spin, feature included";
    const Json init = Send("slot.init", {{"machineType", "samplelink"}}).entity;
    const Json& setting = init["executeSetting"]["baseGameSetting"]["baseGameExtendSetting"];
    EXPECT_EQ(setting["wheelData"].size(), 36u);
    EXPECT_FALSE(setting["respinWheelMultipleOfC2C3"].empty());
}

}  // namespace

TEST_F(SlotServerTest, PlayObserversHearEachPlayedSpinOnceWithItsStakeAndWin) {
    // Heard on the server's thread: the lock orders it before the reads here.
    std::mutex playsMutex;
    std::vector<devserver::LobbyService::Play> heard;
    // The observer refers to locals of this test while the server lives on in the fixture, so no
    // spin may still be running when the test returns.
    server_->Lobby().AddPlayObserver([&](devserver::PlayerStore&, const devserver::LobbyService::Play& play) {
        std::lock_guard lock(playsMutex);
        heard.push_back(play);
    });
    const auto Plays = [&] {
        std::lock_guard lock(playsMutex);
        return heard;
    };
    const Reply spin = Spin("3001", 2);
    ASSERT_EQ(spin.Status(), LobbyStatus::Success);
    // The answer comes from the record, so the observers must not hear it. Otherwise a resend
    // would feed quests and other progress a second time.
    EXPECT_EQ(Spin("3001", 2).entity, spin.entity);  // a resend
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].game, kMachine);
    EXPECT_EQ(plays[0].bet, 50);
    EXPECT_EQ(plays[0].win, spin.entity["spinResult"]["playerTotalWin"].get<int64_t>());
}

TEST_F(SlotServerTest, ARoundAndItsObserversProgressLandTogetherOrNotAtAll) {
    // Heard on the server's thread: the lock orders it before the reads here.
    std::mutex failMutex;
    // Read in the observer on the server's thread and changed here, so both touch it under
    // failMutex.
    bool fail = true;
    int heard = 0;
    server_->Lobby().AddPlayObserver([&](devserver::PlayerStore&, const devserver::LobbyService::Play&) {
        std::lock_guard lock(failMutex);
        // Thrown ahead of the count, so `heard` grows only for a spin whose observer ran to its
        // end.
        if (fail) throw std::runtime_error("an observer failed");
        ++heard;
    });
    const auto piggyCoin = [&] {
        return Lobby("Piggybank/GetStatus", Json::object(), token_)["piggyBankState"]["silverPigCoin"].get<int64_t>();
    };
    const int64_t credit = LobbyCredit();
    const int64_t coin = piggyCoin();
    const int64_t rounds = StoredRounds();

    // A failure after the round is stored takes the round, its credit and every feature's progress back.
    EXPECT_NE(Spin("4001", 2).Status(), LobbyStatus::Success);
    EXPECT_EQ(StoredRounds(), rounds);
    EXPECT_EQ(LobbyCredit(), credit);
    // The piggy bank is fed from the same play, so its coin shows whether another feature's
    // progress was undone together with the round and the credit.
    EXPECT_EQ(piggyCoin(), coin);

    // The resend is played, not answered as applied, and its progress lands with it.
    {
        // The inner block gives the lock back before the next spin is sent. Holding it there would
        // block the observer, while this thread waits for the reply that the observer holds up.
        std::lock_guard lock(failMutex);
        fail = false;
    }
    // The serial is the one that failed. Its round was undone, so there is no record to answer
    // from and the spin is played in full.
    ASSERT_EQ(Spin("4001", 2).Status(), LobbyStatus::Success);
    EXPECT_EQ(StoredRounds(), rounds + 1);
    EXPECT_GT(piggyCoin(), coin);
    std::lock_guard lock(failMutex);
    EXPECT_EQ(heard, 1);
}

// Players spinning at once are answered only once their rounds are synced: every round
// acknowledged is in the file when the store is opened again after the server stops.
TEST_F(SlotServerTest, EveryRoundAcknowledgedToPlayersSpinningAtOnceIsInTheReopenedFile) {
    constexpr int kSpins = 6;
    const std::vector<Player> players = SignInPlayers(16);
    // One list for each player, made before the threads start, so no two threads ever touch the
    // same list.
    std::vector<std::vector<Reply>> replies(players.size());
    std::vector<std::thread> spinners;
    for (size_t p = 0; p < players.size(); ++p)
        spinners.emplace_back([&, p] {
            for (int i = 0; i < kSpins; ++i)
                replies[p].push_back(Send("slot.spin", SpinEntity("g" + std::to_string(i)), players[p].token));
        });
    for (std::thread& spinner : spinners) spinner.join();
    // Stopped first so that the check below reads what reached the file and not what the running
    // server still holds.
    server_->Stop();

    devserver::PlayerStore store(dbFile_);
    for (size_t p = 0; p < players.size(); ++p) {
        ASSERT_EQ(replies[p].size(), static_cast<size_t>(kSpins));
        for (const Reply& reply : replies[p]) {
            ASSERT_EQ(reply.Status(), LobbyStatus::Success) << reply.envelope.dump();
            // The players all used the serials g0 to g5, so a round is looked up by its owner's
            // login id together with its sequence number.
            const auto round = store.SlotRoundBySeq(players[p].ssid, reply.entity["gameSeq"].get<std::string>());
            ASSERT_TRUE(round) << "player " << p << " was answered for a round the file lacks";
            EXPECT_EQ(round->afterCredit, reply.entity["credit"].get<int64_t>());
        }
        // A player's spins went out one after another from one thread, so the last reply in the
        // list holds the newest credit.
        EXPECT_EQ(store.FindBySsid(players[p].ssid)->credit, replies[p].back().entity["credit"].get<int64_t>());
    }
}

// A spin that fails inside a group of spins committed together fails alone: the others of its
// group are answered and stored, and nothing of it is.
TEST_F(SlotServerTest, ASpinFailingInsideACommitGroupFailsOnlyItsOwnRequest) {
    const std::vector<Player> players = SignInPlayers(8);
    const Player& gate = players[0];  // holds its group until the others wait behind it
    const Player& unlucky = players[3];
    // Set on the server's thread and polled on this one, hence atomic.
    std::atomic<bool> gateHeld = false;
    devserver::LobbyService& lobby = server_->Lobby();
    lobby.AddPlayObserver([&](devserver::PlayerStore&, const devserver::LobbyService::Play& play) {
        // Tested ahead of the gate's own check, so this player's spin throws at once and never
        // waits.
        if (play.ssid == unlucky.ssid) throw std::runtime_error("an observer failed");
        if (play.ssid != gate.ssid) return;
        // Set before the wait starts, because the test sends the other spins only after it sees
        // this flag. Setting it after the wait would leave both sides waiting for each other until
        // the time bound.
        gateHeld = true;
        // The bound ends the wait if the expected number of spins never gathers, so the test goes
        // on to its checks instead of hanging.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (lobby.WaitingToCommit() < players.size() && std::chrono::steady_clock::now() < bound)
            std::this_thread::yield();
    });
    std::vector<Reply> replies(players.size());
    std::vector<std::thread> spinners;
    // The gate's spin goes out alone, so that it is already being committed when the others arrive
    // and they have to queue up behind it.
    spinners.emplace_back([&] { replies[0] = Send("slot.spin", SpinEntity("1"), gate.token); });
    while (!gateHeld) std::this_thread::yield();
    for (size_t p = 1; p < players.size(); ++p)
        spinners.emplace_back([&, p] { replies[p] = Send("slot.spin", SpinEntity("1"), players[p].token); });
    for (std::thread& spinner : spinners) spinner.join();
    EXPECT_EQ(lobby.WaitingToCommit(), 0u);
    // The accounts are new and start alike, so the gate's opening credit also serves as the one
    // the failed player must still have. That player's own reply is an error and names no credit.
    const int64_t startCredit = replies[0].entity["beforeCredit"].get<int64_t>();
    server_->Stop();

    devserver::PlayerStore store(dbFile_);
    for (size_t p = 0; p < players.size(); ++p) {
        const auto last = store.LastSlotRound(players[p].ssid, kMachine);
        // Index 3 is the player called `unlucky` above, and the two have to be changed together.
        if (p == 3) {
            EXPECT_EQ(replies[p].http, 500) << replies[p].envelope.dump();
            // This was the player's first spin, so any round found here could only come from the
            // request that failed.
            EXPECT_FALSE(last) << "the failed spin left its round";
            EXPECT_EQ(store.FindBySsid(players[p].ssid)->credit, startCredit);
            continue;
        }
        ASSERT_EQ(replies[p].Status(), LobbyStatus::Success) << "player " << p << ": " << replies[p].envelope.dump();
        ASSERT_TRUE(last) << "player " << p;
        EXPECT_EQ(last->gameSeq, replies[p].entity["gameSeq"].get<std::string>());
        // The others were committed together with the failing spin, so their credit in the file
        // shows that its undoing did not take theirs along.
        EXPECT_EQ(store.FindBySsid(players[p].ssid)->credit, replies[p].entity["credit"].get<int64_t>());
    }
}
