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

constexpr const char* kGatewayPath = "/includes/tools/mobile_gateway.php";

// The batched request-id gateway over real HTTP: the form field "c", the session's cookie.
class RequestGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<DevServer>(
            DevServer::Options{engine::BuildPaths::Content(),
                               engine::BuildPaths::Bundles(),
                               0,
                               engine::testing::FreshFolder("devserver-gateway") / "players.sqlite",
                               {}});
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
    }
    // A lobby method's reply; `token` goes in Authorization.
    Wire Lobby(const std::string& method, const Wire& body, const std::string& token = {}) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", token);
        const auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        return reply ? Wire::parse(reply->body, nullptr, false) : Wire();
    }
    struct Guest {
        int64_t ssid = 0;
        std::string account, password, token;
    };
    // The device's guest account, made (again) and signed in.
    Guest SignIn(const std::string& device = "g") {
        const Wire created =
            Lobby("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", device}});
        Guest guest{created.value("ssid", int64_t{0}), created.value("account", ""), created.value("password", ""), {}};
        guest.token = LogIn(guest);
        return guest;
    }
    std::string LogIn(const Guest& guest) {
        return Lobby("LoginService/Login",
                     {{"platform", 1}, {"account", guest.account}, {"password", guest.password}, {"version", "1.1.10"}})
            .value("jwt", "");
    }
    std::string Token() { return SignIn().token; }
    struct Session {
        std::string ssid, cookie;
    };
    // The session the token opens (empty when refused).
    Session Open(const std::string& token) {
        const Wire reply = Wire::parse(
            Batch(Wire::array({Wire::array({Wire::array({0, {1, 0, token, "", "device"}})}), "", 1, ""}).dump())
                .second);
        const Wire& opened = reply[1][0];
        if (opened[1] != 0) return {};
        return {opened[2]["ssid"], "PHPSESSID=" + opened[2]["session"].get<std::string>()};
    }
    // The session's answer to a batch of `packets`.
    Wire InSession(const Session& session, const Wire& packets) {
        return Wire::parse(Batch(Wire::array({packets, session.ssid, 2, ""}).dump(), session.cookie).second);
    }
    // The HTTP status and the answer.
    std::pair<int, std::string> Batch(const std::string& command, const std::string& cookie = {}) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!cookie.empty()) headers.emplace("Cookie", cookie);
        httplib::Params form;
        if (!command.empty()) form.emplace("c", command);
        const auto reply = client.Post(kGatewayPath, headers, form);
        return reply ? std::pair{reply->status, reply->body} : std::pair{0, std::string()};
    }

    std::unique_ptr<DevServer> server_;
    int port_ = 0;
};

TEST_F(RequestGatewayTest, MalformedOrSessionlessBatchesAreRefusedAndNothingButALoginOpensOne) {
    struct Case {
        std::string command;
        int status;
        std::string answer;
    };
    const Case cases[] = {
        {"", 400, R"([1,"expected c = [packets, ssid, sequence, key]"])"},
        {"not json", 400, R"([1,"expected c = [packets, ssid, sequence, key]"])"},
        {R"([["x"],"",1,""])", 400, R"([1,"a packet is neither {rid, data} nor [rid, data]"])"},
        {R"([[{"rid":57,"data":null}],"",1,""])", 200, R"([0,[[57,1,{"message":"log in first"}]]])"},
        {R"([[{"rid":0,"data":{"token":"nope"}}],"",1,""])", 200, R"([0,[[0,1,{"message":"token refused"}]]])"},
        {R"([[{"rid":0,"data":{"token":7}}],null,1,""])", 200, R"([0,[[0,1,{"message":"token refused"}]]])"},
        {R"([[[57,null]],"1",2,""])", 200, R"([1,"no session"])"},
    };
    for (const Case& c : cases) EXPECT_EQ(Batch(c.command), std::pair(c.status, c.answer)) << c.command;
}

