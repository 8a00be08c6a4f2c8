/*
 * Starts a developer-mode server over an empty player store and drives its token service by HTTP.
 * CreateAccount gives an account and a password, LoginRequest turns them into a qorToken, and
 * SlotInit shows that token to the slot game server, so a passing test means that both services
 * agree on who is signed in. Token service replies spell their status field `retStatus` while the
 * slot server's envelope spells it `retstatus`, so Status() does not fit a slot reply.
 */
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Wire = nlohmann::json;
using devserver::DevServer;

// The development token service over real HTTP, under the base path the slot game's settings give.
class ServiceTokenTest : public ::testing::Test {
protected:
    void SetUp() override {
        DevServer::Options options{engine::BuildPaths::Content(),
                                   engine::BuildPaths::Bundles(),
                                   0,
                                   engine::testing::FreshFolder("devserver-service-token") / "players.sqlite",
                                   {}};
        options.developer = true;  // the token service is a developer's
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
    }
    // The HTTP status and the reply of a POST to `path`.
    std::pair<int, Wire> Post(const std::string& path, const std::string& body, const std::string& token = {}) {
        // The client lives for one call, so no header or connection carries over and the token
        // passed in is the request's whole identity.
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", token);
        const auto reply = client.Post(path, headers, body, "application/json");
        // An HTTP status is never 0, so a lost connection cannot be mistaken for a refusal by the
        // server.
        if (!reply) return {0, Wire()};
        // With exceptions off, a body that is no JSON gives a discarded value instead of throwing
        // out of the test.
        return {reply->status, Wire::parse(reply->body, nullptr, false)};
    }
    Wire Create() { return Post("/ServiceToken/LoginService/CreateAccount", R"({"action":"Quick"})").second; }
    Wire SignIn(const Wire& account, const std::string& password) {
        return Post("/ServiceToken/LoginService/LoginRequest",
                    Wire{{"account", account}, {"password", password}, {"deviceInfo", Wire::object()}}.dump())
            .second;
    }
    static int32_t Status(const Wire& reply) { return reply["retStatus"].value("statuscode", 0); }
    // The slot game server's answer to a token: its lobby status.
    int32_t SlotInit(const std::string& token) {
        // The entity travels as JSON text inside the JSON envelope, hence one dump within another.
        const Wire entity = {{"machineType", "200032"}};
        return Post("/game/ServerService/postMessage", Wire{{"code", "slot.init"}, {"entity", entity.dump()}}.dump(),
                    token)
            .second["retstatus"]
            .value("statuscode", 0);
    }

    std::unique_ptr<DevServer> server_;
    int port_ = 0;
};

TEST_F(ServiceTokenTest, AQuickAccountSignsInWithATokenTheSlotServerTakesAndEachQuickAccountIsNew) {
    const Wire first = Create();
    ASSERT_EQ(Status(first), 1000);
    EXPECT_EQ(first["retStatus"]["statusMsg"], "Success");
    ASSERT_TRUE(first["account"].is_string() && first["password"].is_string());
    const Wire second = Create();
    EXPECT_NE(second["account"], first["account"]);

    const Wire signedIn = SignIn(first["account"], first["password"].get<std::string>());
    ASSERT_EQ(Status(signedIn), 1000);
    const std::string token = signedIn.value("qorToken", "");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(SlotInit(token), 1000);
    // A second sign-in replaces the first token, as a second lobby login does.
    const std::string again = SignIn(first["account"], first["password"].get<std::string>()).value("qorToken", "");
    // The new token is tried first, so a refusal of the old one next shows a replacement and not a
    // server that takes no token.
    EXPECT_EQ(SlotInit(again), 1000);
    EXPECT_NE(SlotInit(token), 1000);
}

TEST_F(ServiceTokenTest, AWrongPasswordOrAMalformedRequestIsRefusedWithItsStatus) {
    const Wire made = Create();
    const Wire refused = SignIn(made["account"], "not-the-password");
    EXPECT_EQ(Status(refused), 1701);
    EXPECT_FALSE(refused.contains("qorToken"));
    struct Case {
        std::string path, body;
    };
    // An action other than Quick, a body that is no JSON, and JSON that is no object. These also
    // fail at the HTTP level with 400.
    const Case cases[] = {
        {"/ServiceToken/LoginService/CreateAccount", R"({"action":"Facebook"})"},
        {"/ServiceToken/LoginService/CreateAccount", "not json"},
        {"/ServiceToken/LoginService/LoginRequest", "[]"},
    };
    for (const Case& c : cases) {
        const auto [http, reply] = Post(c.path, c.body);
        EXPECT_EQ(http, 400) << c.path << " " << c.body;
        EXPECT_EQ(Status(reply), 1001) << c.path << " " << c.body;
    }
}

}  // namespace
