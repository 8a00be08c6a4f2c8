/*
 * Runs the game's network proxy and HTTP handler against a local server with scripted answers, and
 * checks resends, giving up, refusals, token waits and what is logged. A spin goes from SendSpin
 * through the proxy and the handler over a socket to GameServer, which records it and takes the
 * next answer from its script. The reply is queued in the proxy and broadcast under its code, and
 * SpinListener takes it out of the queue. The server answers on its own threads, so its lists are
 * guarded by a mutex, while the game moves on only as a test runs engine frames.
 */
#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "core/MessageRequest.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/support/FixtureServer.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/net/HTTPHandler.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/protocol/RequestRecords.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace TransportFixture {

// Takes the replies the way the game's flow commands do.
struct SpinListener {
    std::shared_ptr<Korvane::Slot::NetworkProxy> networkProxy;
    std::vector<std::string> replies;
    std::vector<std::string> failures;
    // Takes one reply out for each notice, so the proxy's queue is empty again once the notices
    // have been handled. A reply without an entity is kept as an empty text.
    void OnSpinResponse() { replies.push_back(networkProxy->DequeueResponse().entity.value_or("")); }
    void OnLoginReturn() { replies.push_back("login " + networkProxy->DequeueResponse().code.value_or("")); }
    // Puts code and status into one text, such as "h5.spinResponse 1703" for a refusal. The
    // failure is read without a check, so the proxy has to store it before it sends this notice.
    void OnRequestFail() {
        const auto& failure = *networkProxy->LastFailure();
        failures.push_back(failure.code + " " + std::to_string(failure.statuscode));
    }
};

}  // namespace TransportFixture

using namespace TransportFixture;

// A reply's code is also the name of the message that announces it. A code not listed here, such
// as "gs.IDLE_REMIND", calls no method, and its reply stays in the proxy's queue.
ENGINE_TYPE(TransportFixture::SpinListener, "TransportFixture.SpinListener") {
    using Korvane::Slot::NetworkProxy;
    type.Field("networkProxy", &SpinListener::networkProxy, {{"inject"}})
        .Method("OnSpinResponse", &SpinListener::OnSpinResponse,
                {MessageListenerAttribute(NetworkProxy::SPIN_RESPONSE)})
        .Method("OnLoginReturn", &SpinListener::OnLoginReturn, {MessageListenerAttribute(NetworkProxy::LOGIN_RESPONSE)})
        .Method("OnRequestFail", &SpinListener::OnRequestFail,
                {MessageListenerAttribute(NetworkProxy::ON_REQUEST_FAIL)});
}

