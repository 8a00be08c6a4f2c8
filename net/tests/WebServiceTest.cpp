/*
 * Drives WebService through real HTTP exchanges with a local server whose routes give good,
 * broken, late or missing answers. A test posts requests, pumps frames until the callbacks have
 * filled its local lists, and then compares the answers with what the server recorded and what the
 * hooks counted. The server's threads share the request log and the stop flag with the test under
 * one mutex; the hooks' data has no lock. Time-outs and hooks are static in WebService, so SetUp
 * installs them and TearDown puts them back.
 */
#include "engine/tests/EngineTestSupport.h"
#include "net/WebService.h"

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/tests/support/FixtureServer.h"
#include "net/DataStruct/LobbyRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;
using Level = WebService::eRequestLevel;

// What the fixture server saw of one request.
struct Seen {
    std::string path;
    std::string tag;
    std::string contentType;
    // Empty optional when the header was absent, which differs from a header with a blank value.
    std::optional<std::string> authorization;
    std::string body;
};

class WebServiceTest : public enginetest::EngineFixture {
protected:
    // Short for the exchanges meant to time out, generous for the rest, so a loaded machine
    // cannot turn an answer into a time-out.
    static constexpr int64_t kTimeoutMs = 250;
    static constexpr int64_t kAnswerTimeoutMs = 5000;

