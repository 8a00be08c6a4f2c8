#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/DevServer.h"

#include "tools/devserver/tests/RawConnection.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using devserver::DevServer;
using devserver::testing::RawConnection;

constexpr const char* kRequest = "GET /gamesettings.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

// Clients that hold connections without finishing a request, against a server whose time-outs
// and connection cap the test sets.
class HttpLimitsTest : public ::testing::Test {
protected:
    void Start(std::chrono::milliseconds readTimeout, std::chrono::milliseconds idleTimeout, size_t maxConnections,
               std::chrono::milliseconds headTimeout = DevServer::Options().headTimeout,
               size_t maxServing = DevServer::Options().maxServing) {
        DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}};
        options.readTimeout = readTimeout;
        options.idleTimeout = idleTimeout;
        options.headTimeout = headTimeout;
        options.maxConnections = maxConnections;
        options.maxServing = maxServing;
        server_ = std::make_unique<DevServer>(options);
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
    }

    // A normal client's request, which must be answered well within the time-outs it is up against.
    int Fetch() {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(2s);
        client.set_read_timeout(2s);
        const auto reply = client.Get("/gamesettings.txt");
        return reply ? reply->status : -1;
    }

    std::vector<std::unique_ptr<RawConnection>> Open(size_t count, const std::string& sent) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (size_t i = 0; i < count; ++i) {
            connections.push_back(std::make_unique<RawConnection>(port_));
            EXPECT_TRUE(connections.back()->Connected());
            if (!sent.empty()) {
                EXPECT_TRUE(connections.back()->Send(sent));
            }
        }
        return connections;
    }

    std::unique_ptr<DevServer> server_;
    int port_ = 0;
};

// A request that never ends is cut at its deadline however its bytes trickle in, and meanwhile
// holds up no one.
TEST_F(HttpLimitsTest, ARequestThatNeverEndsIsCutAtItsDeadlineAndHoldsUpNoOne) {
    Start(300ms, 30s, 64);
    auto slow = Open(14, "GET /gamesettings.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: a");
    EXPECT_EQ(Fetch(), 200);
    for (auto& connection : slow) {
        connection->Send("b");  // a byte within the idle time-out does not extend the request's time
        const auto answer = connection->ReadUntilClosed(10s);
        ASSERT_TRUE(answer) << "the server kept a request open past its deadline";
        EXPECT_EQ(answer->find("200 OK"), std::string::npos) << *answer;
    }
    EXPECT_EQ(Fetch(), 200);
}

// Silent connections are closed after the idle time-out; the ones beyond the cap are answered
// 503 at once instead of waiting for a thread.
TEST_F(HttpLimitsTest, SilentConnectionsAreClosedAndTheOnesBeyondTheCapAnsweredAtOnce) {
    Start(30s, 300ms, 16);
    auto idle = Open(200, "");
    size_t refused = 0;
    for (auto& connection : idle) {
        const auto answer = connection->ReadUntilClosed(20s);
        ASSERT_TRUE(answer) << "a silent connection stayed open past the idle time-out";
        if (!answer->empty()) {
            EXPECT_TRUE(answer->starts_with("HTTP/1.1 503")) << *answer;
            ++refused;
        }
    }
    EXPECT_GT(refused, 0u);
    EXPECT_EQ(Fetch(), 200);
}

TEST_F(HttpLimitsTest, TheConnectionCapRefusesOnlyWhileItsConnectionsAreHeld) {
    Start(30s, 30s, 4);
    auto held = Open(4, "");
    RawConnection beyond(port_);
    const auto busy = beyond.ReadUntilClosed(10s);
    ASSERT_TRUE(busy) << "a connection beyond the cap waited";
    EXPECT_TRUE(busy->starts_with("HTTP/1.1 503")) << *busy;
    // The held connections finish their requests; their room is free once they see their end.
    for (auto& connection : held) {
        ASSERT_TRUE(connection->Send(kRequest));
        const auto answer = connection->ReadUntilClosed(10s);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->starts_with("HTTP/1.1 200")) << *answer;
    }
    EXPECT_EQ(Fetch(), 200);
}

// Stopping closes the connections being served instead of waiting for their time-outs.
TEST_F(HttpLimitsTest, StoppingClosesHeldConnections) {
    Start(30s, 30s, 64);
    auto held = Open(3, "GET /gamesettings.txt HTTP/1.1\r\n");
    EXPECT_EQ(Fetch(), 200);
    std::thread stop([&] { server_->Stop(); });
    for (auto& connection : held) EXPECT_TRUE(connection->ReadUntilClosed(3s));
    stop.join();
}

// Clients that drip their heads wait in a room without a thread each: as many as the old cap of
// served connections leave room for everyone else, at the default limits.
TEST_F(HttpLimitsTest, SixtyFourDrippingClientsHoldUpNoOneElse) {
    const DevServer::Options defaults;
    Start(defaults.readTimeout, defaults.idleTimeout, defaults.maxConnections);
    auto dripping = Open(64, "GET /gamesettings.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: a");
    for (auto& connection : dripping) EXPECT_TRUE(connection->Send("b"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Fetch(), 200);
}

// A connection that has not sent its whole head within the head time-out is closed however its
// bytes trickle in; one whose head came in time may take longer for its body.
TEST_F(HttpLimitsTest, AHeadNotWholeInTimeIsClosedWhileABodyMayComeLater) {
    Start(30s, 30s, 64, 300ms);
    RawConnection slowBody(port_);
    ASSERT_TRUE(slowBody.Send(
        "POST /gamesettings.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 4\r\n\r\nab"));
    RawConnection dripping(port_);
    ASSERT_TRUE(dripping.Send("GET /gamesettings.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: a"));
    const auto cut = dripping.DripUntilClosed('b', 50ms, 10s);
    ASSERT_TRUE(cut) << "a head that never ends kept its connection open past the head time-out";
    EXPECT_EQ(*cut, "");
    // The head time-out has passed: the body's end is still taken.
    ASSERT_TRUE(slowBody.Send("cd"));
    const auto answer = slowBody.ReadUntilClosed(10s);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 ")) << *answer;
    EXPECT_EQ(Fetch(), 200);
}

// Whole heads take the serving threads, as many as the cap; the next is answered 503 at once
// until one of them finishes.
TEST_F(HttpLimitsTest, WholeHeadsBeyondTheServingCapAreAnsweredAtOnce) {
    Start(30s, 30s, 64, 30s, 2);
    constexpr const char* kHead =
        "POST /gamesettings.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 2\r\n\r\n";
    auto served = Open(2, kHead);
    int refused = 0;
    // The room hands a head on when it sees it: await the two taking their threads.
    for (int i = 0; i < 1000 && refused == 0; ++i) refused += Fetch() == 503;
    EXPECT_EQ(refused, 1);
    for (auto& connection : served) {
        ASSERT_TRUE(connection->Send("ab"));
        const auto answer = connection->ReadUntilClosed(10s);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->starts_with("HTTP/1.1 ")) << *answer;
        EXPECT_EQ(answer->find("503"), std::string::npos) << *answer;
    }
    EXPECT_EQ(Fetch(), 200);
}

}  // namespace
