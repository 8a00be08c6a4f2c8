/*
 * Runs the example components against servers inside the test process and against the user events,
 * and reads the results from request counts, listener counts and captured log lines. The network
 * example talks to a DevServer, the translation example to a small stub on the fixture's server_.
 * The connection and the translation service URL are static state, so both are reset when a test
 * ends.
 */
#include "app/RequestIdSession.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "net/GoogleTranslate.h"
#include "net/transport/NetConnectErrorEvent.h"
#include "net/transport/NetManager.h"
#include "tools/dev/examples/EventExample.h"
#include "tools/dev/examples/GoogleTranslateExample.h"
#include "tools/dev/examples/NetExample.h"
#include "tools/devserver/DevServer.h"

#include <algorithm>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

using Common::Event::EventManager;
using Common::Event::EventTable::UserUpdate;

class ExamplesTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        if (!EventManager::UserEvent()) EventManager::ExInitialize();
        Engine::Net::NetManager::Reset();
    }
    void TearDown() override {
        Engine::Net::NetManager::Reset();
        Molvek::Utils::GoogleTranslate::SetServiceUrl("");
        LobbyPanelFixture::TearDown();
    }
    // Picks the captured lines of one source, in the order they were captured, so that lines from
    // elsewhere do not disturb an exact comparison. No match gives an empty list.
    std::vector<std::string> Messages(std::string_view source) const {
        std::vector<std::string> messages;
        for (const engine::LogRecord& record : log_.Records())
            if (record.source == source) messages.push_back(record.message);
        return messages;
    }
    // Starts server_ on its own thread and gives its address; the test adds its route before this
    // call.
    std::string Url() { return testsupport::LoopbackUrl(testsupport::StartServer(server_, thread_)); }

    engine::LogCapture log_;
    enginetest::ScopedLogLevel infoLevel_{engine::LogLevel::Info};
};

// The example against the devserver's gateway: refused without a session or with a token the
// lobby did not issue; in a session its three samples travel in one batch and are answered; gone,
// it no longer hears the transport. Its steps and replies go to the lobby's logging front end,
// which writes nothing.
TEST_F(ExamplesTest, TheNetworkExampleReachesTheGatewayOnlyInASessionAndWritesNothing) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("net-example") / "players.sqlite",
                                          {}};
    // The count of posts below is taken from the list of kept requests, so the list has to hold
    // the whole exchange: two account calls and three gateway posts.
    options.keptRequests = 64;
    devserver::DevServer devserver(options);
    const int port = devserver.Start();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    const auto created = nlohmann::json::parse(
        client
            .Post("/LoginService/CreateAccount", R"({"platform":1,"accountType":0,"imeiCode":"d"})", "application/json")
            ->body);
    const auto login = nlohmann::json::parse(client
                                                 .Post("/LoginService/Login",
                                                       nlohmann::json{{"platform", 1},
                                                                      {"account", created["account"]},
                                                                      {"password", created["password"]},
                                                                      {"version", "1.1.10"}}
                                                           .dump(),
                                                       "application/json")
                                                 ->body);
    auto* example = engine::GameObject::Create("Net")->AddComponent<NetExample>();
    example->gateway = devserver.BaseUrl() + RequestIdSession::GatewayScript;
    engine::Engine::RunFrames(1);
    // Counts requests for the gateway path alone, so the two account calls do not add to it.
    const auto posts = [&devserver] {
        const std::vector<std::string> paths = devserver.Requests();
        return std::count(paths.begin(), paths.end(), std::string("/") + RequestIdSession::GatewayScript);
    };
    // The server can list a request before the client has dealt with the reply, so the waits below
    // ask for both the count and a transport that is ready again.
    const auto answered = [] { return Engine::Net::NetManager::Control()->IsReadyToSend(); };

    // Without a session the sample is not posted at all, whereas a login with a wrong token is
    // posted, counted and refused.
    example->SendRequest2();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(posts(), 0);
    example->token = "not-a-lobby-token";
    example->SendRequest1();
    ASSERT_TRUE(RunUntil([&] { return posts() == 1 && answered(); }));
    EXPECT_FALSE(Engine::Net::NetManager::IsConnectToServer());

    example->token = login["jwt"].get<std::string>();
    example->SendRequest1();
    ASSERT_TRUE(RunUntil([] { return Engine::Net::NetManager::IsConnectToServer(); }));
    // The three samples are queued with no frame run between them, which lets them leave as one
    // post.
    example->SendRequest2();
    example->SendRequest3();
    example->SendRequest472(9);
    ASSERT_TRUE(RunUntil([&] { return posts() == 3 && answered(); }));  // the two logins and one batch of three
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(Engine::Net::NetManager::IsConnectToServer());

    example->Disconnect();
    EXPECT_FALSE(Engine::Net::NetManager::IsConnectToServer());
    example->SendRequest2();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(posts(), 3);

    engine::Object::DestroyImmediate(example->gameObject());
    // Sent after the example is destroyed: a subscription left behind would call into an object
    // that is gone.
    Engine::Net::NetConnectErrorEvent::DispatchEvent(Engine::Net::NetConnectErrorEvent());
    EXPECT_TRUE(Messages("NetExample").empty());
    devserver.Stop();
}

