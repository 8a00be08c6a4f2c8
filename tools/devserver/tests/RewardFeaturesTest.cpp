#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include "engine/runtime/Crypto.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/LobbyStatus.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using devserver::DevServer;
constexpr int64_t kPinned = 1'800'000'000;

// The reward methods over real HTTP on a pinned server clock, each player signed in as the app is.
class RewardFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto folder = engine::testing::FreshFolder("devserver-rewards");
        DevServer::Options options{
            engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, folder / "players.sqlite", {}};
        options.slotSeed = 7;
        options.developer = true;  // the clock and level hooks
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        server_->Lobby().PinClock(kPinned);
    }

    struct Player {
        std::string jwt;
        int64_t ssid = 0;
    };
    Player SignIn(const Json& create) {
        const Json created = Call("LoginService/CreateAccount", create);
        const Json login = Call("LoginService/Login", {{"platform", 1},
                                                       {"account", created.value("account", "")},
                                                       {"password", created.value("password", "")},
                                                       {"version", "1.1.10"}});
        return {login.value("jwt", ""), login.value("ssid", int64_t{0})};
    }
    Player Guest(const std::string& device = "device-1") {
        return SignIn({{"platform", 1}, {"accountType", 0}, {"imeiCode", device}});
    }

    Json Call(const std::string& method, const Json& body, const std::string& token = {}) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", token);
        const auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    static int32_t Status(const Json& reply) {
        return reply.is_object() ? reply["retstatus"].value("statuscode", 0) : 0;
    }
    int64_t Credit(const Player& player) {
        return Call("LoginService/GetAccountInfo", Json::object(), player.jwt)["userMoney"][0][1].get<int64_t>();
    }
    // Rounds of a game as its service reports them after their credit moves.
    void Played(const Player& player, const std::string& game, int64_t bet, int times = 1) {
        server_->Lobby().WithPlayer(player.jwt,
                                    [&](devserver::PlayerStore& store, const devserver::PlayerAccount& account) {
                                        for (int i = 0; i < times; ++i)
                                            server_->Lobby().NotePlay(store, {account.ssid, game, bet, 0});
                                    });
    }
    void AdvanceClock(const Player& player, int64_t seconds) {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Post("/_devserver/Clock", {{"Authorization", player.jwt}},
                                       Json{{"advanceSeconds", seconds}}.dump(), "application/json");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);
    }
    static Json Order(const std::string& order, const std::string& product) {
        const std::string receipt = Json{{"orderId", order}, {"productId", product}}.dump();
        return {{"receipt", receipt},
                {"signature", engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)))}};
    }

    std::unique_ptr<DevServer> server_;
    int port_ = 0;
};