namespace {

using Korvane::Slot::NetworkProxy;

// Fail is an HTTP 500 and Garbage a body that is not JSON; both count as failed attempts. Refuse
// is a readable reply with status 1703, and OtherCode a good reply under a code the listener does
// not hear. Hang holds the reply back.
enum class Answer { Ok, Fail, Garbage, Refuse, Hang, OtherCode };

// A distinctive text, so that finding it in a log record cannot be a chance match.
constexpr const char* kTransportToken = "eyJ.secret-token.123";

// The slot game server as the transport meets it: answers scripted per request, requests recorded.
class GameServer {
public:
    GameServer() {
        server_.Post(Korvane::Slot::HTTPHandler::POST_URL, [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer = Answer::Ok;
            {
                // The request is recorded before it is answered, so even one that hangs is
                // counted. An empty script means Ok. The lock ends before Reply, because a hanging
                // answer would otherwise block Bodies() and Script() on the test's thread.
                std::lock_guard lock(mutex_);
                bodies_.push_back(req.body);
                tokens_.push_back(req.get_header_value("Authorization"));
                if (!script_.empty()) {
                    answer = script_.front();
                    script_.pop_front();
                }
            }
            Reply(answer, res);
        });
        port_ = testsupport::StartServer(server_, thread_);
    }
    ~GameServer() {
        // Set before the server is stopped, so a handler that is still hanging leaves its loop at
        // the next check and does not hold up the shutdown.
        release_ = true;
        testsupport::StopServer(server_, thread_);
    }
    // Adds to the end: answers that have not been used yet are given before the new ones.
    void Script(std::initializer_list<Answer> answers) {
        std::lock_guard lock(mutex_);
        script_.insert(script_.end(), answers);
    }
    // Returns a copy made under the lock, so a test can walk through it while further requests
    // come in.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::vector<std::string> Tokens() {
        std::lock_guard lock(mutex_);
        return tokens_;
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void Reply(Answer answer, httplib::Response& res) {
        // The entity is itself JSON carried as a string and is inserted as it is, so the caller
        // must pass it with its quotes already escaped.
        auto envelope = [](int status, const char* code, const std::string& entity) {
            return R"({"retstatus":{"statuscode":)" + std::to_string(status) + R"(,"statusMsg":"Busy"},"code":")" +
                   code + R"(","entity":")" + entity + R"("})";
        };
        switch (answer) {
            case Answer::Ok:
                res.set_content(envelope(1000, NetworkProxy::SPIN_RESPONSE, R"({\"gameSeq\":\"g1\",\"jwt\":\"x\"})"),
                                "application/json");
                break;
            case Answer::OtherCode: res.set_content(envelope(1000, "gs.IDLE_REMIND", ""), "application/json"); break;
            case Answer::Refuse:
                res.set_content(envelope(1703, NetworkProxy::SPIN_RESPONSE, ""), "application/json");
                break;
            case Answer::Fail: res.status = 500; break;
            case Answer::Garbage: res.set_content("<html>gateway</html>", "text/html"); break;
            case Answer::Hang:
                // At most 2000 waits of 5 ms, about ten seconds of real time. The client's give-up
                // is measured on the engine clock instead, so it does not depend on this length.
                for (int i = 0; i < 2000 && !release_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                res.status = 504;
                break;
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Written by the test's thread and read by a server thread outside the mutex, hence atomic.
    std::atomic<bool> release_{false};
    std::mutex mutex_;
    std::deque<Answer> script_;
    std::vector<std::string> bodies_;
    std::vector<std::string> tokens_;
};

// Opens the game as the lobby does, with the real HTTP handler bound as its network, and collects
// in lists what reaches the lobby and the host.
class SlotTransportTest : public slottest::SlotSceneFixture {
protected:
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.INetwork</bind><to>Korvane.Slot.HTTPHandler</to></BindMap>\n";
    }

    void SetUp() override {
        SlotSceneFixture::SetUp();
        // Engine frames can pass much faster than a socket answers. Waiting on the HTTP pump in
        // each frame gives real replies time to arrive before a test's frame limit runs out.
        httpHook =
            engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        scene->AddComponent<Korvane::MonoListener>();
        GameBridge* bridge = GameBridge::Instance();
        // This hook and the refresh check read the fixture's members on every call, so a test can
        // change `token` or `refreshing` midway and the transport sees it.
        bridge->RegisterJWT([this] { return token; }, [](const std::string&) {});
        bridge->RegisterCheckJWTRefreshCallBack([this] { return refreshing; });
        bridge->RegisterForceLogOutCallBack([this](const std::string& msg) { logouts.push_back(msg); });
        bridge->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
                if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_ERROR_RESPONSE)
                    errors.push_back(std::to_string(args.at(0).As<int32_t>()) + " " + args.at(1).As<std::string>());
            },
            [] { return int64_t{0}; });
        Korvane::Slot::SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();
        auto& agent = dynamic_cast<Korvane::Slot::SlotAgent&>(bridge->GameProvider());
        // The port is known only once the server has started, so the address is handed over here,
        // before the proxy connects.
        agent.LobbyToGameData().gameInfo.gameServerIp = server.Address();
        // Popups are kept as whole requests with their callbacks, so a test can press the button
        // later, even after the game has gone.
        agent.onGameEventTrigger.Add([this](const std::string& evt, const engine::Any& param) {
            hostEvents.push_back(evt);
            if (evt == GameEvent::ON_MESSAGE_POPUP) popups.push_back(param.As<MessageRequest>());
        });
        Injector::Inject(&game);
        Shared<IListener>()->AddListener(&game);
        proxy = game.networkProxy;
        proxy->Connect();
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return proxy->isConnected; }, engine::RunLimit::Frames(10)));
    }
    // The frame hook goes first. The proxy references and the popups' callbacks are members that
    // would otherwise live on past the base teardown, so they are dropped before it releases the
    // container.
    void TearDown() override {
        engine::Engine::RemoveFrameHook(httpHook);
        proxy.reset();
        game.networkProxy.reset();
        popups.clear();
        SlotSceneFixture::TearDown();
    }

    // One live spin, as the prespin flow sends it.
    void SendSpin() {
        Korvane::Protocol::SpinRequestEntity spin;
        spin.machineType = "Quibbert";
        proxy->Send(IRequest::New(NetworkProxy::SPIN_REQUEST, spin));
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 200) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }
    // Throws std::bad_cast if the binding map did not supply the HTTP handler.
    auto& Handler() { return dynamic_cast<Korvane::Slot::HTTPHandler&>(*proxy->network); }

    GameServer server;
    int32_t httpHook = 0;
    std::string token = kTransportToken;
    bool refreshing = false;
    SpinListener game;
    std::shared_ptr<NetworkProxy> proxy;
    std::vector<std::string> logouts, errors, hostEvents;
    std::vector<MessageRequest> popups;
};