    void SetUp() override {
        EngineFixture::SetUp();
        WebService::SetRequestTimeoutMilliseconds(kAnswerTimeoutMs);
        WebService::SetDownloadTimeoutMilliseconds(kAnswerTimeoutMs);
        InstallHooks();

        server_.set_tcp_nodelay(true);
        // Makes a handler that records the request and gives a fixed answer. The inner lambda
        // copies body and status, because the handlers run on server threads long after this
        // function has returned.
        const auto reply = [this](const std::string& body, int status = 200) {
            return [this, body, status](const httplib::Request& req, httplib::Response& res) {
                Record(req);
                res.status = status;
                res.set_content(body, "application/json");
            };
        };
        server_.Post("/ok", reply(R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"lv":3,"more":[1]})"));
        server_.Post("/code1203", reply(R"({"retstatus":{"statuscode":1203,"statusMsg":"old"},"newVersion":"2.0"})"));
        server_.Post("/status500", reply("oops", 500));
        server_.Post("/empty", reply(""));
        server_.Post("/null", reply("null"));
        server_.Post("/notjson", reply("<html>busy</html>"));
        server_.Post("/array", reply("[1,2]"));
        server_.Post("/nostatus", reply(R"({"lv":3})"));
        server_.Post("/badtype", reply(R"({"retstatus":{"statuscode":"x"}})"));
        server_.Post("/jwt/ok", reply(R"({"retstatus":{"statuscode":1000},"jwt":"fresh.token"})"));
        server_.Post("/jwt/fail", reply(R"({"retstatus":{"statuscode":1203},"jwt":"bad.token"})"));
        server_.Post("/jwt/empty", reply(R"({"retstatus":{"statuscode":1000},"jwt":""})"));
        server_.Post("/redirect", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_redirect("/ok");
        });
        // Tells a client that judges by the status from one that needs a Location header to
        // recognise a redirect.
        server_.Post("/moved", reply("", 302));  // a redirect status without a Location
        server_.Post("/", reply(R"({"retstatus":{"statuscode":1000}})"));
        // Answers nothing until the client has given up.
        server_.Post("/hang", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::unique_lock lock(mutex_);
            // The wait of 250 + 300 = 550 ms outlasts the client's short time-out by a clear
            // margin, and stopping_ ends it early so that TearDown need not sit it out.
            changed_.wait_for(lock, std::chrono::milliseconds(kTimeoutMs + 300), [this] { return stopping_; });
            res.set_content("{}", "application/json");
        });
        // Sends its body a byte at a time, too slowly to finish within the time-out.
        server_.Post("/drip", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_chunked_content_provider("application/json", [this](size_t offset, httplib::DataSink& sink) {
                std::unique_lock lock(mutex_);
                // Twelve pieces at 60 ms take about 720 ms against a time-out of 250 ms. Bytes
                // keep arriving all the while, so the exchange fails only if the time-out covers
                // the whole of it and not the gaps between reads.
                if (offset >= 12 ||
                    changed_.wait_for(lock, std::chrono::milliseconds(60), [this] { return stopping_; })) {
                    sink.done();
                    return true;
                }
                sink.write("{", 1);
                return true;
            });
        });
        server_.Get("/file", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("service setting", "text/plain");
        });
        server_.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
            // The lengths 16 here and 9 below are explicit because the bytes contain zeros, at
            // which a plain C string would end.
            std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
            // Width 40 and height 30, highest byte first as PNG stores them: 40 becomes 00 00 00
            // 28 in hex. The texture test expects this width.
            for (uint32_t v : {40u, 30u})
                for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(v >> shift));
            png.append("\x08\x06\0\0\0\x12\x34\x56\x78", 9);
            res.set_content(png, "image/png");
        });
        server_.Get("/hang", [this](const httplib::Request& req, httplib::Response&) {
            Record(req);
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, std::chrono::milliseconds(kTimeoutMs + 300), [this] { return stopping_; });
        });

        port_ = testsupport::StartServer(server_, thread_);
    }

    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock that the waiting handlers use. Otherwise the change could fall
            // between a handler's check and its sleep, and the notification would be lost.
            stopping_ = true;
        }
        changed_.notify_all();
        EngineFixture::TearDown();
        testsupport::StopServer(server_, thread_);
        // The hooks hold a pointer to this fixture and would outlive it, so they are cleared while
        // it still exists.
        WebService::hooks() = {};
        WebService::SetRequestTimeoutMilliseconds(10'000);
        WebService::SetDownloadTimeoutMilliseconds(30'000);
    }

    void InstallHooks() {
        WebService::hooks().getJWT = [this] { return token_; };
        // Keeps a history besides the current token, so a test can tell a token that was not
        // stored from one stored and then replaced. A missing token is noted as <null>.
        WebService::hooks().setJWT = [this](const std::optional<std::string>& jwt) {
            storedTokens_.push_back(jwt.value_or("<null>"));
            token_ = jwt.value_or("");
        };
        // Counted as the app root counts its masks.
        WebService::hooks().setMask = [this](int32_t type, bool show, bool forceHide) {
            // masks_ holds how many shows are still open, shows_ how many there have been. Two
            // shows and one hide leave 1; a further hide gives 0, and the count does not go below
            // that. forceHide drops it to 0 at once.
            int& count = masks_[type];
            if (show) {
                ++count;
                ++shows_[type];
            } else if (forceHide || --count <= 0) {
                count = 0;
            }
        };
        WebService::hooks().showOkMessage = [this](const std::string& message) { messages_.push_back(message); };
    }

    std::string Url(const std::string& path) const { return testsupport::LoopbackUrl(port_, path); }

    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        Seen seen{req.path, req.get_param_value("n"), req.get_header_value("Content-Type"), std::nullopt, req.body};
        // get_header_value gives an empty string for a missing header, so presence has to be asked
        // separately.
        if (req.has_header("Authorization")) seen.authorization = req.get_header_value("Authorization");
        seen_.push_back(std::move(seen));
    }
    // Returns a copy, so the caller can walk through it without the lock while the server goes on
    // recording.
    std::vector<Seen> SeenRequests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        for (const Seen& seen : SeenRequests()) tags.push_back(seen.tag);
        return tags;
    }

    // Runs frames until `done` holds, each frame waiting briefly for the exchanges, which are real.
    static bool PumpUntil(const std::function<bool()>& done) { return enginetest::PumpUntilHttp(done); }

    // Posts a reply-counting request; its answers land in `answers`.
    template <class T = LoginService_GetAccountInfo_Response>
    void PostTo(const std::string& url, std::vector<T>& answers, bool retry = true, Level level = Level::LOW) {
        // The callback refers to the caller's list, so that list has to live until the answer has
        // come or the service has dropped the request.
        WebService::Post<T>(
            url, LoginService_GetAccountInfo_Request{}, [&answers](T reply) { answers.push_back(reply); }, retry,
            level);
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    // Guards stopping_ and seen_, which the server's threads use. The members from token_ on are
    // read and written without it, so the hooks have to run on the test's thread.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::vector<Seen> seen_;

    std::string token_ = "tok.raw-123";
    std::vector<std::string> storedTokens_;
    std::map<int32_t, int> masks_;
    std::map<int32_t, int> shows_;
    std::vector<std::string> messages_;
};