TEST_F(RequestGatewayTest, ALobbyTokenOpensASessionWhoseCookieCarriesTheBatches) {
    const auto [status, answer] =
        Batch(Wire::array({Wire::array({{{"rid", 0}, {"data", {{"token", Token()}}}}}), "", 1, ""}).dump());
    ASSERT_EQ(status, 200);
    const Wire opened = Wire::parse(answer)[1][0];
    ASSERT_EQ(opened[1], 0) << answer;
    const std::string ssid = opened[2]["ssid"], session = opened[2]["session"];
    EXPECT_EQ(opened[2]["newbie"], 1);

    const std::string batch = Wire::array({Wire::array({{{"rid", 57}, {"data", nullptr}},
                                                        {{"rid", 472}, {"data", {{"id", 3}}}},
                                                        Wire::array({72, {{"season", 1}, {"type", 1}}}),
                                                        {{"rid", 9}, {"data", nullptr}}}),
                                           ssid, 2, ""})
                                  .dump();
    EXPECT_EQ(Batch(batch, "PHPSESSID=" + session),
              std::pair(200, std::string(R"([0,[[57,0,{"rid":57}],[472,0,{"id":3}],[72,0,{"season":1,"type":1}],)"
                                         R"([9,1,{"message":"unknown request"}]]])")));
    EXPECT_EQ(Batch(batch, "PHPSESSID=other"), std::pair(200, std::string(R"([1,"no session"])")));
    EXPECT_EQ(Batch(batch), std::pair(200, std::string(R"([1,"no session"])")));
}

// The lobby's quests, binding and invitation requests answered in a session by the lobby's
// services: each entry [rid, 0, data] or [rid, status, {"message"}] for a refusal.
TEST_F(RequestGatewayTest, TheQuestsBindingAndInvitationRequestsAreAnsweredByTheLobbysServices) {
    const std::string token = Token();
    const Wire opened =
        Wire::parse(Batch(Wire::array({Wire::array({Wire::array({0, {1, 0, token, "", "device"}})}), "", 1, ""}).dump())
                        .second)[1][0];
    ASSERT_EQ(opened[1], 0) << opened.dump();
    const std::string ssid = opened[2]["ssid"], cookie = "PHPSESSID=" + opened[2]["session"].get<std::string>();
    const auto entries = [&](const Wire& packets) {
        const auto [status, answer] = Batch(Wire::array({packets, ssid, 2, ""}).dump(), cookie);
        EXPECT_EQ(status, 200);
        const Wire reply = Wire::parse(answer);
        EXPECT_EQ(reply[0], 0) << answer;
        return reply[1];
    };

    const Wire quests = entries(Wire::array({Wire::array({91, nullptr}), Wire::array({92, nullptr}),
                                             Wire::array({93, {{"1", 4}}}), Wire::array({96, {1}})}));
    ASSERT_EQ(quests.size(), 4u) << quests.dump();
    EXPECT_EQ(quests[0][1], 0);
    EXPECT_EQ(quests[0][2]["1"], Wire::array({0, 0}));  // the server counts progress itself
    EXPECT_EQ(quests[1][1], 0);
    EXPECT_TRUE(quests[1][2]["dy"][0].is_array() && quests[1][2]["ah"].is_array()) << quests[1].dump();
    EXPECT_EQ(quests[2], Wire::array({93, 0, Wire::array()}));
    EXPECT_EQ(quests[3][0], 96);  // not finished: refused, with the reason
    EXPECT_EQ(quests[3][1], 1002);
    EXPECT_EQ(quests[3][2]["message"], "the quest is not finished");

    // A binding's refusals read as the binding's codes; an invitation pays each friend once.
    const Wire social = entries(Wire::array({Wire::array({2, {0, "token"}}), Wire::array({62, {"f1", "f2"}})}));
    ASSERT_EQ(social.size(), 2u) << social.dump();
    EXPECT_EQ(social[0][0], 2);
    EXPECT_EQ(social[0][1], 11);
    EXPECT_EQ(social[1][1], 0);
    EXPECT_EQ(social[1][2], Wire::array({Wire::array({2, 0, 2000})}));  // 1,000 a friend
    EXPECT_EQ(entries(Wire::array({Wire::array({62, {"f1"}})}))[0][1], 1002);
}