TEST_F(SlotTransportTest, FailedAttemptsAreResentSilentlyWithTheSameSerialAndTheReplyArrivesOnce) {
    server.Script({Answer::Fail, Answer::Fail, Answer::Fail, Answer::Ok});
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return !game.replies.empty(); }));
    // A few more frames, so that a reply delivered twice would show up in the counts.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(game.replies.size(), 1u);
    EXPECT_EQ(proxy->bufferResponseQueue.size(), 0u);
    EXPECT_EQ(Handler().currentRetryTimes, 0);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(logouts.empty());

    const std::vector<std::string> bodies = server.Bodies();
    // Three failures and one success make four requests, and the success sets the retry count back
    // to 0.
    ASSERT_EQ(bodies.size(), 4u);
    for (const std::string& body : bodies) EXPECT_EQ(body, bodies[0]) << "a resend is the same request";
    EXPECT_NE(bodies[0].find(R"(requestSN)"), std::string::npos);
    for (const std::string& sent : server.Tokens())
        EXPECT_EQ(sent, kTransportToken) << "the token as the lobby holds it";

    SendSpin();  // a new spin tells itself apart from the resends of the last
    ASSERT_TRUE(RunUntil([&] { return game.replies.size() == 2; }));
    EXPECT_NE(server.Bodies().back(), bodies[0]);
}