// The example listens to money changes until it lets go; its logs go through the lobby's logging
// front end, which writes nothing, so a money change, with or without its two values, shows nothing.
TEST_F(ExamplesTest, TheEventExampleListensToMoneyUntilItLetsGoAndWritesNothing) {
    auto* example = engine::GameObject::Create("Event")->AddComponent<Common::Event::EventExample>();
    // The component subscribes while it is being added, with no frame run. Count covers the whole
    // user dispatcher, so these numbers hold as long as nothing else in the fixture listens to it.
    EXPECT_EQ(EventManager::UserEvent()->Count(), 1);
    EventManager::UserEvent()->DispatchCallback(
        UserUpdate::MONEY, engine::ObjectArray{engine::Any(int64_t{500}), engine::Any(int64_t{-20})});
    // An event without values reaches the same listener, which therefore cannot count on the two
    // values being there.
    EventManager::UserEvent()->DispatchCallback(UserUpdate::MONEY, engine::ObjectArray{});
    EXPECT_TRUE(Messages("EventExample").empty());

    // Removing twice removes nothing the second time.
    example->OnClickRemoveListener();
    example->OnClickRemoveListener();
    EXPECT_EQ(EventManager::UserEvent()->Count(), 0);
    EventManager::UserEvent()->DispatchCallback(UserUpdate::MONEY, engine::ObjectArray{});
    EXPECT_TRUE(Messages("EventExample").empty());

    // One still listening lets go when it goes.
    auto* other = engine::GameObject::Create("Other")->AddComponent<Common::Event::EventExample>();
    EXPECT_EQ(EventManager::UserEvent()->Count(), 1);
    engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(EventManager::UserEvent()->Count(), 0);
}

TEST_F(ExamplesTest, TheTranslationSeriesRunsEachStepAfterTheLastAndSaysWhenNoneCame) {
    // Runs on the server's thread, hence the lock around bodies_. It refuses haha with status 500
    // and answers the rest with a JSON array of one string, such as ["en of 早安"].
    server_.Post("/translate_a/t", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        bodies_.push_back(req.get_param_value("text") + " " + req.get_param_value("tl"));
        if (req.get_param_value("text") == "haha") {
            res.status = 500;
            return;
        }
        res.set_content("[\"" + req.get_param_value("tl") + " of " + req.get_param_value("text") + "\"]", "text/plain");
    });
    const std::string url = Url();
    // The last character of the server's address is cut before it becomes the service URL. The
    // requests still have to arrive at exactly /translate_a/t, or the handler above is not
    // reached.
    Molvek::Utils::GoogleTranslate::SetServiceUrl(url.substr(0, url.size() - 1));
    auto* example = engine::GameObject::Create("Translate")->AddComponent<GoogleTranslateExample>();
    // No call here starts the series; adding the component and running frames is enough. Six
    // messages include the two refused steps, as a failure is reported and the series goes on.
    ASSERT_TRUE(RunUntil([this] { return Messages("GoogleTranslateExample").size() == 6; }));
    EXPECT_EQ(Messages("GoogleTranslateExample"),
              (std::vector<std::string>{"(no translation of haha)", "(no translation of haha)", "en of 早安",
                                        "ja of 早安", "zh-TW of おはよう", "zh-CN of 繁簡轉換"}));
    // Six requests for six steps: a refused one is not tried again.
    EXPECT_EQ(Bodies().size(), 6u);
    // What the developer panel shows of it, step by step.
    EXPECT_EQ(example->results(),
              (std::vector<std::string>{"haha: (no translation of haha)", "haha: (no translation of haha)",
                                        "早安: en of 早安", "早安: ja of 早安", "おはよう: zh-TW of おはよう",
                                        "繁簡轉換: zh-CN of 繁簡轉換"}));
}

}  // namespace
