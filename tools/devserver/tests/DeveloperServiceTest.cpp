#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include "engine/tests/TestFolders.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using devserver::DevServer;

using devservertest::kMachine;

// The slot server with its developer service on or off, over real HTTP on 127.0.0.1; one player
// signed in as the app does.
class DeveloperServiceTest : public ::testing::Test {
protected:
    void Start(bool developer) {
        DevServer::Options options{engine::BuildPaths::Content(),
                                   engine::BuildPaths::Bundles(),
                                   0,
                                   engine::testing::FreshFolder("devserver-developer") / "players.sqlite",
                                   {}};
        options.slotSeed = 11;
        options.developer = developer;
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        // The level hook answers only a developer server: the refusals play an open title.
        player_ = devservertest::SlotPlayer::SignIn(port_, "dev-1",
                                                    developer ? devservertest::SlotPlayer::kEveryTitleLevel : 1);
        ssid_ = player_.ssid;
        ASSERT_FALSE(player_.token.empty());
    }
    // The developer service as the panel calls it: the JSON text in the path, unencoded, and the
    // player's token (the signed-in player's unless told).
    httplib::Result SetOnceRng(const std::string& member, const std::string& game, const std::string& json,
                               std::optional<std::string> token = std::nullopt) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        const std::string sent = token.value_or(player_.token);
        if (!sent.empty()) headers.emplace("Authorization", sent);
        return client.Get("/game/DeveloperSerivce/setOnceRng/" + member + "/" + game + "/" + json, headers);
    }
    Json SpinRng(const std::string& requestSN) const { return player_.SpinRng(requestSN); }

    std::unique_ptr<DevServer> server_;
    int port_ = 0;
    devservertest::SlotPlayer player_;
    std::string ssid_;
};

TEST_F(DeveloperServiceTest, TheNextSpinOfThatPlayerAndMachineTakesTheGivenStopsOnce) {
    Start(true);
    const auto set = SetOnceRng(ssid_, kMachine, R"({"rngData":[3,1,17,40,2]})");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200) << set->body;
    EXPECT_EQ(SpinRng("1"), Json::parse("[[3],[1],[17],[40],[2]]"));
    EXPECT_NE(SpinRng("2"), Json::parse("[[3],[1],[17],[40],[2]]")) << "only the next spin";

    // A resend of the played request keeps its reply; the set round waits for a new spin.
    ASSERT_EQ(SetOnceRng(ssid_, kMachine, R"({"rngData":[5,5,5,5,5]})")->status, 200);
    EXPECT_NE(SpinRng("2"), Json::parse("[[5],[5],[5],[5],[5]]"));
    EXPECT_EQ(SpinRng("3"), Json::parse("[[5],[5],[5],[5],[5]]"));
}

TEST_F(DeveloperServiceTest, ATitleOfOneCellReelsTakesAStopPerCellRowByRow) {
    Start(true);
    ASSERT_EQ(SetOnceRng(ssid_, "200037", R"({"rngData":[1,1,1,1,1]})")->status, 400);
    Json stops = Json::array();
    for (int32_t k = 0; k < 20; ++k) stops.push_back(k + 1);
    stops[5] = 2;  // column 0, row 1: one below row 0 on the same strip
    const auto set = SetOnceRng(ssid_, "200037", Json{{"rngData", stops}}.dump());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200) << set->body;
    const auto text = player_.SpinEntity("200037", "1", 1024);
    ASSERT_TRUE(text);
    const Json spin = Json::parse(*text);
    const Json& base = spin.at("spinResult").at("baseGameResult");
    Json sent = Json::array();
    for (const Json& stop : stops) sent.push_back(Json::array({stop}));
    EXPECT_EQ(base.at("displayInfo").at("rngInfo"), sent);
    // Reels 0 and 5 (column 0, rows 0 and 1) stop one apart on column 0's strip: each damps past
    // the other's symbol.
    const Json& damp = base.at("displayInfo").at("dampInfo");
    EXPECT_EQ(damp[5][0], base.at("screenSymbol")[0][0]);
    EXPECT_EQ(damp[0][1], base.at("screenSymbol")[0][1]);
}

