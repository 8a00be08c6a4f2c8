#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneServer.h"
#include "bingo/net/SocketTimer.h"
#include "bingo/net/tests/NetTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using nettest::Recorder;

// Both ends tick by hand, so the thresholds are counted, not timed.
class KeepAliveTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.ConnectionEvent.Add([this](const HandlerPtr& h) { accepted.Add(h); });
        server.CloseConnectionEvent.Add([this](const HandlerPtr& h) { serverClosed.Add(h); });
        server.DisconnectedEvent.Add([this](const HandlerPtr& h) { serverGaveUp.Add(h); });
        server.Init({"127.0.0.1", 0});
        server.StartUp();
        client.DisconnectedEvent.Add([this](const HandlerPtr& h) { clientGaveUp.Add(h); });
        client.CloseConnectionEvent.Add([this](const HandlerPtr& h) { clientClosed.Add(h); });
    }
    void TearDown() override {
        client.Dispose();
        server.Dispose();
    }

    void ConnectToServer() {
        client.Connect(server.LocalEndPoint());
        ASSERT_TRUE(accepted.WaitFor(1));
    }
    HandlerPtr ServerSide() { return accepted.Items().at(0); }

    KorvaneServer server{KeepAliveTicks::Manual};
    KorvaneClient client{KeepAliveTicks::Manual};
    Recorder<HandlerPtr> accepted, serverClosed, serverGaveUp, clientGaveUp, clientClosed;
};

TEST_F(KeepAliveTest, AnsweredKeepAlivesKeepTheConnectionOpen) {
    ConnectToServer();
    for (int second = 0; second < 20; ++second) {
        client.keepAlive();
        ASSERT_TRUE(nettest::WaitUntil([&] { return client.KeepAliveFlag() == 0; })) << second;
        server.timer_check_timeout();
        EXPECT_EQ(server.IdleCount(ServerSide()), 1) << second;
    }
    EXPECT_EQ(clientGaveUp.Count(), 0u);
    EXPECT_EQ(serverGaveUp.Count(), 0u);
    EXPECT_TRUE(client.Connected());
}

TEST_F(KeepAliveTest, ClientGivesUpOnTheSeventhTickAfterSixUnanswered) {
    // A listener that accepts and never answers.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t size = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    client.Connect({"127.0.0.1", ntohs(address.sin_port)});
    int silent = ::accept(listener, nullptr, nullptr);

    for (int tick = 1; tick <= 6; ++tick) {
        client.keepAlive();
        EXPECT_EQ(client.KeepAliveFlag(), tick);
    }
    EXPECT_EQ(clientGaveUp.Count(), 0u);
    EXPECT_TRUE(client.Connected());
    client.keepAlive();
    EXPECT_EQ(clientGaveUp.Count(), 1u);
    EXPECT_FALSE(client.Handler()->Connected());
    ASSERT_TRUE(clientClosed.WaitFor(1));
    EXPECT_FALSE(client.Connected());
    client.keepAlive();
    EXPECT_EQ(clientGaveUp.Count(), 1u);

    // Exactly six keep-alives went out, then the connection ended.
    std::vector<uint8_t> got;
    uint8_t buffer[512];
    for (ssize_t n; (n = ::recv(silent, buffer, sizeof(buffer), 0)) > 0;) got.insert(got.end(), buffer, buffer + n);
    ASSERT_EQ(got.size(), 6u * 46u);
    for (size_t at = 0; at < got.size(); at += 46) {
        EXPECT_EQ(got[at + 4], 0);
        EXPECT_EQ(got[at + 5], 102);
    }
    ::close(silent);
    ::close(listener);
}

TEST_F(KeepAliveTest, ClientGivesUpAClosedConnectionAtTheNextTick) {
    ConnectToServer();
    client.Close();
    EXPECT_EQ(clientGaveUp.Count(), 0u);
    client.keepAlive();
    EXPECT_EQ(clientGaveUp.Count(), 1u);
}

TEST_F(KeepAliveTest, ServerNeverGivesUpAConnectionThatSentNoKeepAlive) {
    ConnectToServer();
    for (int second = 0; second < 30; ++second) server.timer_check_timeout();
    EXPECT_EQ(server.IdleCount(ServerSide()), -1);
    EXPECT_EQ(serverGaveUp.Count(), 0u);
    EXPECT_TRUE(ServerSide()->Connected());
}

