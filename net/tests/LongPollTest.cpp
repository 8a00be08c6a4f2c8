/*
 * Drives LongPolling against a real loop-back HTTP server and checks which requests it sends and
 * which messages reach its callbacks. The server handler records each request target and then
 * blocks until the test supplies a reply under that request's index, so a test decides when a poll
 * completes. Test code advances the client by running engine frames while the handler runs on
 * server threads; the two sides share the targets, the replies and the stop flag under one mutex.
 * A typical test registers channels, waits for request n, replies to n, then waits for n+1, whose
 * query shows what the client took from the reply.
 */
#include "net/transport/LongPolling.h"

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"

#include "net/tests/NetTestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Each request waits for the reply the test gives for its position in the order of arrival.
class LongPollTest : public nettest::HttpEngineFixture {
protected:
    void SetUp() override {
        HttpEngineFixture::SetUp();
        LongPolling::Reset();
        server_.Get(R"(/sub/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            const size_t index = targets_.size();
            targets_.push_back(req.target);
            // The predicate also covers a reply stored before the request arrived. The five-second
            // limit keeps a request that no test answers from holding its server thread for good.
            changed_.wait_for(lock, std::chrono::seconds(5), [&] { return stopping_ || replies_.count(index) > 0; });
            if (!replies_.count(index)) return;
            // The text "500" selects an error status; other text is sent as the body.
            if (replies_[index] == "500")
                res.status = 500;
            else
                res.set_content(replies_[index], "text/plain");
        });
        port_ = testsupport::StartServer(server_, thread_);
        LongPolling::Initialize(testsupport::LoopbackUrl(port_));
    }
    // Polling and the engine end first, while the server still runs. The flag must be set before
    // the server stops, or a handler still waiting would hold its thread until its timeout.
    void TearDown() override {
        LongPolling::Reset();
        HttpEngineFixture::TearDown();
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        testsupport::StopServer(server_, thread_);
    }

    // Index counts from zero. The lock is taken anew for each check, so the handler can record a
    // target between frames.
    std::string WaitForRequest(size_t index) {
        const bool arrived = engine::Engine::RunUntil(
            [&] {
                std::lock_guard lock(mutex_);
                return targets_.size() > index;
            },
            engine::RunLimit::Frames(5000));
        std::lock_guard lock(mutex_);
        return arrived ? targets_[index] : std::string("(none)");
    }
    void Reply(size_t index, std::string text) {
        {
            std::lock_guard lock(mutex_);
            replies_[index] = std::move(text);
        }
        changed_.notify_all();
    }
    // The callback keeps a reference, so the vector must outlive every delivery.
    LongPolling::Callback Recorder(std::vector<std::string>& into) {
        return LongPolling::Callback([&into](const Json& message) { into.push_back(message.ToString()); });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::vector<std::string> targets_;
    std::map<size_t, std::string> replies_;
};

TEST_F(LongPollTest, ChannelChangesAskAgainAndRepliesMoveTheQuery) {
    std::vector<std::string> a;
    LongPolling::RegistryChannel("a", Recorder(a));
    LongPolling::RegistryChannel("", Recorder(a));  // ignored
    EXPECT_EQ(WaitForRequest(0), "/sub/a?e=1&t=0");
    LongPolling::RegistryChannel("b", Recorder(a));
    EXPECT_EQ(WaitForRequest(1), "/sub/a/b?e=1&t=0");
    Reply(0, R"({"c":"a","e":"old","m":"abandoned","t":"9"})");  // never read
    // No callback exists for "zz", yet its message, being last, sets the next query: "tag 2"
    // becomes e=tag+2.
    Reply(1, R"({"c":"a","e":"tg","m":{"x":1},"t":"1"},{"c":"zz","e":"tag 2","m":2,"t":"2024/1/2 3:4:5"})");
    EXPECT_EQ(WaitForRequest(2), "/sub/a/b?e=tag+2&t=2024%2F1%2F2+3%3A4%3A5");
    EXPECT_EQ(a, std::vector<std::string>{"{\"x\":1}"});
    EXPECT_EQ(LongPolling::time(), "2024/1/2 3:4:5");
    EXPECT_EQ(LongPolling::tag(), "tag 2");
}

TEST_F(LongPollTest, DeliversInOrderPastFailingHandlersAndFailedRequests) {
    std::vector<std::string> a;
    const LongPolling::Callback record = Recorder(a);
    const LongPolling::Callback fails([](const Json&) { throw std::runtime_error("handler fails"); });
    LongPolling::RegistryChannel("a", record);
    LongPolling::RegistryChannel("a", record);
    WaitForRequest(0);
    LongPolling::RegistryChannel("b", fails);
    WaitForRequest(1);  // the second channel restarted the request
    Reply(1, R"({"c":"b","e":"1","m":0,"t":"1"},{"c":"a","e":"2","m":[1],"t":"2"},{"c":"a","e":"3","m":[2],"t":"3"})");
    EXPECT_EQ(WaitForRequest(2), "/sub/a/b?e=3&t=3");
    // The callback was registered twice, so each of the two "a" messages is recorded twice, even
    // though the "b" handler threw first.
    EXPECT_EQ(a, (std::vector<std::string>{"[1]", "[1]", "[2]", "[2]"}));
    struct Case {
        const char* reply;
    };
    // A failed request, an empty one and text that is no message list deliver nothing; the next
    // request goes out with the same query.
    const Case cases[] = {{"500"}, {"not json ]"}, {"7"}, {"[{\"c\":\"a\"}]"}};
    // Request 2 is already waiting, so the first pass answers 2 and expects 3.
    size_t index = 2;
    for (const Case& c : cases) {
        Reply(index, c.reply);
        EXPECT_EQ(WaitForRequest(++index), "/sub/a/b?e=3&t=3") << c.reply;
    }
    EXPECT_EQ(a.size(), 4u);
}

TEST_F(LongPollTest, RemovingTheLastCallbackEndsTheLoopAndResetsTheQuery) {
    std::vector<std::string> a;
    const LongPolling::Callback record = Recorder(a);
    LongPolling::RegistryChannel("a", record);
    WaitForRequest(0);
    Reply(0, R"({"c":"a","e":"t1","m":1,"t":"5"})");
    EXPECT_EQ(WaitForRequest(1), "/sub/a?e=t1&t=5");
    LongPolling::UnregistryChannel("a", LongPolling::Callback([](const Json&) {}));  // not registered: kept
    LongPolling::UnregistryChannel("nope", record);
    EXPECT_TRUE(LongPolling::IsPolling());
    // Removal needs the registered callback itself or a copy; the equivalent-looking lambda above
    // did not match.
    LongPolling::UnregistryChannel("a", record);
    ASSERT_TRUE(engine::Engine::RunUntil([] { return !LongPolling::IsPolling(); }, engine::RunLimit::Frames(100)));
    // These are the starting values, as in the first query e=1&t=0.
    EXPECT_EQ(LongPolling::time(), "0");
    EXPECT_EQ(LongPolling::tag(), "1");
    EXPECT_EQ(a, std::vector<std::string>{"1"});
}

}  // namespace
