#include "tools/devserver/HttpServer.h"

#include "tools/devserver/tests/RawConnection.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using devserver::HttpServer;
using devserver::testing::RawConnection;

constexpr const char* kSmall = "GET /small HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
// A head whose body the client holds back, which keeps its serving thread.
constexpr const char* kHeldBody =
    "POST /small HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 2\r\n\r\n";
// More than the loop-back socket buffers of both ends hold.
constexpr size_t kLargeBytes = size_t{32} << 20;

// The HTTP server alone, with the limits and the thread starter a test gives it, answering
// "/small" with a short text and "/large" with more than a client takes without reading.
class HttpServerTest : public ::testing::Test {
protected:
    static HttpServer::Limits Limits(size_t maxServing) {
        HttpServer::Limits limits;
        limits.readTimeout = 30s;
        limits.idleTimeout = 30s;
        limits.headTimeout = 30s;
        limits.maxServing = maxServing;
        return limits;
    }

    void Start(HttpServer::Limits limits, HttpServer::ThreadStarter startThread = nullptr) {
        server_ = std::make_unique<HttpServer>(limits, std::move(startThread));
        const auto small = [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        };
        server_->Get("/small", small);
        server_->Post("/small", small);
        server_->Get("/large", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(kLargeBytes, 'x'), "application/octet-stream");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        server_->WidenBacklog();
        server_->PrepareServing();
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        if (!server_) return;
        server_->stop();
        server_->CloseConnections();
        thread_.join();
    }

    int Fetch() {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(2s);
        client.set_read_timeout(2s);
        const auto reply = client.Get("/small");
        return reply ? reply->status : -1;
    }

    std::unique_ptr<HttpServer> server_;
    std::thread thread_;
    int port_ = 0;
};

// Waits, within a bound, for the room to have handed a connection's head to a thread.
bool AwaitStarts(const std::atomic<int>& starts, int count) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (starts.load() < count)
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        else
            std::this_thread::yield();
    return true;
}

// A thread that cannot be started (the system out of threads or of address space) is every thread
// busy: that connection is answered 503 and the server goes on, serving the next one.
TEST_F(HttpServerTest, AThreadThatCannotStartRefusesThatConnectionAndTheServerGoesOn) {
    std::atomic<int> starts = 0;
    // The first start is the room's, the second the held connection's thread.
    Start(Limits(8), [&starts](std::function<void()> body) {
        if (++starts == 3) throw std::system_error(EAGAIN, std::generic_category(), "thread");
        return std::thread(std::move(body));
    });
    RawConnection held(port_);
    ASSERT_TRUE(held.Send(kHeldBody));
    ASSERT_TRUE(AwaitStarts(starts, 2));

    RawConnection refused(port_);
    ASSERT_TRUE(refused.Send(kSmall));
    const auto busy = refused.ReadUntilClosed(10s);
    ASSERT_TRUE(busy);
    EXPECT_TRUE(busy->starts_with("HTTP/1.1 503 ")) << *busy;
    EXPECT_NE(busy->find("Retry-After: 1\r\n"), std::string::npos) << *busy;
    EXPECT_NE(busy->find("cannot start a thread"), std::string::npos) << *busy;

    EXPECT_EQ(Fetch(), 200);
    ASSERT_TRUE(held.Send("ab"));
    const auto answer = held.ReadUntilClosed(10s);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 200 ")) << *answer;
}

// The room's thread starts before the server listens: when it cannot, the caller's start fails with
// the system's error, where the listening thread would have ended the process.
TEST_F(HttpServerTest, ARoomThatCannotStartFailsTheCallersStartAndLeavesNothingRunning) {
    {
        HttpServer server(Limits(1), [](std::function<void()>) -> std::thread {
            throw std::system_error(EAGAIN, std::generic_category(), "thread");
        });
        EXPECT_THROW(server.PrepareServing(), std::system_error);
    }
    Start(Limits(1));
    EXPECT_EQ(Fetch(), 200);
}

// Each refusal says why, in its body, and when to come back.
TEST_F(HttpServerTest, ARefusalSaysWhyAndWhenToComeBack) {
    struct Case {
        size_t maxConnections;
        const char* held;  // what the connection that fills the server sends
        const char* why;
    };
    for (const Case& c : {Case{1, "", "connections open"}, Case{8, kHeldBody, "every serving thread is busy"}}) {
        HttpServer::Limits limits = Limits(1);
        limits.maxConnections = c.maxConnections;
        std::atomic<int> starts = 0;
        Start(limits, [&starts](std::function<void()> body) {
            ++starts;
            return std::thread(std::move(body));
        });
        RawConnection held(port_);
        if (*c.held != '\0') {
            ASSERT_TRUE(held.Send(c.held));
            ASSERT_TRUE(AwaitStarts(starts, 2));
        }
        RawConnection refused(port_);
        ASSERT_TRUE(refused.Send(kSmall));
        const auto answer = refused.ReadUntilClosed(10s);
        ASSERT_TRUE(answer) << c.why;
        EXPECT_TRUE(answer->starts_with("HTTP/1.1 503 ")) << *answer;
        EXPECT_NE(answer->find("Retry-After: 1\r\n"), std::string::npos) << *answer;
        const size_t body = answer->find("\r\n\r\n");
        ASSERT_NE(body, std::string::npos) << *answer;
        EXPECT_NE(answer->find(c.why, body), std::string::npos) << *answer;
        EXPECT_NE(answer->find("come back", body), std::string::npos) << *answer;
        TearDown();
        server_.reset();
    }
}

// A thread is free again before its answer is seen: a client that sends its next request as soon
// as it has an answer always finds the thread it had, however quickly it comes back.
TEST_F(HttpServerTest, AClientComingBackOnItsAnswerFindsItsThreadFree) {
    Start(Limits(1));
    for (int i = 0; i < 300; ++i) ASSERT_EQ(Fetch(), 200) << "request " << i;
}

// A client that sends its head and holds back its body has a thread until the request's deadline,
// no longer: the thread is free for the next client then.
TEST_F(HttpServerTest, AClientHoldingBackItsBodyHoldsItsThreadOnlyUntilTheRequestsDeadline) {
    HttpServer::Limits limits = Limits(1);
    limits.readTimeout = 300ms;
    Start(limits);
    RawConnection held(port_);
    ASSERT_TRUE(held.Send(kHeldBody));
    const auto cut = held.ReadUntilClosed(10s);
    ASSERT_TRUE(cut) << "a request without its body held its thread past its deadline";
    EXPECT_EQ(cut->find("200 OK"), std::string::npos) << *cut;
    EXPECT_EQ(Fetch(), 200);
}

// A client that does not take its answer holds no thread while it is sent, and its connection is
// reset at the answer's deadline rather than held for the idle time-out.
TEST_F(HttpServerTest, AClientThatDoesNotTakeItsAnswerHoldsNoThreadAndIsResetAtTheDeadline) {
    HttpServer::Limits limits = Limits(1);
    limits.sendTimeout = 300ms;
    Start(limits);
    RawConnection silent(port_);
    ASSERT_TRUE(silent.Send("GET /large HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    ASSERT_TRUE(silent.AwaitBytes());
    EXPECT_EQ(Fetch(), 200);
    EXPECT_TRUE(silent.AwaitReset(10s)) << "an answer not taken held its connection past its deadline";
    EXPECT_EQ(Fetch(), 200);
}

}  // namespace
