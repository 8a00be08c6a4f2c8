#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneServer.h"
#include "bingo/net/SocketTimer.h"
#include "bingo/net/tests/NetTestSupport.h"
#include "bingo/net/tests/RawConnection.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using nettest::Recorder;

// The host counts a connection's silence only once it is done with that connection's last message,
// so a check that must count waits for both.
bool KeptAlive(KorvaneServer& server, const HandlerPtr& handler) {
    return nettest::WaitUntil([&] { return server.IdleCount(handler) == 0 && !handler->Delivering(); });
}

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
        ASSERT_TRUE(KeptAlive(server, ServerSide())) << second;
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
    engine::LogCapture log;
    client.keepAlive();
    EXPECT_EQ(clientGaveUp.Count(), 1u);
    EXPECT_FALSE(client.Handler()->Connected());
    EXPECT_TRUE(log.Contains("斷線", engine::LogLevel::Info)) << "the give-up line";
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

// A host that sends its game data but answers keep-alives late is alive: any of its messages
// counts as the reply.
TEST_F(KeepAliveTest, ClientCountsAnyMessageOfTheHostAsAReply) {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t size = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    client.Connect({"127.0.0.1", ntohs(address.sin_port)});
    int host = ::accept(listener, nullptr, nullptr);
    const std::vector<uint8_t> gameData = KorvaneMessage(1, 20, {{10, engine::Any(int32_t{2})}}).GetEnvelope();
    for (int tick = 1; tick <= 20; ++tick) {
        client.keepAlive();
        if (tick % 5 == 0) {
            ASSERT_EQ(::send(host, gameData.data(), gameData.size(), MSG_NOSIGNAL),
                      static_cast<ssize_t>(gameData.size()));
            ASSERT_TRUE(nettest::WaitUntil([&] { return client.KeepAliveFlag() == 0; })) << tick;
        }
    }
    EXPECT_EQ(clientGaveUp.Count(), 0u);
    EXPECT_TRUE(client.Connected());
    client.Dispose();
    ::close(host);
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
    ASSERT_TRUE(KeptAlive(server, ServerSide()));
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

// A connection that keeps alive and then sends requests while its keep-alives lag behind is not
// silent; one that never sent a keep-alive stays exempt whatever else it sends.
TEST_F(KeepAliveTest, ServerCountsAnyMessageOfAKeepingAliveClientAsLife) {
    ConnectToServer();
    Recorder<int> requests;
    server.ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr&) { requests.Add(1); });
    client.SendAsync(KorvaneMessage(2, 14, {{1, engine::Any(int32_t{0})}}));
    ASSERT_TRUE(requests.WaitFor(1));
    EXPECT_EQ(server.IdleCount(ServerSide()), -1);
    client.keepAlive();
    ASSERT_TRUE(KeptAlive(server, ServerSide()));
    for (int check = 1; check <= 20; ++check) {
        server.timer_check_timeout();
        if (check % 5 == 0) {
            client.SendAsync(KorvaneMessage(2, 14, {{1, engine::Any(int32_t{check})}}));
            ASSERT_TRUE(KeptAlive(server, ServerSide())) << check;
        }
    }
    EXPECT_EQ(serverGaveUp.Count(), 0u);
    EXPECT_TRUE(ServerSide()->Connected());
    // The recorder outlives the subscriber's last call.
    ASSERT_TRUE(requests.WaitFor(5));
    ASSERT_TRUE(nettest::WaitUntil([&] { return !ServerSide()->Delivering(); }));
}

// While the host's consumer works on a connection's message that connection is not read: checks in
// that time do not count against it, and counting resumes once the consumer is done.
TEST_F(KeepAliveTest, ChecksWhileTheHostHandlesAMessageDoNotCount) {
    std::mutex working;
    std::unique_lock held(working);
    struct Release {
        std::unique_lock<std::mutex>& lock;
        ~Release() {
            if (lock.owns_lock()) lock.unlock();
        }
    } release{held};
    // Only the request reaches the consumer: the keep-alive's own delivery shows as Delivering too,
    // and may still be ending when the request is sent.
    Recorder<int> entered;
    server.ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr&) {
        entered.Add(1);
        std::lock_guard wait(working);
    });
    ConnectToServer();
    client.keepAlive();
    ASSERT_TRUE(nettest::WaitUntil([&] { return server.IdleCount(ServerSide()) == 0; }));
    client.SendAsync(KorvaneMessage(2, 14, {{1, engine::Any(int32_t{0})}}));
    ASSERT_TRUE(entered.WaitFor(1));
    EXPECT_TRUE(ServerSide()->Delivering());
    for (int check = 1; check <= 10; ++check) server.timer_check_timeout();
    EXPECT_EQ(server.IdleCount(ServerSide()), 0);
    EXPECT_EQ(serverGaveUp.Count(), 0u);
    held.unlock();
    ASSERT_TRUE(nettest::WaitUntil([&] { return !ServerSide()->Delivering(); }));
    for (int check = 1; check <= 6; ++check) server.timer_check_timeout();
    EXPECT_EQ(serverGaveUp.Count(), 0u);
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