TEST_F(SlotTransportTest, TheFourthFailureInARowAsksForThePopupAndTheLogoutWhoseButtonStartsAFreshCycle) {
    server.Script({Answer::Fail, Answer::Garbage, Answer::Fail, Answer::Fail});
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    // Frames in which a fifth attempt or a second popup would appear if the cycle did not stop.
    engine::Engine::RunFrames(10);
    EXPECT_EQ(server.Bodies().size(), 4u) << "an unreadable reply counts as a failed attempt";
    ASSERT_EQ(popups.size(), 1u);
    // No language service is in this scene, so the popup carries the bare text key.
    EXPECT_EQ(popups[0].msg, "SYS_CONNECT_FAIL");
    EXPECT_EQ(popups[0].layoutSetting, 3);
    EXPECT_EQ(logouts, (std::vector<std::string>{"No Response.(-1)"}));
    EXPECT_EQ(Handler().currentRetryTimes, 0);

    // The button sends the same spin again. Its first attempt fails and its second succeeds, which
    // brings the total from 4 to 6. No second popup comes, because the count of failures started
    // again from 0.
    server.Script({Answer::Fail, Answer::Ok});
    popups[0].callback(0);
    ASSERT_TRUE(RunUntil([&] { return !game.replies.empty(); }));
    EXPECT_EQ(server.Bodies().size(), 6u);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(SlotTransportTest, TheConnectFailPopupShowsItsTextInThePlayersLanguage) {
    engine::GameObject* texts = engine::GameObject::Create("Language");
    // Kept inactive while the tables are filled in, so the service starts with its texts in place.
    texts->SetActive(false);
    auto* service = texts->AddComponent<Korvane::LanguageService>();
    auto table = [](std::string content) {
        auto t = std::make_shared<Korvane::LanguageTable>();
        t->languageSettings = {{"SYS_CONNECT_FAIL", std::move(content)}};
        return t;
    };
    service->languageTables = {{::LanguageType::ENG, {table("Connection failed ({0})")}},
                               {::LanguageType::SPA, {table("Fallo de conexi\u00f3n ({0})")}}};
    texts->SetActive(true);
    GameBridge::Instance()->CurrentLanguageType = static_cast<int32_t>(::LanguageType::SPA);

    server.Script({Answer::Fail, Answer::Fail, Answer::Fail, Answer::Fail});
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    // The language is switched and the service destroyed before the text is compared, so the
    // message must have been worked out when the popup was raised. The "{0}" has become the last
    // HTTP status, 500, and the two escaped bytes are the UTF-8 form of the accented o.
    GameBridge::Instance()->CurrentLanguageType = static_cast<int32_t>(::LanguageType::ENG);
    engine::Object::DestroyImmediate(texts);
    EXPECT_EQ(popups[0].msg, "Fallo de conexi\xc3\xb3n (500)");
}

TEST_F(SlotTransportTest, AReplyThatNeverComesIsGivenUpAfterThirtySecondsOfEngineTimeAndResent) {
    server.Script({Answer::Hang, Answer::Ok});
    const double sent = engine::Time::unscaledTimeAsDouble();
    SendSpin();
    // The give-up is timed on the engine clock; the resend's answer then comes over a real socket,
    // so the frames that wait for it are not part of the time bound.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Request timeout", engine::LogLevel::Warning); }, 400));
    // The warning comes in the first frames past thirty seconds, so the upper bound leaves room
    // for the frame step.
    EXPECT_GE(engine::Time::unscaledTimeAsDouble() - sent, 30.0);
    EXPECT_LT(engine::Time::unscaledTimeAsDouble() - sent, 32.0);
    ASSERT_TRUE(RunUntil([&] { return !game.replies.empty(); }, 400));
    EXPECT_EQ(server.Bodies().size(), 2u);
}

TEST_F(SlotTransportTest, ARefusedReplyGoesToTheLobbyAndTellsTheWaitingGameInsteadOfLeavingItWaiting) {
    server.Script({Answer::Refuse});
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return !game.failures.empty(); }));
    // One refusal is told in two ways: the lobby gets status and message, the game gets the
    // reply's code and status. The reply itself is neither queued nor handed to the spin handler.
    EXPECT_EQ(errors, (std::vector<std::string>{"1703 Busy"}));
    EXPECT_EQ(game.failures, (std::vector<std::string>{"h5.spinResponse 1703"}));
    EXPECT_TRUE(game.replies.empty());
    EXPECT_TRUE(proxy->bufferResponseQueue.empty());
    EXPECT_EQ(server.Bodies().size(), 1u) << "a refusal is an answer: not resent";

    server.Script({Answer::OtherCode});
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return proxy->bufferResponseQueue.size() == 1; }));
    EXPECT_EQ(proxy->bufferResponseQueue.front().code, "gs.IDLE_REMIND") << "no listener: it stays queued";
}