// One exchange and its outcome. The attempts include the first send: with retry a dead exchange
// takes 1 + 3 = 4, without it 1.
struct ExchangeCase {
    const char* name;
    std::string path;  // empty: a port where nothing listens
    bool retry;
    int32_t status;
    int attempts;
};

// For each case a second request is queued behind the first. Its answer proves that the queue
// moved on, whatever became of the exchange before it.
TEST_F(WebServiceTest, EveryExchangeIsAnsweredOnceAndTheQueueGoesOn) {
    const ExchangeCase cases[] = {
        {"reply mapped", "/ok", true, 1000, 1},
        {"server error code passes through", "/code1203", true, 1203, 1},
        {"HTTP error, retried", "/status500", true, LobbyStatus::NoResponseRetried, 4},
        {"HTTP error, no retry", "/status500", false, LobbyStatus::NoResponse, 1},
        {"time-out, retried", "/hang", true, LobbyStatus::NoResponseRetried, 4},
        {"slow drip, no retry", "/drip", false, LobbyStatus::NoResponse, 1},
        {"connection refused, retried", "", true, LobbyStatus::NoResponseRetried, 4},
        {"empty body", "/empty", true, LobbyStatus::DataError, 1},
        {"body null", "/null", true, LobbyStatus::DataError, 1},
        {"body not JSON", "/notjson", true, LobbyStatus::DataError, 1},
        {"JSON array", "/array", true, LobbyStatus::DataError, 1},
        {"JSON without retstatus", "/nostatus", true, LobbyStatus::DataError, 1},
        {"member of the wrong type", "/badtype", true, LobbyStatus::DataError, 1},
        {"redirect", "/redirect", true, LobbyStatus::Redirected, 1},
        {"redirect status without a location", "/moved", true, LobbyStatus::Redirected, 1},
    };
    // Nothing listens at this address, so these attempts leave no trace in the server's log and
    // have to be counted from the client's own log.
    const std::string refused = testsupport::LoopbackUrl(testsupport::ClosedPort(), "/lobby");
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(mutex_);
            seen_.clear();
        }
        messages_.clear();
        shows_.clear();
        engine::LogCapture log;
        std::vector<LoginService_GetAccountInfo_Response> answers, next;
        const bool timesOut = c.path == "/hang" || c.path == "/drip";
        WebService::SetRequestTimeoutMilliseconds(timesOut ? kTimeoutMs : kAnswerTimeoutMs);
        WebService::Post<LoginService_GetAccountInfo_Response>(
            c.path.empty() ? refused : Url(c.path), LoginService_GetAccountInfo_Request{},
            [&answers](LoginService_GetAccountInfo_Response reply) {
                answers.push_back(reply);
                // The callback runs before the waiting request is sent, so this gives that request
                // the long time-out. Left at 250 ms, it could fail on a slow machine.
                WebService::SetRequestTimeoutMilliseconds(kAnswerTimeoutMs);
            },
            c.retry);
        PostTo(Url("/ok?n=next"), next);  // waits behind the first

        ASSERT_TRUE(PumpUntil([&] { return !next.empty(); }));
        // A few more frames give a wrong second answer the chance to appear before the count is
        // checked.
        engine::Engine::RunFrames(3);
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0].retstatus);
        EXPECT_EQ(answers[0].retstatus->statuscode, c.status);
        EXPECT_EQ(next.size(), 1u);

        const std::vector<Seen> seen = SeenRequests();
        ASSERT_FALSE(seen.empty());
        // The last recorded request is the "next" one and is taken off. For /redirect this leaves
        // 1, which also shows that the client did not follow it: a followed redirect would have
        // added a request for /ok.
        const size_t attempts = c.path.empty() ? 0 : seen.size() - 1;
        if (!c.path.empty()) {
            EXPECT_EQ(attempts, static_cast<size_t>(c.attempts));
        }
        size_t failures = 0;
        // A failed attempt writes one such line, so the lines match the attempts even where the
        // server saw nothing.
        for (const engine::LogRecord& record : log.Records())
            if (record.message.starts_with("[WebService] Status Code : ")) ++failures;
        if (c.status == LobbyStatus::NoResponseRetried || c.status == LobbyStatus::NoResponse) {
            EXPECT_EQ(failures, static_cast<size_t>(c.attempts));
        }
        for (const Seen& s : seen) {
            EXPECT_EQ(s.contentType, "application/json");
            // The token goes out as it is, without a scheme word in front.
            EXPECT_EQ(s.authorization, "tok.raw-123");
            EXPECT_EQ(s.body, "{}");
        }
        EXPECT_EQ(seen.back().tag, "next");

        EXPECT_EQ(masks_[WebService::MASK_EMPTY], 0);
        EXPECT_EQ(masks_[WebService::MASK_RESOURCE_LOADING], 0);
        // The loading mask appears for resends, so with 4 attempts it is shown 3 times.
        EXPECT_EQ(shows_[WebService::MASK_RESOURCE_LOADING], c.attempts - 1);
        // The empty mask is shown once for an attempt, and the + 1 belongs to the "next" request:
        // 5 for a case with 4 attempts, 2 for a plain success.
        EXPECT_EQ(shows_[WebService::MASK_EMPTY], c.attempts + 1);
        EXPECT_EQ(messages_, c.status == LobbyStatus::Redirected ? std::vector<std::string>{"COMMON_MOVE_TEMPORARILY"}
                                                                 : std::vector<std::string>{});
        EXPECT_TRUE(WebService::Instance().senderIdle());
    }
}