// A server whose books hear of a closed connection only when the test lets them: the close event
// is raised on the connection's receive thread once its socket is shut, so holding it there keeps
// the connection closed but still watched, as a loaded machine does for a while.
class HeldCloseServer : public KorvaneServer {
public:
    HeldCloseServer() : KorvaneServer(KeepAliveTicks::Manual) {}
    // Disposed here, while the gate the receive threads may wait at still exists.
    ~HeldCloseServer() override {
        Let(true);
        Dispose();
    }

    void clientHandler_CloseConnectionEvent(const HandlerPtr& handler) override {
        arrived.Add(handler);
        std::unique_lock lock(mutex_);
        gate_.wait(lock, [&] { return open_; });
        if (pass_) KorvaneServer::clientHandler_CloseConnectionEvent(handler);
    }
    // Lets the held close events go on: through to the books, or lost on the way.
    void Let(bool through) {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
            pass_ = through;
        }
        gate_.notify_all();
    }

    Recorder<HandlerPtr> arrived;

private:
    std::mutex mutex_;
    std::condition_variable gate_;
    bool open_ = false;
    bool pass_ = true;
};

// One server with a held close event and one client, made anew for each case.
struct ClosingConnection {
    ClosingConnection() {
        server.ConnectionEvent.Add([this](const HandlerPtr& h) { accepted.Add(h); });
        server.CloseConnectionEvent.Add([this](const HandlerPtr& h) { serverClosed.Add(h); });
        server.DisconnectedEvent.Add([this](const HandlerPtr& h) { serverGaveUp.Add(h); });
        server.Init({"127.0.0.1", 0});
        server.StartUp();
    }
    ~ClosingConnection() {
        server.Let(true);
        client.Dispose();
        server.Dispose();
    }
    // Connects, keeps alive when asked and lets `silentChecks` checks pass, then closes the client
    // as the lobby's probe and a player going home do. The server's socket is then shut while its
    // close event waits.
    HandlerPtr ConnectAndClose(bool keptAlive, int silentChecks) {
        client.Connect(server.LocalEndPoint());
        if (!accepted.WaitFor(1)) return nullptr;
        const HandlerPtr handler = accepted.Items()[0];
        if (keptAlive) {
            client.keepAlive();
            if (!KeptAlive(server, handler)) return nullptr;
        }
        for (int check = 0; check < silentChecks; ++check) server.timer_check_timeout();
        client.Close();
        client.Dispose();
        if (!server.arrived.WaitFor(1)) return nullptr;
        return handler;
    }

    HeldCloseServer server;
    KorvaneClient client{KeepAliveTicks::Manual};
    Recorder<HandlerPtr> accepted, serverClosed, serverGaveUp;
};

