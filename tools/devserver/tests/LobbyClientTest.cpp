/*
 * Drives the app's own WebService client against a devserver running in the same process, so that
 * a change to either side of their wire contract shows here. The fixture holds the session token
 * and lends it to the client through its hooks: the client reads it for a request and writes it
 * back when a refresh hands out a new one. Call turns the callback-based post into a plain return
 * value by running engine frames until the answer comes. The test is one long session, whose later
 * steps use the account and token left by the earlier ones.
 */
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/EngineTestSupport.h"
#include "tools/devserver/DevServer.h"

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/LobbyRecords.h"
#include "net/WebService.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

// The app's own lobby client against the devserver: the wire contract both sides keep.
class LobbyClientTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The hooks are shared by the whole process and capture this fixture, so TearDown has to
        // empty them before the fixture goes. A token taken away arrives as an absent value and is
        // kept as empty text.
        WebService::hooks().getJWT = [this] { return token_; };
        WebService::hooks().setJWT = [this](const std::optional<std::string>& jwt) { token_ = jwt.value_or(""); };
        ASSERT_GT(server_.Start(), 0);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        WebService::hooks() = {};
        server_.Stop();
    }

    // Posts as the app does and runs frames until the one answer has come, each frame waiting
    // briefly for the exchange, which is real.
    template <class T, class R>
    T Call(const std::string& method, const R& request) {
        // The callback writes into this local by reference, so the frames must run here, before
        // Call returns. An answer that never came is reported and replaced by a default record,
        // which lets the test go on to its own checks.
        std::optional<T> answer;
        WebService::Post<T>(server_.BaseUrl() + method, request, [&](T reply) { answer = std::move(reply); });
        enginetest::PumpUntilHttp([&] { return answer.has_value(); });
        EXPECT_TRUE(answer) << method << " was not answered";
        return answer.value_or(T{});
    }
    // A reply without a status reads as 0, which is none of the codes expected below.
    static int32_t Code(const ServerCommonData& reply) { return reply.retstatus ? reply.retstatus->statuscode : 0; }

    std::string token_;
    devserver::DevServer server_{{engine::BuildPaths::Content(),
                                  engine::BuildPaths::Bundles(),
                                  0,
                                  engine::testing::FreshFolder("devserver-client") / "players.sqlite",
                                  {}}};
};

TEST_F(LobbyClientTest, TheAppsClientSignsInRefreshesItsTokenAndSeesProvokedFailures) {
    LoginService_CreateAccount_Request create;
    create.platform = 1;
    create.imeiCode = "device-42";
    const auto created = Call<LoginService_CreateAccount_Response>("LoginService/CreateAccount", create);
    ASSERT_EQ(Code(created), 1000);

    LoginService_Login_Request login{1, created.account, created.password, std::string("1.1.10")};
    const auto session = Call<LoginService_Login_Response>("LoginService/Login", login);
    ASSERT_EQ(Code(session), 1000);
    ASSERT_TRUE(session.jwt);
    // The test itself stores the token of a login; a refreshed one is written by the client
    // through setJWT, which the comparison with token_ after the refresh relies on.
    token_ = *session.jwt;

    const auto info = Call<LoginService_GetAccountInfo_Response>("LoginService/GetAccountInfo",
                                                                 LoginService_GetAccountInfo_Request{});
    ASSERT_EQ(Code(info), 1000);
    EXPECT_EQ(info.userMoney, (std::vector<std::vector<int64_t>>{{2, 1000000}}));

    // The client keeps the refreshed token itself; the next request carries it.
    const auto refreshed = Call<JWTRefresh_Response>("jwtService/Refresh", JWTRefresh_Request{created.account});
    ASSERT_EQ(Code(refreshed), 1000);
    EXPECT_EQ(token_, refreshed.jwt.value_or(""));
    EXPECT_NE(token_, *session.jwt);
    EXPECT_EQ(Code(Call<LoginService_GetAvatorList_Response>("LoginService/GetAvatorList",
                                                             LoginService_GetAvatorList_Request{})),
              1000);

    // Each of the client's four attempts fails, so it answers with its own "no response".
    server_.Lobby().ProvokeStatus("MailService/GetMailList", LobbyStatus::NoResponseRetried, 4);
    EXPECT_EQ(
        Code(Call<MailService_GetMailList_Response>("MailService/GetMailList", MailService_GetMailList_Request{})), -1);
    server_.Lobby().ProvokeStatus("MailService/GetMailList", LobbyStatus::DataError);
    EXPECT_EQ(
        Code(Call<MailService_GetMailList_Response>("MailService/GetMailList", MailService_GetMailList_Request{})), -3);
    server_.Lobby().ProvokeStatus("LoginService/Login", LobbyStatus::ClientTooOld);
    const auto old = Call<LoginService_Login_Response>("LoginService/Login", login);
    EXPECT_EQ(Code(old), 1203);
    EXPECT_FALSE(old.newVersion.value_or("").empty());

    token_ = *session.jwt;  // the token the refresh replaced
    EXPECT_EQ(
        Code(Call<MailService_GetMailList_Response>("MailService/GetMailList", MailService_GetMailList_Request{})),
        1700);
}

}  // namespace