// A client that compared the requested URL with the final one would take these spellings for
// redirects, since a missing path, an upper-case scheme or dot segments change when the URL is
// normalised. The status has to come from the exchange, and the redirect message must stay away.
TEST_F(WebServiceTest, RedirectsAreTheExchangesOwnNotTheUrlsSpelling) {
    const std::string hostPort = "127.0.0.1:" + std::to_string(port_);
    const struct {
        const char* name;
        std::string url;
        bool retry;
        int32_t status;
    } cases[] = {
        {"no path", "http://" + hostPort, true, 1000},
        {"upper-case scheme", "HTTP://" + hostPort + "/ok", true, 1000},
        {"dot segments", "http://" + hostPort + "/x/../ok", true, 1000},
        {"single dot segment", "http://" + hostPort + "/./ok", true, 1000},
        {"unsupported scheme", "gopher://" + hostPort + "/ok", false, LobbyStatus::NoResponse},
        {"unsupported scheme, retried", "ftp://" + hostPort + "/ok", true, LobbyStatus::NoResponseRetried},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        std::vector<LoginService_GetAccountInfo_Response> answers;
        PostTo(c.url, answers, c.retry);
        ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
        ASSERT_TRUE(answers[0].retstatus);
        EXPECT_EQ(answers[0].retstatus->statuscode, c.status);
        EXPECT_TRUE(messages_.empty());
    }
}

