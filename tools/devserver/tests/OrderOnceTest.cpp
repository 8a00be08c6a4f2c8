#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include "engine/runtime/Crypto.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/LobbyStatus.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using devserver::DevServer;

constexpr const char* kUsedOrderMessage = "this order or one-time package was bought before";

// The paid features over real HTTP: each store order is delivered once, by one of them.
class OrderOnceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dbFile_ = engine::testing::FreshFolder("devserver-orders") / "players.sqlite";
        StartServer();
    }
    void StartServer() {
        server_.reset();
        DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, dbFile_, {}};
        options.developer = true;  // the clock hook
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        server_->Lobby().PinClock(1'800'000'000);
    }

    std::string SignIn(const std::string& device) {
        const Json created =
            Post("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", device}}, {});
        const Json login = Post("LoginService/Login",
                                {{"platform", 1},
                                 {"account", created.value("account", "")},
                                 {"password", created.value("password", "")},
                                 {"version", "1.1.10"}},
                                {});
        return login.value("jwt", "");
    }
    Json Post(const std::string& method, const Json& body, const std::string& token) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", token);
        const auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    void Advance(const std::string& token, int64_t seconds) {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Post("/_devserver/Clock", {{"Authorization", token}},
                                       Json{{"advanceSeconds", seconds}}.dump(), "application/json");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);
    }
    int64_t Credit(const std::string& token) {
        return Post("LoginService/GetAccountInfo", Json::object(), token)["userMoney"][0][1].get<int64_t>();
    }
    static int32_t Status(const Json& reply) {
        return reply.is_object() ? reply["retstatus"].value("statuscode", 0) : 0;
    }
    static std::string Message(const Json& reply) {
        return reply.is_object() ? reply["retstatus"].value("statusMsg", std::string()) : std::string();
    }
    static std::pair<std::string, std::string> SignedReceipt(const std::string& order, const std::string& product) {
        const std::string receipt = Json{{"orderId", order}, {"productId", product}, {"purchaseState", 0}}.dump();
        return {receipt, engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)))};
    }

    // A feature that sells for a store order: `ready` brings the player to its offer, `pay` hands
    // it the order and says whether the order was delivered.
    struct PaidFeature {
        const char* name;
        std::function<void(OrderOnceTest&, const std::string& token)> ready;
        std::function<Json(OrderOnceTest&, const std::string& token, const std::string& order)> pay;
        std::function<bool(const Json& reply)> delivered;
    };
    static PaidFeature Shop(const char* product = "com.pellarine.casino.coins1", int32_t index = 1) {
        return {"the shop", [](OrderOnceTest&, const std::string&) {},
                [product, index](OrderOnceTest& test, const std::string& token, const std::string& order) {
                    const auto [receipt, signature] = SignedReceipt(order, product);
                    return test.Post(
                        "ShopService/Purchase",
                        {{"Receipt", receipt}, {"Signature", signature}, {"ProductIndex", index}, {"ProductType", 1}},
                        token);
                },
                [](const Json& reply) { return Status(reply) == LobbyStatus::Success && !reply["rewards"].empty(); }};
    }
    static PaidFeature Pig(const char* product = "com.pellarine.casino.silverpig", int32_t index = 3) {
        return {"the piggy bank", [](OrderOnceTest&, const std::string&) {},
                [product, index](OrderOnceTest& test, const std::string& token, const std::string& order) {
                    const auto [receipt, signature] = SignedReceipt(order, product);
                    return test.Post("Piggybank/Command",
                                     {{"piggyBankState", {{"state", 2}}},
                                      {"receipt", receipt},
                                      {"signature", signature},
                                      {"productIndex", index},
                                      {"productType", 3}},
                                     token);
                },
                [](const Json& reply) {
                    return Status(reply) == LobbyStatus::Success && reply["piggyBankState"]["state"] == 3;
                }};
    }
    static PaidFeature DailyBingo(const char* product = "com.pellarine.casino.dailybingo", int32_t index = 1) {
        return {"the daily bingo's red ball",
                [](OrderOnceTest& test, const std::string& token) {
                    for (int32_t move : {2, 4})
                        ASSERT_EQ(Status(test.Post("RewardService/UpdateDailyBingoState",
                                                   {{"dailyBingoState", {{"state", move}}}}, token)),
                                  LobbyStatus::Success);
                },
                [product, index](OrderOnceTest& test, const std::string& token, const std::string& order) {
                    const auto [receipt, signature] = SignedReceipt(order, product);
                    return test.Post("RewardService/UpdateDailyBingoState",
                                     {{"dailyBingoState", {{"state", 6}}},
                                      {"receipt", receipt},
                                      {"signature", signature},
                                      {"productIndex", index},
                                      {"productType", 3}},
                                     token);
                },
                [](const Json& reply) {
                    return Status(reply) == LobbyStatus::Success && reply["dailyBingoState"]["state"] == 7;
                }};
    }
    static PaidFeature LuckyBonus(const char* product = "com.pellarine.casino.timereward", int32_t index = 2) {
        return {"the lucky bonus's paid round",
                [](OrderOnceTest& test, const std::string& token) {
                    // The first reading starts the treasury's countdown.
                    test.Post("RewardService/CheckBingoTimelyReward", Json::object(), token);
                    for (int i = 0; i < 5; ++i) {
                        test.Advance(token, 3600);
                        ASSERT_EQ(Status(test.Post("RewardService/GetTreasureBonus", {{"watchAds", false}}, token)),
                                  LobbyStatus::Success);
                    }
                    ASSERT_EQ(Status(test.Post("RewardService/LuckyBonusPlayRequest", Json::object(), token)),
                              LobbyStatus::Success);
                    ASSERT_EQ(Status(test.Post("RewardService/GetLuckyBonusRewards", Json::object(), token)),
                              LobbyStatus::Success);
                },
                [product, index](OrderOnceTest& test, const std::string& token, const std::string& order) {
                    const auto [receipt, signature] = SignedReceipt(order, product);
                    return test.Post(
                        "RewardService/LuckyBonusPlayWithAddValue",
                        {{"receipt", receipt}, {"signature", signature}, {"productIndex", index}, {"productType", 3}},
                        token);
                },
                [](const Json& reply) {
                    return Status(reply) == LobbyStatus::Success && reply["bingoTimelyState"]["status"] == 4;
                }};
    }

    // Delivers `order` by `first`, then offers it to `second`: refused as the shop refuses a used
    // order, with nothing credited.
    void ExpectDeliveredOnce(const PaidFeature& first, const PaidFeature& second, const std::string& order,
                             const std::string& device) {
        SCOPED_TRACE(std::string(first.name) + ", then " + second.name);
        const std::string token = SignIn(device);
        ASSERT_FALSE(token.empty());
        first.ready(*this, token);
        second.ready(*this, token);
        const Json paid = first.pay(*this, token, order);
        ASSERT_TRUE(first.delivered(paid)) << paid.dump();
        const int64_t credit = Credit(token);
        const Json again = second.pay(*this, token, order);
        EXPECT_FALSE(second.delivered(again)) << again.dump();
        EXPECT_EQ(Status(again), LobbyStatus::RequestRefused) << again.dump();
        EXPECT_EQ(Message(again), kUsedOrderMessage);
        EXPECT_EQ(Credit(token), credit);
    }

    std::filesystem::path dbFile_;
    std::unique_ptr<DevServer> server_;
    int port_ = 0;
};