TEST_F(KeepAliveTest, ServerGivesUpOnTheSeventhCheckAfterTheLastKeepAlive) {
    ConnectToServer();
    client.keepAlive();
    ASSERT_TRUE(nettest::WaitUntil([&] { return server.IdleCount(ServerSide()) == 0; }));
    for (int check = 1; check <= 6; ++check) {
        server.timer_check_timeout();
        EXPECT_EQ(server.IdleCount(ServerSide()), check);
    }
    EXPECT_EQ(serverGaveUp.Count(), 0u);
    server.timer_check_timeout();
    ASSERT_EQ(serverGaveUp.Count(), 1u);
    EXPECT_EQ(serverGaveUp.Items()[0], ServerSide());
    EXPECT_EQ(server.IdleCount(ServerSide()), std::nullopt);
    EXPECT_EQ(server.WatchedCount(), 0u);
    EXPECT_FALSE(ServerSide()->Connected());
    ASSERT_TRUE(clientClosed.WaitFor(1));
    server.timer_check_timeout();
    EXPECT_EQ(serverGaveUp.Count(), 1u);
}

TEST_F(KeepAliveTest, AClosedClientLeavesTheServersBooks) {
    ConnectToServer();
    EXPECT_EQ(server.WatchedCount(), 1u);
    client.Close();
    ASSERT_TRUE(serverClosed.WaitFor(1));
    EXPECT_EQ(server.WatchedCount(), 0u);
    EXPECT_EQ(server.IdleCount(ServerSide()), std::nullopt);
    server.timer_check_timeout();
    EXPECT_EQ(serverGaveUp.Count(), 0u);
}

// A raw peer asks for a reply far larger than the socket buffers between the two ends can hold and
// never reads it, so the server's dequeuer for that connection stays blocked in the send until the
// connection is shut down. The well-behaved client's requests (key 1 = 0) get one echo each.
class StalledPeerTest : public KeepAliveTest {
protected:
    void SetUp() override {
        KeepAliveTest::SetUp();
        server.ReceiveMessageEvent.Add([this](const HandlerPtr& handler, const MessagePtr& message) {
            const MessageDictionary& request = static_cast<const KorvaneMessage&>(*message).ReceiveData();
            std::unique_lock shared(consumer, std::defer_lock);
            if (shareConsumerLock) {
                consuming.Add(1);
                shared.lock();
            }
            if (request.At(1).As<int32_t>() == 0) {
                handler->SendAsync(KorvaneMessage(1, 20, {{11, request.At(2)}}));
                return;
            }
            flooding.Add(1);
            try {
                for (int i = 0; i < 64; ++i) handler->SendAsync(flood);
            } catch (const std::runtime_error&) {
                // The connection was shut down under the blocked send.
            }
        });
        client.ReceiveMessageEvent.Add([this](const HandlerPtr&, const MessagePtr& message) {
            replies.Add(static_cast<const KorvaneMessage&>(*message).ReceiveData().At(11).As<int32_t>());
        });
    }

    static KorvaneMessage Request(int32_t flooded, int32_t seq) {
        return KorvaneMessage(2, 14, {{1, engine::Any(flooded)}, {2, engine::Any(seq)}});
    }
    // One served round trip of the well-behaved client; the keep-alive's reply comes first.
    bool RoundTrip() {
        client.keepAlive();
        client.SendAsync(Request(0, served));
        ++served;
        return replies.WaitFor(static_cast<size_t>(served)) && replies.Items().back() == served - 1;
    }
    // Connects the peer, which sends a keep-alive, reads its answer, then asks for the flood.
    void StallPeer() {
        peer = std::make_unique<nettest::RawConnection>(server.LocalEndPoint().Port, 4096);
        ASSERT_TRUE(accepted.WaitFor(2));
        ASSERT_TRUE(peer->Write(KorvaneMessage::KeepAliveMessage().GetEnvelope()));
        ASSERT_TRUE(peer->Read(KorvaneMessage::KeepAliveMessage().GetEnvelope().size()));
        ASSERT_TRUE(peer->Write(Request(1, 0).GetEnvelope()));
        ASSERT_TRUE(flooding.WaitFor(1));
    }
    // One idle check, which must finish although a dequeuer is stuck. Should it not, dropping the
    // peer releases the blocked send, so the test ends either way.
    bool Check() {
        Recorder<int> done;
        std::thread ticker([&] {
            server.timer_check_timeout();
            done.Add(1);
        });
        bool finished = done.WaitFor(1);
        if (!finished) peer->Abort();
        ticker.join();
        return finished;
    }