TEST_F(WebServiceTest, HighGoesBeforeLowWithoutInterruptingAndCallbacksOnlyQueue) {
    std::vector<std::string> answered;
    const auto post = [&](const std::string& tag, Level level, std::function<void()> then = {}) {
        WebService::Post<LoginService_GetAccountInfo_Response>(
            Url("/ok?n=" + tag), LoginService_GetAccountInfo_Request{},
            [&answered, tag, then](LoginService_GetAccountInfo_Response) {
                answered.push_back(tag);
                if (then) then();
            },
            true, level);
    };
    // A start value that no correct run produces, so the 0 checked later proves that the callback
    // set it.
    size_t activeInCallback = 99;
    post("A", Level::LOW, [&] {
        post("D", Level::LOW);
        activeInCallback = engine::HttpPump::Instance().ActiveRequestCount();
    });
    // With the sender idle the exchange starts at once.
    EXPECT_FALSE(WebService::Instance().senderIdle());
    EXPECT_EQ(engine::HttpPump::Instance().ActiveRequestCount(), 1u);
    post("B", Level::LOW);
    post("C", Level::LOW);
    post("H", Level::HIGH);
    // B, C and H wait; A has already left the queue for the sender.
    EXPECT_EQ(WebService::Instance().queuedCount(), 3u);

    ASSERT_TRUE(PumpUntil([&] { return answered.size() == 5; }));
    // When A is answered, H, B and C are waiting and D joins at the end. H overtakes B and C but
    // did not interrupt A, and requests of equal level keep their order.
    EXPECT_EQ(answered, (std::vector<std::string>{"A", "H", "B", "C", "D"}));
    // The server saw the same order, so the sending was ordered and not merely the callbacks.
    EXPECT_EQ(Tags(), answered);
    EXPECT_EQ(activeInCallback, 0u);  // D was queued, not sent from inside A's callback
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(WebService::Instance().senderIdle());
}

TEST_F(WebServiceTest, TokenRefreshStoresOnlyASuccessfulNonEmptyToken) {
    // The failing reply does carry a token, so its status has to be checked before the token is
    // stored. The successful case comes last, so the earlier ones cannot lean on its token.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"/jwt/fail", {}}, {"/jwt/empty", {}}, {"/jwt/ok", {"fresh.token"}}};
    for (const auto& [path, stored] : cases) {
        SCOPED_TRACE(path);
        storedTokens_.clear();
        bool done = false;
        WebService::Post<JWTRefresh_Response>(
            Url(path), JWTRefresh_Request{}, [&](JWTRefresh_Response) { done = true; }, true, Level::HIGH, nullptr,
            false);
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        EXPECT_EQ(storedTokens_, stored);
    }
    EXPECT_EQ(token_, "fresh.token");
    EXPECT_EQ(shows_[WebService::MASK_EMPTY], 0);  // posted without the mask
}

TEST_F(WebServiceTest, WithoutATokenNoAuthorizationHeaderIsSent) {
    token_.clear();
    std::vector<LoginService_GetAccountInfo_Response> answers;
    PostTo(Url("/ok"), answers);
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(SeenRequests().size(), 1u);
    // The header has to be absent altogether, not sent with a blank value.
    EXPECT_FALSE(SeenRequests()[0].authorization);
    EXPECT_EQ(SeenRequests()[0].contentType, "application/json");
}

// This body has a token field of its own. As long as getJWT gives no token the request stays in
// the queue, and the field is filled when it is sent: "late.token" did not exist yet when Post was
// called.
TEST_F(WebServiceTest, TokenCarryingBodyWaitsForATokenAndIsFilledOnSending) {
    token_.clear();
    bool done = false;
    QORLobby::BaseRequest body("lobby");
    body.memberId = "m1";
    WebService::Post<ServerCommonData>(Url("/ok"), body, [&](ServerCommonData) { done = true; });
    // Several frames in which a request that did not wait would have been sent.
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(SeenRequests().empty());
    EXPECT_EQ(WebService::Instance().queuedCount(), 1u);

    token_ = "late.token";
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    ASSERT_EQ(SeenRequests().size(), 1u);
    EXPECT_EQ(SeenRequests()[0].body,
              R"({"baseUrl":"lobby","baseSendTime":0.25,"baseQorToken":"late.token","memberId":"m1"})");
}

