/*
 * Plays the daily bonus, the daily bingo, the timed bonuses and the level reward through HTTP
 * requests to a development server started inside the test. The fixture creates an account, logs
 * it in and keeps the token that later requests carry. Time passes only when a test moves the
 * player's clock, so waiting periods and day changes are exact. Most claims are checked twice, by
 * the reply and by the player's money, and then repeated to show that nothing is paid again. Each
 * test walks through its states in order, so a step relies on the money, clock and claims left by
 * those before it.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include "engine/runtime/Crypto.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/LobbyStatus.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using devserver::DevServer;

// Midnight of a server day, in seconds since the epoch.
constexpr int64_t kMidnight = 20000LL * 86400;

// The daily and time rewards over real HTTP, on the devserver's pinned clock, against a player
// store in a fresh file.
class DailyTimeRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dbFile_ = engine::testing::FreshFolder("devserver-rewards") / "players.sqlite";
        // The server has to run before the account calls, and token_ is still empty then, so those
        // two calls go out without an Authorization header.
        StartServer();
        const Json created =
            Post("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", "device-r"}});
        ssid_ = created.value("ssid", int64_t{0});
        const Json login = Post("LoginService/Login", {{"platform", 1},
                                                       {"account", created["account"]},
                                                       {"password", created["password"]},
                                                       {"version", "1.1.10"}});
        token_ = login.value("jwt", "");
        // A refused login gives no jwt and so an empty token. Stopping here keeps the test body
        // from running without a session.
        ASSERT_FALSE(token_.empty());
    }

    // A server on the fixture's store whose wall clock stands at 80,000 s into a server day; the
    // players and their sessions are the store's.
    void StartServer() {
        // The old server must be gone before a new one opens the same store. On the first call
        // there is nothing to release.
        server_.reset();
        DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, dbFile_, {}};
        options.slotSeed = 7;
        options.developer = true;  // the clock hook
        server_ = std::make_unique<DevServer>(options);
        // The clock is pinned before the server starts, so no request can see the real time. It
        // leaves 86400 - 80000 = 6400 s until the day changes.
        server_->Lobby().PinClock(kMidnight + 80000);
        // The port is known only once the server has started, and a restart may give another, so
        // each request reads port_ afresh.
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
    }
    // Sends one call and returns the parsed reply. A failed connection gives a null value and a
    // body that is not JSON gives a discarded one, neither of which throws.
    Json Post(const std::string& method, const Json& body) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token_.empty()) headers.emplace("Authorization", token_);
        auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        if (!reply) return Json();
        return Json::parse(reply->body, nullptr, false);
    }
    // A reply that is no object reads as 0, and so does one without a statuscode. An object must
    // have a retstatus, since the reply is const and the member cannot be added on reading.
    static int32_t Status(const Json& reply) {
        return reply.is_object() ? reply["retstatus"].value("statuscode", 0) : 0;
    }
    // The player's money as the server reports it: the second item of the first entry in
    // userMoney.
    int64_t Credit() { return Post("LoginService/GetAccountInfo", Json::object())["userMoney"][0][1].get<int64_t>(); }
    // Moves the clock on by an amount, so calls add up. The token goes along because the clock
    // that moves is the player's, not the server's own.
    void Advance(int64_t seconds) {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Post("/_devserver/Clock", {{"Authorization", token_}},
                                       Json{{"advanceSeconds", seconds}}.dump(), "application/json");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);
    }
    // A receipt of the scripted store for the red ball (the shop book's system row 1) or the paid
    // lucky round (row 2), signed as the shop's purchase check expects.
    static Json Receipt(const std::string& order, bool redBall) {
        // The signature is the Base64 form of the SHA-1 over exactly these bytes. The text is
        // therefore dumped once, and the same string is both hashed and sent.
        const std::string receipt = Json{
            {"orderId", order},
            {"productId", redBall ? "com.pellarine.casino.dailybingo" : "com.pellarine.casino.timereward"},
            {"purchaseState", 0}}.dump();
        return {{"receipt", receipt},
                {"signature", engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)))},
                {"productIndex", redBall ? 1 : 2},
                {"productType", 3},
                {"price", redBall ? 2.99 : 1.99}};
    }
    Json Timely(const std::string& method, const Json& body = Json::object()) {
        return Post("RewardService/" + method, body);
    }
    // Writes the level straight into the store while the server is running, in place of playing up
    // to it. The next request has to find it there.
    void SetLevel(int32_t level) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbFile_.c_str(), &db), SQLITE_OK);
        // The server has the same file open, so a locked database is waited for up to five seconds
        // instead of failing at once.
        sqlite3_busy_timeout(db, 5000);
        const std::string sql =
            "UPDATE accounts SET lv = " + std::to_string(level) + " WHERE ssid = " + std::to_string(ssid_);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Kept by the fixture and not by the server, so that a restart can open the same players
    // again.
    std::filesystem::path dbFile_;
    std::unique_ptr<DevServer> server_;
    int port_ = 0;
    int64_t ssid_ = 0;
    // Empty until the login succeeds; Post leaves the Authorization header out while it is.
    std::string token_;
};

TEST_F(DailyTimeRewardsTest, TheDailyBonusMovesOnByTheServersDayAndPaysOncePerDay) {
    const int64_t start = Credit();
    Json check = Post("RewardService/CheckDailyReward", {{"account", "a"}});
    EXPECT_EQ(check["currentDay"], 1);
    EXPECT_FALSE(check["rewardStatus"].get<bool>());
    // The interval is the time left until the server's midnight, not a full day from the claim.
    EXPECT_EQ(check["rewardInterval"], 86400 - 80000);

    Json got = Post("RewardService/GetDailyReward", {{"account", "a"}, {"watchADS", false}});
    ASSERT_EQ(Status(got), LobbyStatus::Success) << got.dump();
    // The third number of a reward is the amount, as the rise in money below shows.
    EXPECT_EQ(got["rewards"], Json::parse("[[2, 0, 1000]]"));
    EXPECT_EQ(Credit(), start + 1000);
    // A second claim the same day is refused and credits nothing.
    EXPECT_EQ(Status(Post("RewardService/GetDailyReward", {{"account", "a"}})), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(), start + 1000);
    EXPECT_TRUE(Post("RewardService/CheckDailyReward", Json::object())["rewardStatus"].get<bool>());

    // Over the day boundary the next day of the cycle is on; an advert doubles its money.
    Advance(86400 - 80000);
    // The 6400 s bring the clock exactly to midnight, so this also checks that the new day begins
    // on that very second.
    check = Post("RewardService/CheckDailyReward", Json::object());
    EXPECT_EQ(check["currentDay"], 2);
    EXPECT_FALSE(check["rewardStatus"].get<bool>());
    // The second day is worth 2000 and the advert makes it 4000; with the first day's 1000 the
    // player is up 5000.
    got = Post("RewardService/GetDailyReward", {{"watchADS", true}});
    EXPECT_EQ(got["rewards"], Json::parse("[[2, 0, 4000]]"));
    EXPECT_EQ(Credit(), start + 5000);

    // Days 3 to 7 follow, then the cycle starts again at day 1.
    for (int day = 3; day <= 8; ++day) {
        Advance(86400);
        EXPECT_EQ(Post("RewardService/CheckDailyReward", Json::object())["currentDay"], day == 8 ? 1 : day);
        // The claim is part of the walk: a day left unclaimed would start the cycle again and
        // spoil the days that follow.
        ASSERT_EQ(Status(Post("RewardService/GetDailyReward", Json::object())), LobbyStatus::Success);
    }
    // A day missed starts the cycle again.
    Advance(2 * 86400);
    // The last claim was day 1 of the new cycle, so a cycle that ignored the missed day would now
    // show 2 or 3.
    EXPECT_EQ(Post("RewardService/CheckDailyReward", Json::object())["currentDay"], 1);
}

TEST_F(DailyTimeRewardsTest, TheDailyBingoDrawsAFreeBallAndSellsARedOne) {
    const int64_t start = Credit();
    // Asks for a state and returns the reply. The extra fields are taken by value and stay beside
    // dailyBingoState at the top level, which is how a receipt travels with the request.
    auto move = [&](int32_t state, Json extra = Json::object()) {
        extra["dailyBingoState"] = {{"state", state}};
        return Post("RewardService/UpdateDailyBingoState", extra);
    };
    Json reply = Post("RewardService/GetDailyBingoState", Json::object());
    EXPECT_EQ(reply["dailyBingoState"]["state"], 1);
    EXPECT_EQ(Status(move(4)), LobbyStatus::RequestRefused);  // nothing drawn yet

    // Asking for 2 draws the free ball and answers with 3; asking for 4 then pays it and answers
    // with 5.
    reply = move(2);
    ASSERT_EQ(reply["dailyBingoState"]["state"], 3) << reply.dump();
    // The ball is an index into weightPara, not an amount, so its range is checked before it is
    // used. The free prize is 2000 times the value found there.
    const int32_t ball = reply["dailyBingoState"]["bingoBall"];
    const Json values = reply["dailyBingoState"]["weightPara"];
    ASSERT_GE(ball, 0);
    ASSERT_LT(ball, static_cast<int32_t>(values.size()));
    const int64_t prize = 2000 * values[static_cast<size_t>(ball)].get<int64_t>();
    EXPECT_EQ(Credit(), start);  // drawn, not yet paid

    reply = move(4);
    EXPECT_EQ(reply["dailyBingoState"]["state"], 5);
    EXPECT_EQ(reply["dailyBingoState"]["rewards"], Json::array({Json::array({2, 0, prize})}));
    EXPECT_EQ(Credit(), start + prize);
    EXPECT_EQ(Status(move(4)), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(), start + prize);

    // The red ball is paid with a store receipt; the same receipt again is only reported settled.
    Json unsigned_ = Receipt("bingo-1", true);
    // A signature that does not belong to the text is refused without using up the order: the same
    // order id is accepted in the next call.
    unsigned_["signature"] = "c2ln";
    EXPECT_EQ(Status(move(6, unsigned_)), LobbyStatus::RequestRefused);
    reply = move(6, Receipt("bingo-1", true));
    ASSERT_EQ(reply["dailyBingoState"]["state"], 7) << reply.dump();
    const int64_t red = reply["dailyBingoState"]["rewards"][0][2];
    // The red ball is a new draw, so its index is read from this reply, and it pays 5000 times the
    // value instead of 2000.
    EXPECT_EQ(red, 5000 * values[reply["dailyBingoState"]["bingoBall"].get<size_t>()].get<int64_t>());
    EXPECT_EQ(Credit(), start + prize + red);
    // A settled receipt answers with 6 where the purchase gave 7, and the money stays as it was.
    EXPECT_EQ(move(6, Receipt("bingo-1", true))["dailyBingoState"]["state"], 6);
    EXPECT_EQ(Credit(), start + prize + red);
    // After both balls the state is 0, and it returns to 1 only with the next day.
    EXPECT_EQ(Post("RewardService/GetDailyBingoState", Json::object())["dailyBingoState"]["state"], 0);

    Advance(86400);
    EXPECT_EQ(Post("RewardService/GetDailyBingoState", Json::object())["dailyBingoState"]["state"], 1);
}

TEST_F(DailyTimeRewardsTest, ATimeRewardWaitsThenPaysOnceAndTreasuresEarnTheLuckyBonus) {
    const int64_t start = Credit();
    Json state = Timely("CheckBingoTimelyReward")["bingoTimelyState"];
    EXPECT_EQ(state["status"], 0);
    // Both countdowns run from the start, one hour for the treasure and four for the vault, so
    // neither can be claimed yet.
    EXPECT_EQ(state["treasureBonus"]["remainTime"], 3600);
    EXPECT_EQ(state["treasureBonus"]["baseRewards"], 500);  // the level book's treasury bonus of level 1
    EXPECT_EQ(state["vaultBonus"]["remainTime"], 14400);
    EXPECT_EQ(Status(Timely("GetTreasureBonus", {{"watchAds", false}})), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(), start);

    Advance(3600);
    EXPECT_EQ(Timely("CheckBingoTimelyReward")["bingoTimelyState"]["treasureBonus"]["remainTime"], 0);
    Json reply = Timely("GetTreasureBonus", {{"watchAds", false}});
    ASSERT_EQ(Status(reply), LobbyStatus::Success) << reply.dump();
    EXPECT_EQ(reply["bingoTimelyState"]["treasureBonus"]["rewards"], Json::parse("[[2, 0, 500]]"));
    // The claim starts the hour again, which is why the second claim just below is refused even
    // with an advert.
    EXPECT_EQ(reply["bingoTimelyState"]["treasureBonus"]["remainTime"], 3600);
    EXPECT_EQ(reply["bingoTimelyState"]["luckyBonus"]["currentTreasures"], 1);
    EXPECT_EQ(Credit(), start + 500);
    EXPECT_EQ(Status(Timely("GetTreasureBonus", {{"watchAds", true}})), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(), start + 500);

    // The vault pays its own bonus after its own countdown; an advert doubles it.
    Advance(14400 - 3600);
    // The vault's countdown ran on while the treasure was claimed: 3600 + 10800 s make its full
    // 14400. Its 2000 is doubled to 4000.
    reply = Timely("GetVaultBonus", {{"watchAds", true}});
    ASSERT_EQ(Status(reply), LobbyStatus::Success) << reply.dump();
    EXPECT_EQ(reply["bingoTimelyState"]["vaultBonus"]["rewards"], Json::parse("[[2, 0, 4000]]"));
    EXPECT_EQ(Credit(), start + 4500);

    // Five treasures make the lucky bonus playable, with a pattern of three of each kind.
    for (int i = 0; i < 4; ++i) {
        // The first pass needs no wait, as three hours have gone by since the last treasure. Each
        // later pass is made due by the Advance at the end of the one before.
        reply = Timely("GetTreasureBonus", {{"watchAds", false}});
        ASSERT_EQ(Status(reply), LobbyStatus::Success) << reply.dump();
        Advance(3600);
    }
    // The reply is that of the fourth claim in the loop, which with the one before it makes five
    // treasures.
    state = reply["bingoTimelyState"];
    EXPECT_EQ(state["status"], 1);
    EXPECT_EQ(state["luckyBonus"]["currentTreasures"], 5);
    EXPECT_EQ(state["luckyBonus"]["winPattern"].size(), 9u);
    // The loop moved the clock by 4 * 3600 = 14400 s, so the vault's wait is over again. The claim
    // is refused because the lucky bonus is now waiting to be played.
    EXPECT_EQ(Status(Timely("GetVaultBonus", {{"watchAds", false}})), LobbyStatus::RequestRefused);
    // A new starting point for the money, since the treasures claimed in the loop have been paid
    // as well.
    const int64_t beforeLucky = Credit();
    EXPECT_EQ(Status(Timely("GetLuckyBonusRewards")), LobbyStatus::RequestRefused);  // not started yet

    // Playing and collecting are separate steps: the play moves the status from 1 to 2, and the
    // rewards call pays and moves it to 3. Each is refused when it comes at the wrong status.
    EXPECT_EQ(Timely("LuckyBonusPlayRequest")["bingoTimelyState"]["status"], 2);
    EXPECT_EQ(Status(Timely("LuckyBonusPlayRequest")), LobbyStatus::RequestRefused);
    reply = Timely("GetLuckyBonusRewards");
    state = reply["bingoTimelyState"];
    ASSERT_EQ(state["status"], 3) << reply.dump();
    const int64_t freePrize = state["luckyBonus"]["rewards"][0][2];
    // The draw is random, so any of the three prizes will do, but the money must rise by the one
    // reported.
    EXPECT_TRUE(freePrize == 1000000 || freePrize == 200000 || freePrize == 50000) << freePrize;
    EXPECT_EQ(Credit(), beforeLucky + freePrize);
    EXPECT_EQ(Status(Timely("GetLuckyBonusRewards")), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(), beforeLucky + freePrize);

    // The paid round: bought with a receipt, resent once without effect, its prize paid once.
    EXPECT_EQ(Timely("LuckyBonusPlayWithAddValue", Receipt("luck-1", false))["bingoTimelyState"]["status"], 4);
    // While the paid round is still open the same receipt gives the same status again. Once the
    // prize has been paid, as checked further down, it is refused.
    EXPECT_EQ(Timely("LuckyBonusPlayWithAddValue", Receipt("luck-1", false))["bingoTimelyState"]["status"], 4);
    reply = Timely("GetLuckyBonusWithAddValueRewards");
    state = reply["bingoTimelyState"];
    ASSERT_EQ(state["status"], 5) << reply.dump();
    const int64_t paidPrize = state["luckyBonusWithAddValue"]["rewards"][0][2];
    EXPECT_TRUE(paidPrize == 2500000 || paidPrize == 500000 || paidPrize == 120000) << paidPrize;
    EXPECT_EQ(Credit(), beforeLucky + freePrize + paidPrize);
    EXPECT_EQ(Status(Timely("LuckyBonusPlayWithAddValue", Receipt("luck-1", false))), LobbyStatus::RequestRefused);

    // Only this call closes the bonus: the status goes back to 0 and the five treasures are used
    // up, so a second call has nothing to end.
    state = Timely("EndingLuckyBonusRequest")["bingoTimelyState"];
    EXPECT_EQ(state["status"], 0);
    EXPECT_EQ(state["luckyBonus"]["currentTreasures"], 0);
    EXPECT_EQ(Status(Timely("EndingLuckyBonusRequest")), LobbyStatus::RequestRefused);
}

TEST_F(DailyTimeRewardsTest, TheLevelUpRewardIsPaidOncePerLevelReached) {
    const int64_t start = Credit();
    // A new player is at level 1 with no level reached since, so nothing is due.
    EXPECT_FALSE(Post("RewardService/CheckLvReward", Json::object())["status"].get<bool>());
    EXPECT_EQ(Status(Post("RewardService/GetLvReward", {{"watchADS", false}})), LobbyStatus::RequestRefused);
    // The level jumps from 1 to 3 at once. A single claim settles the whole jump, as the refusal
    // after it shows.
    SetLevel(3);
    EXPECT_TRUE(Post("RewardService/CheckLvReward", Json::object())["status"].get<bool>());
    const Json got = Post("RewardService/GetLvReward", {{"lv", 3}, {"watchADS", true}});
    ASSERT_EQ(Status(got), LobbyStatus::Success) << got.dump();
    EXPECT_EQ(got["rewards"][0], Json::array({2, 0, 6000}));
    EXPECT_EQ(Credit(), start + 6000);
    // The level has not changed since the claim, so asking without the advert cannot bring a
    // second payment.
    EXPECT_EQ(Status(Post("RewardService/GetLvReward", {{"watchADS", false}})), LobbyStatus::RequestRefused);
    EXPECT_FALSE(Post("RewardService/CheckLvReward", Json::object())["status"].get<bool>());
    EXPECT_EQ(Credit(), start + 6000);
}

// A player's clock moved on by the hook stays moved across a restart of the server, with the
// claims made on it: the bonus claimed on the moved day comes due again the day after, not a day
// later still.
TEST_F(DailyTimeRewardsTest, APlayersMovedClockOutlivesARestartWithTheClaimsMadeOnIt) {
    const auto now = [&] { return Post("GameSettingService/GetServerTimeStamp", Json::object())["timestamp"]; };
    Advance(86400);
    // The second server day, still 80,000 s in, because whole days leave the time of day alone.
    const int64_t moved = kMidnight + 80000 + 86400;
    EXPECT_EQ(now(), moved);
    ASSERT_EQ(Status(Post("RewardService/GetDailyReward", {{"watchADS", false}})), LobbyStatus::Success);

    // The new server pins its own clock to the first day again, so the moved time can only come
    // from what the store kept for the player. The old token still works, as sessions are kept
    // there too.
    StartServer();
    EXPECT_EQ(now(), moved);
    EXPECT_TRUE(Post("RewardService/CheckDailyReward", Json::object())["rewardStatus"].get<bool>()) << "claimed today";
    // The 6400 s left of the moved day lead to its midnight. A claim recorded for the wrong day
    // would show here as a reward already taken or a cycle begun anew.
    Advance(86400 - 80000);
    const Json check = Post("RewardService/CheckDailyReward", Json::object());
    EXPECT_EQ(check["currentDay"], 2);
    EXPECT_FALSE(check["rewardStatus"].get<bool>()) << "due on the next day";
    EXPECT_EQ(Status(Post("RewardService/GetDailyReward", {{"watchADS", false}})), LobbyStatus::Success);
}

}  // namespace