// Every credit staked in a slot or bingo round is a point of experience; a level's step of the
// level book (20,000 to level 2, then 120,000, 360,000) raises the level, the rest carried on; the
// level-up reward then waits and is paid once.
TEST_F(RewardFeaturesTest, StakesRaiseTheLevelByTheLevelBookAndTheLevelUpRewardWaits) {
    const Player player = Guest();
    auto progress = [&] {
        const Json info = Call("LoginService/GetAccountInfo", Json::object(), player.jwt);
        return std::make_pair(info.value("lv", 0), info.value("exp", int64_t{-1}));
    };
    EXPECT_EQ(progress(), std::make_pair(1, int64_t{0}));
    EXPECT_EQ(Call("RewardService/CheckLvReward", Json::object(), player.jwt).value("status", true), false);
    const auto slot = devservertest::SlotPlayer{port_, player.jwt, std::to_string(player.ssid)};
    ASSERT_FALSE(slot.SpinRng("1").is_null());
    Played(player, "Quenmoor", 19'000);
    const auto [lv, exp] = progress();
    EXPECT_EQ(lv, 1);
    EXPECT_GT(exp, 19'000);
    EXPECT_LT(exp, 20'000);
    Played(player, "sample25", 20'000 - exp);
    EXPECT_EQ(progress(), std::make_pair(2, int64_t{0}));
    EXPECT_EQ(Call("RewardService/CheckLvReward", Json::object(), player.jwt).value("status", false), true);
    // One stake across two steps climbs both.
    Played(player, "Quenmoor", 120'000 + 360'000 + 5);
    EXPECT_EQ(progress(), std::make_pair(4, int64_t{5}));
    const Json reward = Call("RewardService/GetLvReward", {{"account", ""}, {"lv", 4}, {"exp", 5}}, player.jwt);
    EXPECT_EQ(Status(reward), LobbyStatus::Success);
    EXPECT_EQ(reward.value("lv", 0), 4);
    EXPECT_EQ(Call("RewardService/CheckLvReward", Json::object(), player.jwt).value("status", true), false);
    // A round without a stake (a free game's) counts nothing.
    Played(player, "sample25", 0);
    EXPECT_EQ(progress(), std::make_pair(4, int64_t{5}));
}

// The test hook's level is the player's as though played up to it: the experience toward the next
// one given (none unless told), no level-up reward waiting; only a signed-in player's token may
// order it.
TEST_F(RewardFeaturesTest, TheLevelHookSetsTheLevelWithItsRewardsCountedAsPaid) {
    const Player player = Guest();
    httplib::Client client("127.0.0.1", port_);
    auto order = [&](const std::string& body, const std::string& token) {
        const auto reply = client.Post("/_devserver/Level", {{"Authorization", token}}, body, "application/json");
        return reply ? reply->status : 0;
    };
    EXPECT_EQ(order(R"({"level": 7})", player.jwt), 200);
    const Json info = Call("LoginService/GetAccountInfo", Json::object(), player.jwt);
    EXPECT_EQ(info.value("lv", 0), 7);
    EXPECT_EQ(info.value("exp", int64_t{-1}), 0);
    EXPECT_EQ(Call("RewardService/CheckLvReward", Json::object(), player.jwt).value("status", true), false);
    // With experience just short of level 3, the next stake climbs to it and a reward waits.
    EXPECT_EQ(order(R"({"level": 2, "exp": 119990})", player.jwt), 200);
    EXPECT_EQ(Call("LoginService/GetAccountInfo", Json::object(), player.jwt).value("exp", int64_t{-1}), 119990);
    Played(player, "Quenmoor", 40);
    const Json climbed = Call("LoginService/GetAccountInfo", Json::object(), player.jwt);
    EXPECT_EQ(climbed.value("lv", 0), 3);
    EXPECT_EQ(climbed.value("exp", int64_t{-1}), 30);
    EXPECT_EQ(Call("RewardService/CheckLvReward", Json::object(), player.jwt).value("status", false), true);
    EXPECT_EQ(order(R"({"level": 7})", player.jwt), 200);
    for (const char* bad : {R"({"level": 0})", R"({"level": "7"})", "{}", "[7]", R"({"level": 7, "exp": -1})",
                            R"({"level": 7, "exp": "5"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(order(bad, player.jwt), 400);
    }
    EXPECT_EQ(order(R"({"level": 9})", "not-a-token"), 401);
    EXPECT_EQ(Call("LoginService/GetAccountInfo", Json::object(), player.jwt).value("lv", 0), 7);
}

TEST_F(RewardFeaturesTest, ThePiggyBankFillsFromPlayExpiresWhenFullAndBreaksOncePerOrder) {
    const Player player = Guest();
    const Json start = Call("Piggybank/GetStatus", Json::object(), player.jwt)["piggyBankState"];
    EXPECT_EQ(start["state"], 1);
    EXPECT_EQ(start["silverPigCoin"], start["silverPigMin"]);

    // A real slot spin and a bingo round feed both pigs at their rates (1/10 and 1/4 of the bet).
    const auto slot = devservertest::SlotPlayer{port_, player.jwt, std::to_string(player.ssid)};
    ASSERT_FALSE(slot.SpinRng("1").is_null());
    Played(player, "Quenmoor", 40);
    const Json fed = Call("Piggybank/GetStatus", Json::object(), player.jwt)["piggyBankState"];
    EXPECT_EQ(fed["silverPigCoin"], start["silverPigCoin"].get<int64_t>() + 2 + 4);
    EXPECT_EQ(fed["goldPigCoin"], start["goldPigCoin"].get<int64_t>() + 6 + 10);

    // Filled to its maximum, a pig gets its end time at the next reading and stays capped.
    Played(player, "sample25", 1'000'000, 3);
    const Json full = Call("Piggybank/GetStatus", Json::object(), player.jwt)["piggyBankState"];
    EXPECT_EQ(full["silverPigCoin"], full["silverPigMax"]);
    EXPECT_EQ(full["silverPigTimeStamp"], kPinned + 259200);
    EXPECT_LT(full["goldPigCoin"], full["goldPigMax"]);
    EXPECT_EQ(full["goldPigTimeStamp"], 0);

    // A reset before the end time changes nothing; after it the pig starts again.
    const Json reset{{"piggyBankState", {{"state", 4}}}, {"resetRewards", 3}};
    EXPECT_EQ(Call("Piggybank/ResetStatus", reset, player.jwt)["piggyBankState"]["silverPigCoin"],
              full["silverPigMax"]);
    AdvanceClock(player, 259200);
    const Json afterReset = Call("Piggybank/ResetStatus", reset, player.jwt)["piggyBankState"];
    EXPECT_EQ(afterReset["silverPigCoin"], full["silverPigMin"]);
    EXPECT_EQ(afterReset["goldPigCoin"], full["goldPigCoin"]);

    // Breaking the gold pig pays its coins once; the same order again pays nothing.
    const int64_t credit = Credit(player);
    Json buy = Order("order-1", "com.pellarine.casino.goldpig");
    buy["piggyBankState"] = {{"state", 2}};
    buy["productIndex"] = 4;
    buy["productType"] = 3;
    const Json broken = Call("Piggybank/Command", buy, player.jwt);
    ASSERT_EQ(Status(broken), LobbyStatus::Success) << broken.dump();
    EXPECT_EQ(broken["piggyBankState"]["state"], 3);
    EXPECT_EQ(broken["piggyBankState"]["rewards"], Json::array({Json::array({2, 0, full["goldPigCoin"]})}));
    EXPECT_EQ(broken["piggyBankState"]["goldPigCoin"], full["goldPigMin"]);
    EXPECT_EQ(Credit(player), credit + full["goldPigCoin"].get<int64_t>());
    EXPECT_EQ(Status(Call("Piggybank/Command", buy, player.jwt)), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(player), credit + full["goldPigCoin"].get<int64_t>());

    // A receipt for another product, or one not signed by the store, breaks nothing.
    Json wrong = Order("order-2", "com.pellarine.casino.dailybingo");
    wrong["piggyBankState"] = {{"state", 2}};
    wrong["productIndex"] = 1;
    EXPECT_EQ(Status(Call("Piggybank/Command", wrong, player.jwt)), LobbyStatus::RequestRefused);
    buy["receipt"] = Json{{"orderId", "order-3"}, {"productId", "com.pellarine.casino.goldpig"}}.dump();
    EXPECT_EQ(Status(Call("Piggybank/Command", buy, player.jwt)), LobbyStatus::RequestRefused);
}

TEST_F(RewardFeaturesTest, TheBigWheelFillsItsMultipliersSpinsOnceAndPaysItsMultipliedPrizeOnce) {
    const Player player = Guest();
    const auto state = [&](const Json& reply) { return reply["bigWheelState"]; };
    Json wheel = state(Call("Bigwheel/GetStatus", Json::object(), player.jwt));
    EXPECT_EQ(wheel["state"], 1);
    EXPECT_EQ(wheel["multipleIndex"], -1);
    EXPECT_EQ(Status(Call("Bigwheel/Command", {{"bigWheelState", {{"state", 3}}}}, player.jwt)),
              LobbyStatus::RequestRefused);

    // Steps of 40, 400 and 2000: 440 of bets in any game reach the second multiplier.
    Played(player, "sample25", 200, 2);
    Played(player, "Quenmoor", 40);
    wheel = state(Call("Bigwheel/GetStatus", Json::object(), player.jwt));
    EXPECT_EQ(wheel["state"], 2);
    EXPECT_EQ(wheel["betAmount"], 440);
    EXPECT_EQ(wheel["multipleIndex"], 1);

    const int64_t credit = Credit(player);
    const Json spun =
        state(Call("Bigwheel/Command", {{"bigWheelState", {{"state", 3}}}, {"watchAds", false}}, player.jwt));
    ASSERT_EQ(spun["state"], 4);
    const int64_t prize =
        spun["wheelScore"][spun["scoreIndex"].get<size_t>()].get<int64_t>() * spun["wheelMultiple"][1].get<int64_t>();
    EXPECT_EQ(spun["rewards"], Json::array({Json::array({2, 0, prize})}));
    EXPECT_EQ(Credit(player), credit);  // spun, not yet paid
    // Bets while the spun wheel waits do not move it; a second spin is refused.
    Played(player, "sample25", 100000);
    EXPECT_EQ(state(Call("Bigwheel/GetStatus", Json::object(), player.jwt))["multipleIndex"], 1);
    EXPECT_EQ(Status(Call("Bigwheel/Command", {{"bigWheelState", {{"state", 3}}}}, player.jwt)),
              LobbyStatus::RequestRefused);

    const Json collected =
        state(Call("Bigwheel/Command", {{"bigWheelState", {{"state", 5}}}, {"watchAds", true}}, player.jwt));
    EXPECT_EQ(collected["state"], 6);
    EXPECT_EQ(collected["rewards"], Json::array({Json::array({2, 0, 2 * prize})}));
    EXPECT_EQ(Credit(player), credit + 2 * prize);
    EXPECT_EQ(Status(Call("Bigwheel/Command", {{"bigWheelState", {{"state", 5}}}}, player.jwt)),
              LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(player), credit + 2 * prize);
    // The next cycle starts empty.
    wheel = state(Call("Bigwheel/GetStatus", Json::object(), player.jwt));
    EXPECT_EQ(wheel["state"], 1);
    EXPECT_EQ(wheel["betAmount"], 0);
}

TEST_F(RewardFeaturesTest, TheGameRewardsBarFillsFromEveryGameAndPaysAFullBarOrAWatchedPart) {
    const Player player = Guest();
    const auto filled = [&] {
        return Call("AchievementService/GetTotalBetAmout", Json::object(), player.jwt)["totalBetAmount"];
    };
    const auto collect = [&](bool watched) {
        return Call("AchievementService/GetTotalBetAmountReward", {{"watchADS", watched}}, player.jwt);
    };
    EXPECT_EQ(filled(), 0);
    EXPECT_EQ(Status(collect(true)), LobbyStatus::RequestRefused);  // nothing filled: nothing to pay

    // The game setting: a bar of 50,000,000 paying 5,000.
    Played(player, "sample25", 10'000'000);
    Played(player, "Quenmoor", 2'500'000);
    EXPECT_EQ(filled(), 12'500'000);
    EXPECT_EQ(Status(collect(false)), LobbyStatus::RequestRefused);
    const int64_t credit = Credit(player);
    const Json part = collect(true);
    EXPECT_EQ(part["rewards"], Json::array({Json::array({2, 0, 1250})}));
    EXPECT_EQ(filled(), 0);
    EXPECT_EQ(Credit(player), credit + 1250);

    Played(player, "sample25", 30'000'000, 2);
    EXPECT_EQ(filled(), 50'000'000);  // capped
    EXPECT_EQ(collect(false)["rewards"], Json::array({Json::array({2, 0, 5000})}));
    EXPECT_EQ(Credit(player), credit + 6250);
    EXPECT_EQ(Status(collect(false)), LobbyStatus::RequestRefused);
}

// A bingo round counts toward the quests by its title's game type, so a title the protocol numbers
// counts without the devserver knowing it: Gastovin (8) has no game, yet its rounds are bingo rounds.
TEST_F(RewardFeaturesTest, ABingoRoundAdvancesTheQuestsOfItsTitleByItsGameType) {
    const Player player = Guest();
    const auto progress = [&](const char* quest) {
        return Call("QuestService/GetQuestsStatus", Json::object(), player.jwt)["result"][quest][1];
    };
    Played(player, "sample25", 1);  // a slot spin
    EXPECT_EQ(progress("3"), 0);    // bingo rounds of any title
    Played(player, "Quenmoor", 1);
    Played(player, "Gastovin", 1);
    EXPECT_EQ(progress("3"), 2);
    EXPECT_EQ(progress("2"), 1);  // credit spent on Quenmoor (5)
    EXPECT_EQ(progress("4"), 0);  // credit spent on Birrolet (6)
}

TEST_F(RewardFeaturesTest, TheFirstSocialLoginRewardPaysASocialAccountOnce) {
    const Player guest = Guest();
    EXPECT_EQ(Status(Call("RewardService/GetFBFirstReward", Json::object(), guest.jwt)), LobbyStatus::RequestRefused);

    const Player social = SignIn({{"platform", 1}, {"accountType", 1}, {"fbToken", "fb-token-1"}});
    const auto taken = [&] {
        return Call("LoginService/GetAccountDetailInfo", Json::object(), social.jwt)["fbfirstreward"];
    };
    EXPECT_EQ(taken(), 0);
    const int64_t credit = Credit(social);
    const Json paid = Call("RewardService/GetFBFirstReward", Json::object(), social.jwt);
    EXPECT_EQ(paid["rewards"], Json::array({Json::array({2, 0, 50000})}));
    EXPECT_EQ(Status(Call("RewardService/GetFBFirstReward", Json::object(), social.jwt)), LobbyStatus::RequestRefused);
    EXPECT_EQ(Credit(social), credit + 50000);
    EXPECT_EQ(taken(), 1);
}

TEST_F(RewardFeaturesTest, ADeepLinkClaimIsJudgedAndPaysOnlyItsFirstClaim) {
    const Player player = Guest();
    const int64_t credit = Credit(player);
    struct Case {
        const char* rewardId;
        int32_t verdict;
        int64_t paid;
    };
    const Case cases[] = {
        {"welcome-back", 1, 25000},  // a live link pays
        {"welcome-back", 0, 0},      // claimed before
        {"spring-sale", 2, 0},       // past its end
        {"no-such-link", 3, 0},     {"", 3, 0},
    };
    int64_t expected = credit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardId);
        const Json reply =
            Call("RewardService/GetDeepLinkReward", {{"rewardId", c.rewardId}, {"alldata", "{}"}}, player.jwt);
        ASSERT_EQ(Status(reply), LobbyStatus::Success);
        EXPECT_EQ(reply["rewardStatus"], c.verdict);
        expected += c.paid;
        EXPECT_EQ(reply["rewards"], c.paid ? Json::array({Json::array({2, 0, c.paid})}) : Json::array());
        EXPECT_EQ(Credit(player), expected);
    }
}

}  // namespace

namespace {

// A title with hold-and-spin jackpots keeps a player's pools: each starts from its jackpot at the
// title's lowest total bet and grows by its share of every bet placed on that title, another
// title's bets and free rounds adding nothing; a title without jackpots is refused.
TEST_F(RewardFeaturesTest, JackpotPoolsStartAtTheLowestBetsJackpotsAndGrowByEachBetsShare) {
    const Player player = Guest();
    const Player other = Guest("device-2");
    auto pools = [&](const Player& who, const std::string& game) {
        const Json reply = Call("JackpotService/GetInGameJackpot", {{"machineType", game}}, who.jwt);
        std::vector<int64_t> base;
        std::vector<int64_t> current;
        for (const char* level : {"grand", "major", "minor", "mini"}) {
            base.push_back(reply["basePrizeInfo"].value(level, int64_t{-1}));
            current.push_back(reply["currentPrizeInfo"].value(level, int64_t{-1}));
        }
        return std::make_pair(base, current);
    };
    const std::vector<int64_t> base{10'000, 1'000, 500, 250};
    EXPECT_EQ(pools(player, "200043"), std::make_pair(base, base));
    Played(player, "200043", 25);
    EXPECT_EQ(pools(player, "200043").second, (std::vector<int64_t>{10'002, 1'001, 500, 250}));
    Played(player, "200043", 2'500, 3);
    Played(player, "200043", 0);
    Played(player, "200044", 10'000);
    EXPECT_EQ(pools(player, "200043"), std::make_pair(base, std::vector<int64_t>{10'602, 1'301, 650, 325}));
    EXPECT_EQ(pools(other, "200043").second, base);
    EXPECT_EQ(pools(player, "200044").second, (std::vector<int64_t>{10'800, 1'400, 700, 350}));
    EXPECT_EQ(Status(Call("JackpotService/GetInGameJackpot", {{"machineType", "200004"}}, player.jwt)),
              LobbyStatus::BadRequest);
    EXPECT_EQ(Status(Call("JackpotService/GetInGameJackpot", {{"machineType", "200043"}})), LobbyStatus::TokenRefused);
}

}  // namespace