TEST_F(OrderOnceTest, AnOrderOneFeatureDeliveredIsRefusedByEveryOther) {
    const PaidFeature features[] = {Shop(), Pig(), DailyBingo(), LuckyBonus()};
    int pair = 0;
    for (const PaidFeature& first : features)
        for (const PaidFeature& second : features) {
            if (&first == &second) continue;
            ++pair;
            ExpectDeliveredOnce(first, second, "GPA.pair-" + std::to_string(pair),
                                "device-pair-" + std::to_string(pair));
        }
}

TEST_F(OrderOnceTest, AnOrderForOneProductIsRefusedForAnother) {
    const struct {
        PaidFeature bought, offered;
    } cases[] = {
        {Shop("com.pellarine.casino.coins1", 1), Shop("com.pellarine.casino.coins2", 2)},
        {Pig("com.pellarine.casino.silverpig", 3), Pig("com.pellarine.casino.goldpig", 4)},
        {Shop("com.pellarine.casino.coins1", 1), Pig("com.pellarine.casino.goldpig", 4)},
    };
    int index = 0;
    for (const auto& c : cases) {
        ++index;
        ExpectDeliveredOnce(c.bought, c.offered, "GPA.product-" + std::to_string(index),
                            "device-product-" + std::to_string(index));
    }
}

TEST_F(OrderOnceTest, EachFeatureRefusesAReceiptForAnotherProduct) {
    const struct {
        PaidFeature wrong;
    } cases[] = {
        {DailyBingo("com.pellarine.casino.coins1", 1)},     {DailyBingo("com.pellarine.casino.timereward", 2)},
        {DailyBingo("com.pellarine.casino.dailybingo", 2)},  // its product, another row
        {LuckyBonus("com.pellarine.casino.goldpig", 4)},    {LuckyBonus("com.pellarine.casino.dailybingo", 1)},
        {Pig("com.pellarine.casino.timereward", 2)},
    };
    int index = 0;
    for (const auto& c : cases) {
        ++index;
        SCOPED_TRACE(c.wrong.name + std::string(" #") + std::to_string(index));
        const std::string token = SignIn("device-wrong-" + std::to_string(index));
        c.wrong.ready(*this, token);
        const int64_t credit = Credit(token);
        const Json paid = c.wrong.pay(*this, token, "GPA.wrong-" + std::to_string(index));
        EXPECT_FALSE(c.wrong.delivered(paid)) << paid.dump();
        EXPECT_EQ(Status(paid), LobbyStatus::RequestRefused) << paid.dump();
        EXPECT_EQ(Credit(token), credit);
    }
}

TEST_F(OrderOnceTest, OrdersAStoreDeliveredBeforeItKeptThemTogetherStayDelivered) {
    std::string token = SignIn("device-old");
    const PaidFeature bingo = DailyBingo();
    ASSERT_TRUE(Shop().delivered(Shop().pay(*this, token, "GPA.old-shop")));
    bingo.ready(*this, token);
    ASSERT_TRUE(bingo.delivered(bingo.pay(*this, token, "GPA.old-bingo")));
    server_.reset();
    // A file as earlier stores wrote it: the orders only in the shop's purchases and in the claims.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE IF EXISTS orders", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    StartServer();
    token = SignIn("device-old");
    const int64_t credit = Credit(token);
    for (const char* order : {"GPA.old-shop", "GPA.old-bingo"}) {
        const Json again = Pig().pay(*this, token, order);
        EXPECT_EQ(Message(again), kUsedOrderMessage) << order << ": " << again.dump();
    }
    EXPECT_EQ(Credit(token), credit);
}

}  // namespace