// The peer closed in order: however many checks run before the close event gets through, none
// gives the connection up, as silent or as lost; the close event alone takes it off the books.
TEST(ClosingConnectionTest, AClosedConnectionIsLeftToItsCloseEventThoughChecksComeFirst) {
    struct Case {
        bool keptAlive;
        int silentChecks;  // before the close; six leave a kept-alive one at the silence limit
    } cases[] = {{false, 0}, {true, 0}, {true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kept alive " << c.keptAlive << ", silent " << c.silentChecks);
        ClosingConnection pair;
        const HandlerPtr handler = pair.ConnectAndClose(c.keptAlive, c.silentChecks);
        ASSERT_NE(handler, nullptr);
        EXPECT_FALSE(handler->Connected());
        for (int check = 0; check < 10; ++check) pair.server.timer_check_timeout();
        EXPECT_EQ(pair.serverGaveUp.Count(), 0u);
        EXPECT_EQ(pair.server.WatchedCount(), 1u);
        pair.server.Let(true);
        ASSERT_TRUE(pair.serverClosed.WaitFor(1));
        EXPECT_EQ(pair.server.WatchedCount(), 0u);
        pair.server.timer_check_timeout();
        EXPECT_EQ(pair.serverGaveUp.Count(), 0u);
    }
}

// A connection whose receive thread ended without its close event reaching the books is lost: the
// next check gives it up, once.
TEST(ClosingConnectionTest, AConnectionWhoseCloseNeverReachedTheBooksIsGivenUpAsLost) {
    nettest::QuietConsole quiet;
    engine::LogCapture log;
    ClosingConnection pair;
    const HandlerPtr handler = pair.ConnectAndClose(false, 0);
    ASSERT_NE(handler, nullptr);
    pair.server.Let(false);
    ASSERT_TRUE(nettest::WaitUntil([&] { return handler->ReceiveEnded(); }));
    EXPECT_EQ(pair.server.WatchedCount(), 1u);
    pair.server.timer_check_timeout();
    ASSERT_EQ(pair.serverGaveUp.Items(), std::vector<HandlerPtr>{handler});
    EXPECT_TRUE(log.Contains("given up: connection lost", engine::LogLevel::Warning));
    EXPECT_EQ(pair.server.WatchedCount(), 0u);
    pair.server.timer_check_timeout();
    EXPECT_EQ(pair.serverGaveUp.Count(), 1u);
    EXPECT_EQ(pair.serverClosed.Count(), 0u);
}

// A raw peer asks for replies of half a megabyte each and never reads them (its receive buffer
// shrunk), beside a well-behaved client. Every request takes one consumer lock while it is
// answered, as the host's do. A request with key 1 = n asks for n replies; n = 0 for one echo of
// key 2.
class StalledPeerTest : public KeepAliveTest {
protected:
    void SetUp() override {
        KeepAliveTest::SetUp();
        server.ReceiveMessageEvent.Add([this](const HandlerPtr& handler, const MessagePtr& message) {
            const MessageDictionary& request = static_cast<const KorvaneMessage&>(*message).ReceiveData();
            std::lock_guard shared(consumer);
            const int32_t replies = request.At(1).As<int32_t>();
            if (replies == 0) {
                handler->SendAsync(KorvaneMessage(1, 20, {{11, request.At(2)}}));
                return;
            }
            try {
                for (int32_t i = 0; i < replies; ++i) handler->SendAsync(flood);
                flooded.Add(1);
            } catch (const std::runtime_error&) {
                refused.Add(1);  // the sender's queue was over its bound
            }
        });
        client.ReceiveMessageEvent.Add([this](const HandlerPtr&, const MessagePtr& message) {
            answered.Add(static_cast<const KorvaneMessage&>(*message).ReceiveData().At(11).As<int32_t>());
        });
    }

    static KorvaneMessage Request(int32_t replies, int32_t seq) {
        return KorvaneMessage(2, 14, {{1, engine::Any(replies)}, {2, engine::Any(seq)}});
    }
    // One served round trip of the well-behaved client; the keep-alive's reply comes first.
    bool RoundTrip() {
        client.keepAlive();
        client.SendAsync(Request(0, served));
        ++served;
        return answered.WaitFor(static_cast<size_t>(served)) && answered.Items().back() == served - 1;
    }
    // Connects the peer and asks for `replies` of the flood.
    HandlerPtr StallPeer(int32_t replies) {
        peer = std::make_unique<nettest::RawConnection>(server.LocalEndPoint().Port, 4096);
        if (!accepted.WaitFor(2) || !peer->Write(Request(replies, 0).GetEnvelope())) return nullptr;
        return accepted.Items()[1];
    }
    // Asks for one reply at a time until the socket takes no more and the rest waits for the sender.
    bool BackUp(const HandlerPtr& flooder) {
        for (size_t asked = flooded.Count(); flooder->SendBacklog() == 0; ++asked) {
            if (asked > 64 || !peer->Write(Request(1, 0).GetEnvelope()) || !flooded.WaitFor(asked + 1)) return false;
        }
        return true;
    }
    // The peer keeps its keep-alives going, so only its reading is at fault; then one check.
    bool KeepAliveAndCheck(const HandlerPtr& flooder) {
        return peer->Write(KorvaneMessage::KeepAliveMessage().GetEnvelope()) && KeptAlive(server, flooder) && Check();
    }
    // One idle check, which must finish. Should it not, dropping the peer releases whatever it
    // waits for, so the test ends either way.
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
    Recorder<int> flooded, refused;
    Recorder<int32_t> answered;
    int32_t served = 0;
    std::unique_ptr<nettest::RawConnection> peer;
};

TEST_F(StalledPeerTest, AQueueOverItsBoundDropsThePeerAtOnceAndHoldsUpNoOne) {
    nettest::QuietConsole quiet;
    engine::LogCapture log;
    ConnectToServer();
    ASSERT_TRUE(RoundTrip());
    const HandlerPtr flooder = StallPeer(64);  // 32 MB, far more than the bound
    ASSERT_NE(flooder, nullptr);

    // The sends returned and the lock was let go: the flood ended with the drop, no check needed.
    ASSERT_TRUE(refused.WaitFor(1));
    EXPECT_FALSE(flooder->Connected());
    EXPECT_TRUE(log.Contains("the peer is not reading", engine::LogLevel::Warning));
    ASSERT_TRUE(serverClosed.WaitFor(1));
    EXPECT_EQ(serverClosed.Items()[0], flooder);
    EXPECT_TRUE(RoundTrip());
    EXPECT_EQ(serverGaveUp.Count(), 0u);
}

TEST_F(StalledPeerTest, TheQueueIsBoundInBytesAndInMessages) {
    nettest::QuietConsole quiet;
    struct Case {
        size_t payload;
        bool overBytes;  // else over in messages
    } cases[] = {{size_t{1} << 19, true}, {8, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        nettest::RawConnection stuck(server.LocalEndPoint().Port, 4096);
        ASSERT_TRUE(accepted.WaitFor(i + 1));
        const HandlerPtr handler = accepted.Items()[i];
        const KorvaneMessage message(1, 20, {{11, engine::Any(std::string(cases[i].payload, 'x'))}});
        const size_t size = message.GetEnvelope().size();
        size_t backlog = 0;
        bool dropped = false;
        for (int sent = 0; sent < 200000 && !dropped; ++sent) {
            backlog = handler->SendBacklog();
            try {
                handler->SendAsync(message);
            } catch (const std::runtime_error&) {
                dropped = true;
            }
        }
        ASSERT_TRUE(dropped) << cases[i].payload;
        EXPECT_FALSE(handler->Connected());
        EXPECT_EQ(backlog + size > SocketSender::kMaxBytes, cases[i].overBytes) << backlog;
    }
}

TEST_F(StalledPeerTest, APeerThatTakesNothingIsGivenUpOnTheSeventhCheckThoughItKeepsItsKeepAlives) {
    engine::LogCapture log;
    ConnectToServer();
    const HandlerPtr flooder = StallPeer(1);
    ASSERT_NE(flooder, nullptr);
    ASSERT_TRUE(flooded.WaitFor(1));
    ASSERT_TRUE(BackUp(flooder));
    const HandlerPtr good = accepted.Items()[0];

    // The first check notes where the sender stands; six more find it where it was.
    int checks = 0;
    for (; checks < 7; ++checks) {
        ASSERT_TRUE(RoundTrip()) << checks;
        ASSERT_TRUE(KeepAliveAndCheck(flooder)) << "the idle check hung at " << checks;
    }
    EXPECT_EQ(serverGaveUp.Count(), 0u);
    // Any later check gives it up, unless the socket took a few more bytes since the one before.
    while (serverGaveUp.Count() == 0 && checks++ < 20) {
        ASSERT_TRUE(RoundTrip());
        ASSERT_TRUE(KeepAliveAndCheck(flooder));
    }
    ASSERT_EQ(serverGaveUp.Items(), std::vector<HandlerPtr>{flooder});
    EXPECT_FALSE(flooder->Connected());
    EXPECT_TRUE(log.Contains("not reading what is sent to it", engine::LogLevel::Info));
    ASSERT_TRUE(serverClosed.WaitFor(1));
    EXPECT_EQ(serverClosed.Items()[0], flooder);

    // The well-behaved client is still served, and its own silence is still counted to the check.
    ASSERT_TRUE(RoundTrip());
    for (int silent = 1; silent <= 6; ++silent) {
        ASSERT_TRUE(Check());
        EXPECT_EQ(server.IdleCount(good), silent);
    }
    ASSERT_TRUE(Check());
    EXPECT_EQ(serverGaveUp.Items(), (std::vector<HandlerPtr>{flooder, good}));
    ASSERT_TRUE(clientClosed.WaitFor(1));
}

TEST(SocketTimerTest, TicksUntilStoppedEvenFromInsideATick) {
    nettest::QuietConsole quiet;
    Recorder<int> ticks;
    SocketTimer* self = nullptr;
    int counter = 0;
    auto timer = std::make_unique<SocketTimer>(
        std::chrono::milliseconds(1),
        [&] {
            int n = ++counter;
            if (n == 3) self->Stop();
            ticks.Add(n);
            if (n == 1) throw std::runtime_error("tick fault");  // logged; the rhythm goes on
        },
        "test-timer");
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