// Covers a request being sent, one waiting behind it and a GET started through CDNRequest_Get. All
// three callers must get one answer with the status Dropped, because a caller without an answer
// would wait for good.
TEST_F(WebServiceTest, ResetAnswersEveryDroppedRequestOnceInALaterFrame) {
    std::vector<LoginService_GetAccountInfo_Response> inFlight, queued, beside;
    PostTo(Url("/hang"), inFlight);
    PostTo(Url("/ok"), queued);
    WebService::Instance().CDNRequest_Get<LoginService_GetAccountInfo_Response>(
        Url("/hang"), [&](LoginService_GetAccountInfo_Response reply) { beside.push_back(reply); });
    // Lets the exchanges get under way, so that Reset has something to cut off.
    engine::Engine::RunFrames(2);

    engine::LogCapture log;
    WebService::Instance().Reset();
    EXPECT_TRUE(WebService::isDisposed());
    EXPECT_TRUE(log.Contains("WebService Disposed"));
    EXPECT_TRUE(inFlight.empty());  // not from inside Reset
    engine::Engine::RunFrames(1);
    ASSERT_EQ(inFlight.size(), 1u);
    ASSERT_EQ(queued.size(), 1u);
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_EQ(beside[0].retstatus->statuscode, LobbyStatus::Dropped);
    EXPECT_EQ(inFlight[0].retstatus->statuscode, LobbyStatus::Dropped);
    EXPECT_EQ(queued[0].retstatus->statuscode, LobbyStatus::Dropped);
    // The in-flight post had shown the mask and did not end normally, so Reset has to take it
    // down.
    EXPECT_EQ(masks_[WebService::MASK_EMPTY], 0);

    // The next use makes a fresh, usable service.
    std::vector<LoginService_GetAccountInfo_Response> after;
    PostTo(Url("/ok"), after);
    EXPECT_FALSE(WebService::isDisposed());
    ASSERT_TRUE(PumpUntil([&] { return !after.empty(); }));
    engine::Engine::RunFrames(5);
    EXPECT_EQ(after[0].retstatus->statuscode, 1000);
    // A whole exchange and more frames have passed on the new service, and the dropped requests
    // still have their single answer.
    EXPECT_EQ(inFlight.size(), 1u);
    EXPECT_EQ(queued.size(), 1u);
    EXPECT_EQ(beside.size(), 1u);
}

TEST_F(WebServiceTest, ResetDuringAResendReleasesBothMasks) {
    WebService::SetRequestTimeoutMilliseconds(kTimeoutMs);
    std::vector<LoginService_GetAccountInfo_Response> answers;
    PostTo(Url("/hang"), answers);
    // Waits until the service is in the middle of its resends, the state in which both masks are
    // up at once.
    ASSERT_TRUE(PumpUntil([] { return WebService::Instance().retryTimes() == 2; }));
    EXPECT_EQ(masks_[WebService::MASK_RESOURCE_LOADING], 1);
    EXPECT_EQ(masks_[WebService::MASK_EMPTY], 1);
    WebService::Instance().Reset();
    // Checked before another frame runs: the masks go down inside Reset, while the answer follows
    // a frame later.
    EXPECT_EQ(masks_[WebService::MASK_RESOURCE_LOADING], 0);
    EXPECT_EQ(masks_[WebService::MASK_EMPTY], 0);
    engine::Engine::RunFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].retstatus->statuscode, LobbyStatus::Dropped);
}