// A session acts only while the lobby token it was opened with is the player's live one: after a
// new login, a refresh, a sign-out, a new open or the account made again on the device, its quests
// request and its binding answer "no session" and the binding binds nothing; a session opened with
// the live token answers.
TEST_F(RequestGatewayTest, ASessionEndsWithTheLobbyTokenItWasOpenedWith) {
    enum class Then { NewLogin, Refresh, SignOut, NewOpen, AccountMadeAgain };
    struct Case {
        const char* what;
        Then then;
    };
    const Case cases[] = {{"a new login", Then::NewLogin},
                          {"a refresh", Then::Refresh},
                          {"a sign-out", Then::SignOut},
                          {"a new open", Then::NewOpen},
                          {"the account made again", Then::AccountMadeAgain}};
    const Wire quests = Wire::array({Wire::array({91, nullptr})});
    int device = 0;
    for (const Case& c : cases) {
        for (const bool binding : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (binding ? ", rid 2" : ", rid 91"));
            Guest guest = SignIn("device-" + std::to_string(++device));
            const Session session = Open(guest.token);
            ASSERT_FALSE(session.ssid.empty());
            ASSERT_EQ(InSession(session, quests)[1][0][1], 0) << "the session answers";

            std::string live = guest.token;
            switch (c.then) {
                case Then::NewLogin: live = LogIn(guest); break;
                case Then::Refresh:
                    live = Lobby("jwtService/Refresh", {{"account", guest.account}}, guest.token).value("jwt", "");
                    break;
                case Then::SignOut:
                    EXPECT_EQ(InSession(session, Wire::array({Wire::array({0, {1, 0, "", "", "device"}})})),
                              Wire::parse(R"([0,[[0,0,{}]]])"));
                    break;
                case Then::NewOpen: ASSERT_FALSE(Open(guest.token).ssid.empty()); break;
                case Then::AccountMadeAgain: {
                    const Guest again = SignIn("device-" + std::to_string(device));
                    ASSERT_EQ(again.ssid, guest.ssid);
                    live = again.token;
                    guest = again;
                    break;
                }
            }
            ASSERT_FALSE(live.empty());

            const std::string social = "fb-" + std::to_string(device) + (binding ? "-bound" : "");
            const Wire packets = binding ? Wire::array({Wire::array({2, {1, social}})}) : quests;
            EXPECT_EQ(InSession(session, packets), Wire::parse(R"([1,"no session"])"));
            // Nothing was bound: the social account signs in as a player of its own.
            const Wire made =
                Lobby("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 1}, {"fbToken", social}});
            EXPECT_FALSE(made.value("hasaccount", true));
            EXPECT_NE(made.value("ssid", int64_t{0}), guest.ssid);
            // The player's own password still signs in, and a session opened with the live token answers.
            EXPECT_FALSE(LogIn(guest).empty());
            live = LogIn(guest);
            EXPECT_EQ(InSession(Open(live), quests)[1][0][1], 0);
        }
    }
}

// A sign-out ends the session for the requests after it in its batch too.
TEST_F(RequestGatewayTest, ASignOutEndsTheSessionForTheRestOfItsBatch) {
    const Guest guest = SignIn();
    const Session session = Open(guest.token);
    ASSERT_EQ(InSession(session, Wire::array({Wire::array({91, nullptr})}))[1][0][1], 0);
    EXPECT_EQ(InSession(session, Wire::array({Wire::array({0, {1, 0, "", "", "device"}}), Wire::array({91, nullptr})})),
              Wire::parse(R"([0,[[0,0,{}],[91,1,{"message":"log in first"}]]])"));
    EXPECT_EQ(InSession(session, Wire::array({Wire::array({91, nullptr})})), Wire::parse(R"([1,"no session"])"));
}

}  // namespace