TEST_F(DeveloperServiceTest, ABadRequestIsRefusedWithAClearStatusAndSetsNothing) {
    Start(true);
    struct Case {
        std::string member, game, json;
        int status;
        const char* message;  // part of the reply
    } cases[] = {
        {"", kMachine, R"({"rngData":[1,1,1,1,1]})", 404, ""},  // no member segment: no route
        {"abc", kMachine, R"({"rngData":[1,1,1,1,1]})", 400, "no login id"},
        {"999999", kMachine, R"({"rngData":[1,1,1,1,1]})", 403, "not that player's"},
        {"", "nosuchgame", R"({"rngData":[1,1,1,1,1]})", 404, "no slot game"},
        {"", kMachine, "not json", 400, "expected"},
        {"", kMachine, R"({"rngData":[1,1,1,1]})", 400, "5 reels, not 4"},
        {"", kMachine, R"({"rngData":[1,1,0,1,1]})", 400, "reel 3 takes a number from 1 to"},
        {"", kMachine, R"({"rngData":[1,1,1,1,100000]})", 400, "reel 5"},
        {"", kMachine, R"({"rngData":[1,"1",1,1,1]})", 400, "reel 2"},
        {"", kMachine, R"({"rngData":[1,1.5,1,1,1]})", 400, "reel 2"},
    };
    bool first = true;
    for (Case c : cases) {
        if (c.member.empty() && !first) c.member = ssid_;
        first = false;
        SCOPED_TRACE(c.member + " " + c.game + " " + c.json);
        const auto reply = SetOnceRng(c.member, c.game, c.json);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        EXPECT_NE(reply->body.find(c.message), std::string::npos) << reply->body;
    }
    EXPECT_NE(SpinRng("1"), Json::parse("[[1],[1],[1],[1],[1]]")) << "nothing was set";
}

// As every hook for one player: the round set is the one of the player whose token the request
// carries, and a member id of another player, or no signed-in player's token, sets nothing.
TEST_F(DeveloperServiceTest, OnlyThePlayerWhoseTokenTheRequestCarriesHasItsRoundSet) {
    Start(true);
    const devservertest::SlotPlayer other =
        devservertest::SlotPlayer::SignIn(port_, "dev-2", devservertest::SlotPlayer::kEveryTitleLevel);
    struct Case {
        const char* what;
        std::string member, token;
        int status;
    } cases[] = {
        {"no token", ssid_, "", 401},
        {"a stale token", ssid_, "stale-token", 401},
        {"another player's token", ssid_, other.token, 403},
        {"another player's member id", other.ssid, player_.token, 403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = SetOnceRng(c.member, kMachine, R"({"rngData":[3,1,17,40,2]})", c.token);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
    }
    EXPECT_NE(SpinRng("1"), Json::parse("[[3],[1],[17],[40],[2]]")) << "nothing was set";
    EXPECT_NE(other.SpinRng("1"), Json::parse("[[3],[1],[17],[40],[2]]")) << "nothing was set";
    // The other player's own token sets its own round.
    ASSERT_EQ(SetOnceRng(other.ssid, kMachine, R"({"rngData":[3,1,17,40,2]})", other.token)->status, 200);
    EXPECT_EQ(other.SpinRng("2"), Json::parse("[[3],[1],[17],[40],[2]]"));
}

TEST_F(DeveloperServiceTest, WithoutTheDevelopmentOptionNoRoundCanBeSetFromOutside) {
    Start(false);
    const auto reply = SetOnceRng(ssid_, kMachine, R"({"rngData":[3,1,17,40,2]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 403);
    EXPECT_NE(reply->body.find("the developer hooks are off"), std::string::npos);
    EXPECT_NE(SpinRng("1"), Json::parse("[[3],[1],[17],[40],[2]]"));
}

}  // namespace