TEST_F(WebServiceTest, ARequestStartedOnAResetServiceIsAnsweredAsDropped) {
    // The reference stays usable after Reset as long as no frame has run, and the test does not
    // touch it after RunFrames.
    WebService& old = WebService::Instance();
    old.Reset();
    // A fresh service in the same frame, before the old one is gone, does not revive it.
    WebService& fresh = WebService::Instance();
    ASSERT_NE(&fresh, &old);
    // The flag describes the current service, so creating the fresh one clears it although the old
    // one stays reset.
    EXPECT_FALSE(WebService::isDisposed());
    std::vector<LoginService_GetAccountInfo_Response> answers;
    engine::LogCapture log;
    old.CDNRequest_Get<LoginService_GetAccountInfo_Response>(
        Url("/ok"), [&](LoginService_GetAccountInfo_Response reply) { answers.push_back(reply); });
    EXPECT_TRUE(answers.empty());
    engine::Engine::RunFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].retstatus->statuscode, LobbyStatus::Dropped);
    // The request was turned down before it reached the network; the answer comes from the old
    // service itself.
    EXPECT_TRUE(SeenRequests().empty());
}

// The exception is caught and logged as an error, so the sender gets to the second request. Had it
// escaped, the frame loop or the queue behind it would have stopped.
TEST_F(WebServiceTest, ACallbackThatThrowsDoesNotStopTheQueue) {
    std::vector<LoginService_GetAccountInfo_Response> answers;
    WebService::Post<LoginService_GetAccountInfo_Response>(
        Url("/ok"), LoginService_GetAccountInfo_Request{},
        [](LoginService_GetAccountInfo_Response) { throw std::runtime_error("caller failed"); });
    PostTo(Url("/ok"), answers);
    engine::LogCapture log;
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    EXPECT_TRUE(log.Contains("caller failed", engine::LogLevel::Error));
}

TEST_F(WebServiceTest, DownloadFileCallsExactlyOneOfItsCallbacks) {
    // The server has no route for /missing and answers with an error status, which has to count as
    // a failure just as the time-out of /hang does.
    const std::tuple<std::string, int, int, std::string> cases[] = {
        {"/file", 1, 0, "service setting"}, {"/hang", 0, 1, ""}, {"/missing", 0, 1, ""}};
    for (const auto& [path, completes, fails, text] : cases) {
        SCOPED_TRACE(path);
        int completed = 0, failed = 0;
        std::string received;
        WebService::SetDownloadTimeoutMilliseconds(path == "/hang" ? kTimeoutMs : kAnswerTimeoutMs);
        WebService::Instance().StartCoroutine(WebService::DownloadFile(
            Url(path),
            [&](std::string body) {
                ++completed;
                received = body;
            },
            [&] { ++failed; }));
        ASSERT_TRUE(PumpUntil([&] { return completed + failed > 0; }));
        // Extra frames after the first callback, so that a second one, of either kind, would be
        // counted.
        engine::Engine::RunFrames(3);
        EXPECT_EQ(completed, completes);
        EXPECT_EQ(failed, fails);
        EXPECT_EQ(received, text);
    }
}

// A failed download still calls back once, with a null texture, so a caller has a single place to
// continue from. The check reads null as width 0.
TEST_F(WebServiceTest, DownloadTextureGivesATextureOrNull) {
    const std::pair<std::string, int32_t> cases[] = {{"", 0}, {Url("/missing"), 0}, {Url("/image.png"), 40}};
    for (const auto& [url, width] : cases) {
        SCOPED_TRACE(url);
        int calls = 0;
        std::shared_ptr<engine::Texture2D> texture;
        WebService& service = WebService::Instance();
        service.StartCoroutine(service.DownloadTexture(url, true, [&](std::shared_ptr<engine::Texture2D> t) {
            ++calls;
            texture = std::move(t);
        }));
        ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(texture ? texture->width() : 0, width);
    }
}

// The answer follows the device setting alone: it is false for NotReachable although the fixture's
// server is listening. Mobile data and a local network count alike.
TEST_F(WebServiceTest, ReachabilityIsTheDevicesNetwork) {
    const std::pair<engine::NetworkReachability, bool> cases[] = {
        {engine::NetworkReachability::NotReachable, false},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, true}};
    for (const auto& [reachability, connected] : cases) {
        engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(WebService::Instance().IsConnectToServer(), connected);
    }
}

}  // namespace