    const KorvaneMessage flood{1, 20, {{11, engine::Any(std::string(size_t{1} << 19, 'x'))}}};
    std::mutex consumer;
    bool shareConsumerLock = false;
    Recorder<int> flooding, consuming;
    Recorder<int32_t> replies;
    int32_t served = 0;
    std::unique_ptr<nettest::RawConnection> peer;
};

TEST_F(StalledPeerTest, IsDroppedWhileTheOthersAreServedAndDroppedOnTime) {
    ConnectToServer();
    StallPeer();
    const HandlerPtr good = accepted.Items()[0], flooder = accepted.Items()[1];

    for (int second = 1; second <= 7; ++second) {
        ASSERT_TRUE(RoundTrip()) << second;
        ASSERT_TRUE(Check()) << "the idle check hung at second " << second;
    }
    ASSERT_EQ(serverGaveUp.Items(), std::vector<HandlerPtr>{flooder});
    EXPECT_FALSE(flooder->Connected());
    ASSERT_TRUE(serverClosed.WaitFor(1));
    EXPECT_EQ(serverClosed.Items()[0], flooder);

    // The well-behaved client is still served, and its own silence is still counted to the check.
    ASSERT_TRUE(RoundTrip());
    for (int silent = 1; silent <= 6; ++silent) {
        ASSERT_TRUE(Check());
        EXPECT_EQ(server.IdleCount(good), silent);
    }
    EXPECT_EQ(serverGaveUp.Count(), 1u);
    ASSERT_TRUE(Check());
    EXPECT_EQ(serverGaveUp.Items(), (std::vector<HandlerPtr>{flooder, good}));
    ASSERT_TRUE(clientClosed.WaitFor(1));
}

TEST_F(StalledPeerTest, AConnectionWaitingBehindTheStalledOneIsStillGivenUpOnTime) {
    // One consumer lock for every connection, held by the stalled reply: the well-behaved client's
    // next request waits for it in that client's dequeuer.
    nettest::QuietConsole quiet;  // that request fails once its connection is given up
    shareConsumerLock = true;
    ConnectToServer();
    ASSERT_TRUE(RoundTrip());
    ASSERT_TRUE(Check());
    StallPeer();
    const HandlerPtr good = accepted.Items()[0], flooder = accepted.Items()[1];
    client.SendAsync(Request(0, served));
    ASSERT_TRUE(consuming.WaitFor(3));  // the round trip, the flood, and now this request

    for (int check = 2; check <= 6; ++check) ASSERT_TRUE(Check()) << check;
    EXPECT_EQ(serverGaveUp.Count(), 0u);
    // The client is given up first, while the flooder still holds the lock its dequeuer waits for.
    ASSERT_TRUE(Check()) << "giving up the waiting client hung";
    ASSERT_EQ(serverGaveUp.Items(), std::vector<HandlerPtr>{good});
    EXPECT_FALSE(good->Connected());
    ASSERT_TRUE(Check());
    EXPECT_EQ(serverGaveUp.Items(), (std::vector<HandlerPtr>{good, flooder}));
    ASSERT_TRUE(serverClosed.WaitFor(2));
    ASSERT_TRUE(clientClosed.WaitFor(1));
}

TEST(SocketTimerTest, TicksUntilStoppedEvenFromInsideATick) {
    nettest::QuietConsole quiet;
    Recorder<int> ticks;
    SocketTimer* self = nullptr;
    int counter = 0;
    auto timer = std::make_unique<SocketTimer>(std::chrono::milliseconds(1), [&] {
        int n = ++counter;
        if (n == 3) self->Stop();
        ticks.Add(n);
        if (n == 1) throw std::runtime_error("tick fault");  // logged; the rhythm goes on
    }, "test-timer");
    self = timer.get();
    timer->Start();
    ASSERT_TRUE(ticks.WaitFor(3));
    timer.reset();
    EXPECT_EQ(ticks.Items(), (std::vector<int>{1, 2, 3}));
}

TEST(RealTimerTest, DisposingRightAfterConnectingStopsTheTimer) {
    KorvaneServer server;
    server.Init({"127.0.0.1", 0});
    server.StartUp();
    {
        KorvaneClient probe;
        probe.Connect(server.LocalEndPoint());
        probe.Close();
        probe.Dispose();
        EXPECT_EQ(probe.Handler(), nullptr);
    }
    server.Dispose();
}

}  // namespace