TEST_F(SlotTransportTest, ARequestWaitsForTheLobbysTokenRefreshAndIsDroppedWithANoticeWhenNoTokenComes) {
    refreshing = true;
    SendSpin();
    // Frames pass while the lobby is refreshing, and the request has to be held back, not sent or
    // failed.
    engine::Engine::RunFrames(20);
    EXPECT_TRUE(server.Bodies().empty());
    refreshing = false;
    ASSERT_TRUE(RunUntil([&] { return !game.replies.empty(); }));
    EXPECT_EQ(server.Bodies().size(), 1u);

    // With no refresh going on and an empty token, the request is not held. The host hears of the
    // expired token once, and the failure carries the request's own code with -1, since there was
    // no reply to take a code from.
    token.clear();
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return !game.failures.empty(); }));
    engine::Engine::RunFrames(10);
    EXPECT_EQ(std::count(hostEvents.begin(), hostEvents.end(), GameEvent::ON_TOKEN_EXPIRED), 1);
    EXPECT_EQ(game.failures, (std::vector<std::string>{"slot.spin -1"}));
    EXPECT_EQ(server.Bodies().size(), 1u) << "never sent";
}

TEST_F(SlotTransportTest, TheLoginIsAnsweredOnTheDeviceAndNoTokenOrBodyWithATokenReachesTheLog) {
    // The reply is checked right after Send, with no frame run, so the login is answered within
    // the call and never reaches the server.
    proxy->Send(IRequest::New(NetworkProxy::LOGIN_REQUEST, nullptr));
    EXPECT_EQ(game.replies, (std::vector<std::string>{"login gameLoginReturn"}));
    EXPECT_TRUE(server.Bodies().empty());

    Korvane::Protocol::SFXLoginRequestEntity withToken;
    withToken.qorToken = kTransportToken;
    // Two requests are sent and the first answer fails, so one is resent; the third answer comes
    // from the empty script and is Ok. Both replies carry the spin code, which with the login
    // makes three.
    server.Script({Answer::Fail, Answer::Ok});
    proxy->Send(IRequest::New(NetworkProxy::SFX_LOGIN_REQUEST, withToken));
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return game.replies.size() == 3; }));
    EXPECT_TRUE(log.Contains("Send : <", engine::LogLevel::Debug));
    EXPECT_TRUE(log.Contains("Quibbert", engine::LogLevel::Debug)) << "bodies without a token are logged";
    EXPECT_TRUE(log.Contains("withheld", engine::LogLevel::Debug));
    for (const engine::LogRecord& record : log.Records()) {
        EXPECT_EQ(record.message.find(kTransportToken), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find("qorToken"), std::string::npos) << record.message;
        // The Ok reply holds "jwt" inside its escaped entity, so this searches for the form in
        // which a raw reply body would show up in the log.
        EXPECT_EQ(record.message.find("\\\"jwt\\\""), std::string::npos) << record.message;
    }
}

TEST_F(SlotTransportTest, GoingHomeWithARequestInFlightStopsItAndLeavesThePopupButtonHarmless) {
    server.Script({Answer::Fail, Answer::Fail, Answer::Fail, Answer::Fail, Answer::Hang});
    SendSpin();
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    popups[0].callback(0);  // a fresh cycle: its first attempt hangs
    // A request is recorded before its answer is chosen, so the fifth body means that the hanging
    // attempt is now in flight.
    ASSERT_TRUE(RunUntil([&] { return server.Bodies().size() == 5; }));

    // With these two references gone, the release can really destroy the proxy and its transport.
    proxy.reset();
    game.networkProxy.reset();
    GameBridge::Instance()->OnRelease();  // home: the game's models and transport go
    engine::Engine::RunFrames(150);       // past the time-out of the attempt that was in flight
    // The stored callback outlives the transport it was made for. Pressing it now must send
    // nothing: the count stays at four failed attempts plus the one that hung.
    popups[0].callback(0);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(server.Bodies().size(), 5u);
    EXPECT_TRUE(game.replies.empty());
}

}  // namespace
