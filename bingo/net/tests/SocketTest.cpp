/*
 * Runs a real server and its clients against each other over loopback TCP and checks what their
 * events report. Callbacks run on the library's threads, so they put what they see into a Recorder
 * or an atomic, and the test thread waits on those before it asserts. KorvaneClient plays the
 * well-behaved peers, RawConnection the floods, the garbage and the sudden closes. A client's
 * Connect can return before the server has raised its own event, which is why many tests wait for
 * connected before they go on. Keep-alive ticks are manual, so no timer adds traffic.
 */
#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneServer.h"
#include "bingo/net/tests/NetTestSupport.h"
#include "bingo/net/tests/RawConnection.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <random>
#include <system_error>
#include <utility>

namespace {

using engine::Any;
using nettest::RawConnection;
using nettest::Recorder;

// What one message event delivered, copied out on the receiving thread so that the test thread can
// look at it after the callback has returned.
struct Received {
    HandlerPtr handler;
    std::thread::id thread;
    MessageDictionary datas;
    uint8_t op;
};

// A server on an ephemeral port whose events are recorded; keep-alive ticks by hand.
class SocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorders subscribe before StartUp, so no connection or message can arrive before
        // they are in place.
        server.ConnectionEvent.Add([this](const HandlerPtr& h) { connected.Add(h); });
        server.CloseConnectionEvent.Add([this](const HandlerPtr& h) { closed.Add(h); });
        server.ReceiveMessageEvent.Add([this](const HandlerPtr& h, const MessagePtr& m) {
            auto& message = dynamic_cast<const KorvaneMessage&>(*m);
            received.Add({h, std::this_thread::get_id(), message.ReceiveData(), message.OP_Code()});
        });
        // Port 0 lets the system pick a free port, and LocalEndPoint tells which. A fixed one
        // could clash with another test run on the same machine.
        server.Init({"127.0.0.1", 0});
        server.StartUp();
    }
    // Members are destroyed in reverse order, the recorders before the server. Stopping the server
    // here, while they still exist, keeps a late event from reaching a destroyed recorder.
    void TearDown() override { server.Dispose(); }

    std::unique_ptr<KorvaneClient> Connect() {
        auto client = std::make_unique<KorvaneClient>(KeepAliveTicks::Manual);
        client->Connect(server.LocalEndPoint());
        return client;
    }

    // The sender goes under key 1 and the sequence number under key 2; the tests check order and
    // completeness by them.
    static MessageDictionary Numbered(int32_t sender, int32_t seq) {
        return {{104, Any(int32_t{5})}, {1, Any(sender)}, {2, Any(seq)}};
    }

    KorvaneServer server{KeepAliveTicks::Manual};
    Recorder<HandlerPtr> connected;
    Recorder<HandlerPtr> closed;
    Recorder<Received> received;
};

TEST_F(SocketTest, DeliversEachConnectionsMessagesInOrderOnItsReceiveThread) {
    auto client = Connect();
    EXPECT_TRUE(client->Connected());
    ASSERT_TRUE(connected.WaitFor(1));
    for (int32_t seq = 0; seq < 3; ++seq) client->SendAsync(KorvaneMessage(2, 14, Numbered(0, seq)));
    ASSERT_TRUE(received.WaitFor(3));
    auto items = received.Items();
    ASSERT_EQ(items.size(), 3u);
    for (int32_t seq = 0; seq < 3; ++seq) {
        EXPECT_EQ(items[seq].datas.At(2).As<int32_t>(), seq);
        EXPECT_EQ(items[seq].op, 14);
        EXPECT_EQ(items[seq].handler, connected.Items()[0]);
        // A single thread per connection is what keeps the order: handlers on several threads
        // could overtake each other.
        EXPECT_EQ(items[seq].thread, items[0].thread);
    }
    EXPECT_NE(items[0].thread, std::this_thread::get_id());
    EXPECT_EQ(connected.Count(), 1u);
}

TEST_F(SocketTest, WhatAPeerSentBeforeClosingIsDelivered) {
    {
        // The peer closes at the end of this block, right after sending 20 envelopes in one write.
        // The server sends nothing back, so no unread bytes turn the close into a reset that could
        // cost it data.
        RawConnection peer(server.LocalEndPoint().Port);
        std::vector<uint8_t> burst;
        for (int32_t seq = 0; seq < 20; ++seq) {
            std::vector<uint8_t> envelope = KorvaneMessage(2, 14, Numbered(0, seq)).GetEnvelope();
            burst.insert(burst.end(), envelope.begin(), envelope.end());
        }
        ASSERT_TRUE(peer.Write(burst));
    }
    ASSERT_TRUE(closed.WaitFor(1));
    // The close event comes after everything received has been handed on.
    ASSERT_EQ(received.Count(), 20u);
    for (int32_t seq = 0; seq < 20; ++seq) EXPECT_EQ(received.Items()[seq].datas.At(2).As<int32_t>(), seq);
}

// While the consumer holds the first message, the connection reads nothing more: a flooding peer
// is held back by the socket itself instead of piling its messages up on this side. Once the
// consumer goes on, every message arrives, in order.
TEST_F(SocketTest, AFloodingPeerIsReadNoFasterThanItsMessagesAreHandled) {
    // Shared with the server's threads, which may outlive a failed assertion.
    struct Consumer {
        std::mutex gate;
        std::atomic<bool> first{true};
        std::atomic<int> reads{0};
        Recorder<int> holding;
    };
    auto consumer = std::make_shared<Consumer>();
    // Locked before the subscriber exists, so the first message is sure to block on it. If an
    // assertion fails, the lock is released on the way out of the test, before TearDown, and
    // Dispose does not meet a receive thread stuck at the gate.
    std::unique_lock closedGate(consumer->gate);
    // The read counter is added from the connection event so that it is in place before the
    // connection's first read.
    server.ConnectionEvent.Add([consumer](const HandlerPtr& h) {
        h->InReceivingEvent.Add([consumer](const HandlerPtr&) { ++consumer->reads; });
    });
    server.ReceiveMessageEvent.Add([consumer](const HandlerPtr&, const MessagePtr&) {
        // The exchange sends just the first message to the gate; later ones return at once, so
        // nothing slows the flood after the gate opens.
        if (!consumer->first.exchange(false)) return;
        consumer->holding.Add(1);
        std::lock_guard wait(consumer->gate);
    });

    constexpr int32_t kFrames = 20000;
    std::vector<uint8_t> flood;
    for (int32_t seq = 0; seq < kFrames; ++seq) {
        // An envelope has 78 bytes here: the 14-byte header and a text of 53 to 57 bytes filled up
        // to 64. 20000 of them make 1,560,000 bytes, so the check on accepted below demands fewer
        // than 390,000.
        std::vector<uint8_t> envelope = KorvaneMessage(2, 14, Numbered(0, seq), 7).GetEnvelope();
        flood.insert(flood.end(), envelope.begin(), envelope.end());
    }
    // The small send buffer limits what the kernel takes on the flooder's side, so the server's
    // holding back shows early. The 0 leaves the receive buffer as it is.
    RawConnection flooder(server.LocalEndPoint().Port, 0, 4096);
    size_t accepted = flooder.WriteUntilFull(flood);
    ASSERT_TRUE(consumer->holding.WaitFor(1));
    // The socket buffers between the two ends took a small part of it; this side read one chunk.
    EXPECT_LT(accepted, flood.size() / 4);
    EXPECT_EQ(consumer->reads.load(), 1);

    closedGate.unlock();
    // The accepted count may end in the middle of an envelope. Going on from that very byte keeps
    // the stream whole, and this write may block until the server has caught up.
    ASSERT_TRUE(
        flooder.Write(std::vector<uint8_t>(flood.begin() + static_cast<std::ptrdiff_t>(accepted), flood.end())));
    ASSERT_TRUE(received.WaitFor(kFrames, std::chrono::seconds(60)));
    std::vector<Received> items = received.Items();
    for (int32_t seq = 0; seq < kFrames; ++seq) ASSERT_EQ(items[seq].datas.At(2).As<int32_t>(), seq);
}

TEST_F(SocketTest, ConcurrentSendersPassTheGateWhole) {
    auto client = Connect();
    constexpr int kPerSender = 200;
    std::thread a([&] {
        for (int i = 0; i < kPerSender; ++i) client->SendAsync(KorvaneMessage(2, 14, Numbered(1, i)));
    });
    std::thread b([&] {
        for (int i = 0; i < kPerSender; ++i) client->SendAsync(KorvaneMessage(2, 14, Numbered(2, i)));
    });
    a.join();
    b.join();
    // If the bytes of two envelopes mixed on the wire, the framing would break and the 400
    // messages would not all arrive.
    ASSERT_TRUE(received.WaitFor(2 * kPerSender));
    // Indexed by sender, with 0 unused. The two senders may interleave in any way, but each one's
    // numbers must rise without a gap: with next[1] at 5, sender 1 must bring 5, and the entry
    // moves to 6.
    int32_t next[3] = {0, 0, 0};
    for (const Received& r : received.Items()) {
        int32_t sender = r.datas.At(1).As<int32_t>();
        EXPECT_EQ(r.datas.At(2).As<int32_t>(), next[sender]++);
    }
    EXPECT_EQ(next[1], kPerSender);
    EXPECT_EQ(next[2], kPerSender);
}

TEST_F(SocketTest, RepliesReachTheClientAndKeepAlivesStayInside) {
    server.ReceiveMessageEvent.Add([](const HandlerPtr& h, const MessagePtr& m) {
        MessageDictionary request = dynamic_cast<const KorvaneMessage&>(*m).ReceiveData();
        h->SendAsync(KorvaneMessage(1, 20, {{10, Any(int32_t{2})}, {11, request.At(2)}}));
    });
    // Declared before the client, so the client is destroyed first and no late reply can reach a
    // dead recorder.
    Recorder<MessageDictionary> replies;
    auto client = Connect();
    client->ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& m) {
        replies.Add(dynamic_cast<const KorvaneMessage&>(*m).ReceiveData());
    });
    client->keepAlive();
    client->SendAsync(KorvaneMessage(2, 14, Numbered(0, 41)));
    ASSERT_TRUE(replies.WaitFor(1));
    // Waits for the keep-alive exchange to finish before counting, so that an answer passed on by
    // mistake would show up as a second reply.
    ASSERT_TRUE(nettest::WaitUntil([&] { return client->KeepAliveFlag() == 0; }));
    EXPECT_EQ(replies.Items()[0].At(11).As<int32_t>(), 41);
    EXPECT_EQ(replies.Count(), 1u);
    EXPECT_EQ(received.Count(), 1u);  // the keep-alive was answered, not passed on
}

TEST_F(SocketTest, ClosingTwiceRaisesOneCloseOnEachEnd) {
    Recorder<HandlerPtr> clientClosed;
    auto client = Connect();
    client->CloseConnectionEvent.Add([&](const HandlerPtr& h) { clientClosed.Add(h); });
    ASSERT_TRUE(connected.WaitFor(1));
    client->Close();
    client->Close();
    client->Dispose();
    client->Dispose();
    EXPECT_EQ(clientClosed.Count(), 1u);  // Dispose waited for the close event
    EXPECT_FALSE(client->Connected());
    EXPECT_EQ(client->Handler(), nullptr);
    // The server learns of the close through its socket, on its own thread, so its event has to be
    // waited for.
    ASSERT_TRUE(closed.WaitFor(1));
    EXPECT_EQ(closed.Items()[0], connected.Items()[0]);
    EXPECT_EQ(server.clientList().Count(), 0u);
    EXPECT_EQ(server.WatchedCount(), 0u);
    client->SendAsync(KorvaneMessage(2, 14, {}));  // dropped after Dispose
    EXPECT_EQ(closed.Count(), 1u);
}

TEST_F(SocketTest, TheServerClosingClearsTheClient) {
    Recorder<HandlerPtr> clientClosed;
    auto client = Connect();
    client->CloseConnectionEvent.Add([&](const HandlerPtr& h) { clientClosed.Add(h); });
    ASSERT_TRUE(connected.WaitFor(1));
    connected.Items()[0]->Close();
    ASSERT_TRUE(clientClosed.WaitFor(1));
    EXPECT_FALSE(client->Connected());
    // A lost connection makes SendAsync throw. That differs from a client that never connected or
    // was disposed, where the other tests expect the message to be dropped silently.
    EXPECT_THROW(client->SendAsync(KorvaneMessage(2, 14, {})), std::runtime_error);
    client->Dispose();
    EXPECT_EQ(clientClosed.Count(), 1u);
}

TEST_F(SocketTest, ConnectingWhereNothingListensFailsWithoutEvents) {
    uint16_t port;
    {
        // Init binds a free port so that its number can be read, and the end of the block gives it
        // up again. What remains is a port on which nothing listens.
        KorvaneServer gone(KeepAliveTicks::Manual);
        gone.Init({"127.0.0.1", 0});
        port = gone.LocalEndPoint().Port;
    }
    KorvaneClient client(KeepAliveTicks::Manual);
    Recorder<HandlerPtr> events;
    client.ConnectionEvent.Add([&](const HandlerPtr& h) { events.Add(h); });
    EXPECT_THROW(client.Connect({"127.0.0.1", port}), std::system_error);
    EXPECT_EQ(client.Handler(), nullptr);
    EXPECT_FALSE(client.Connected());
    client.SendAsync(KorvaneMessage(2, 14, {}));
    EXPECT_EQ(events.Count(), 0u);
}

// The TCP keep-alive option is the open connection's: set before Connect it does nothing, and
// every connection starts without it; set on an open connection it changes that socket's option.
TEST_F(SocketTest, KeepAliveIsTheOpenConnectionsOptionOnly) {
    KorvaneClient client(KeepAliveTicks::Manual);
    client.SetKeepAlive(true);
    EXPECT_FALSE(client.KeepAlive()) << "no connection yet";
    client.Connect(server.LocalEndPoint());
    EXPECT_FALSE(client.KeepAlive()) << "the setting before Connect was not kept";
    client.SetKeepAlive(true);
    EXPECT_TRUE(client.KeepAlive());
    client.SetKeepAlive(false);
    EXPECT_FALSE(client.KeepAlive());
    client.Dispose();
    // Dispose leaves no socket to carry the option, so the call has no effect, just as before
    // Connect.
    client.SetKeepAlive(true);
    EXPECT_FALSE(client.KeepAlive());
}

TEST_F(SocketTest, ShutdownClosesEveryConnection) {
    Recorder<HandlerPtr> clientsClosed;
    auto first = Connect();
    auto second = Connect();
    first->CloseConnectionEvent.Add([&](const HandlerPtr& h) { clientsClosed.Add(h); });
    second->CloseConnectionEvent.Add([&](const HandlerPtr& h) { clientsClosed.Add(h); });
    // Both connections must be set up on the server before Dispose; one still waiting to be
    // accepted would have no handler to raise a close event, and the count of 2 would not be
    // certain.
    ASSERT_TRUE(connected.WaitFor(2));
    server.Dispose();
    EXPECT_TRUE(server.IsShutdown());
    EXPECT_EQ(closed.Count(), 2u);  // Dispose waited for both connections' close events
    ASSERT_TRUE(clientsClosed.WaitFor(2));
    EXPECT_THROW(KorvaneClient(KeepAliveTicks::Manual).Connect(server.LocalEndPoint()), std::system_error);
}

// A subscriber on the accept thread may shut the server down; the owner's Dispose still waits for
// that thread's pass to end, and the connection being set up is closed with its one close event.
TEST_F(SocketTest, AShutdownFromTheAcceptThreadLeavesTheOwnersDisposeToWaitForIt) {
    // The flags order the two threads: the callback shuts down and sets shutFromInside, the test
    // thread then sets disposing and enters Dispose, and only after that does the callback go on
    // to end its pass.
    std::atomic<bool> shutFromInside{false}, disposing{false}, disposed{false}, passEnded{false};
    std::atomic<bool> outrun{false};
    server.ConnectionEvent.Add([&](const HandlerPtr&) {
        // Runs on the accept thread itself, so Shutdown must not wait for that thread to end: it
        // would wait for itself.
        server.Shutdown();
        shutFromInside = true;
        nettest::WaitUntil([&] { return disposing.load(); });
        // The rest of the pass: a Dispose that does not wait for it returns meanwhile.
        outrun = nettest::WaitUntil([&] { return disposed.load(); }, std::chrono::milliseconds(200));
        passEnded = true;
    });
    Recorder<HandlerPtr> clientClosed;
    auto client = Connect();
    client->CloseConnectionEvent.Add([&](const HandlerPtr& h) { clientClosed.Add(h); });
    ASSERT_TRUE(nettest::WaitUntil([&] { return shutFromInside.load(); }));
    disposing = true;
    server.Dispose();
    disposed = true;
    EXPECT_TRUE(passEnded);
    EXPECT_FALSE(outrun);
    EXPECT_EQ(closed.Count(), 1u);
    EXPECT_TRUE(clientClosed.WaitFor(1));
    EXPECT_EQ(server.clientList().Count(), 0u);
}

TEST_F(SocketTest, APortInUseIsRefusedAndARestartRebinds) {
    IPEndPoint taken = server.LocalEndPoint();
    KorvaneServer second(KeepAliveTicks::Manual);
    // Init does the binding, so the clash shows here and not at StartUp.
    EXPECT_THROW(second.Init(taken), std::system_error);
    // The connection matters: without one open when the server closes, nothing would linger on the
    // port and the rebind would prove nothing.
    auto client = Connect();
    ASSERT_TRUE(connected.WaitFor(1));
    server.Dispose();  // the server's side closes first and lingers in TIME_WAIT
    // The host's restart binds the same port although the old connection lingers.
    KorvaneServer restarted(KeepAliveTicks::Manual);
    EXPECT_NO_THROW(restarted.Init(taken));
}

TEST_F(SocketTest, AFailedSetUpAbandonsOnlyThatConnection) {
    nettest::QuietConsole quiet;
    engine::LogCapture log;
    std::atomic<int> accepted{0};
    server.ConnectionEvent.Add([&](const HandlerPtr&) {
        // The first connection sees 0 and fails; the second sees 1 and is set up.
        if (accepted++ == 0) throw std::runtime_error("set-up fault");
    });
    {
        RawConnection first(server.LocalEndPoint().Port);
        // Waiting for the close before the next client connects makes sure that this connection,
        // and not the second, is the one that gets the fault.
        EXPECT_TRUE(first.WaitForClose());
    }
    auto second = Connect();
    second->SendAsync(KorvaneMessage(2, 14, Numbered(0, 1)));
    ASSERT_TRUE(received.WaitFor(1));
    // The fixture's recorder may hold the failed connection too, so the working one is taken from
    // the end.
    EXPECT_EQ(received.Items()[0].handler, connected.Items().back());
    EXPECT_EQ(server.clientList().Count(), 1u);
    EXPECT_TRUE(log.Contains("set-up fault", engine::LogLevel::Warning));
}

TEST_F(SocketTest, AFailingConsumerLosesOnlyItsMessage) {
    std::atomic<int> calls{0};
    server.ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr&) {
        if (calls++ == 0) throw std::runtime_error("consumer fault");
    });
    nettest::QuietConsole quiet;
    engine::LogCapture log;
    auto client = Connect();
    client->SendAsync(KorvaneMessage(2, 14, Numbered(0, 0)));
    client->SendAsync(KorvaneMessage(2, 14, Numbered(0, 1)));
    // The failed message counts here as well, because the fixture's recorder is a subscriber of
    // its own.
    ASSERT_TRUE(received.WaitFor(2));
    // The subscribers run one after the other, so two recorded messages do not yet mean two
    // finished calls of the failing one.
    ASSERT_TRUE(nettest::WaitUntil([&] { return calls == 2; }));
    EXPECT_TRUE(log.Contains("consumer fault", engine::LogLevel::Error));
    EXPECT_TRUE(client->Connected());
}

TEST_F(SocketTest, GarbageFromOneClientLeavesTheOthersServed) {
    nettest::QuietConsole quiet;
    engine::LogCapture log;
    server.ReceiveMessageEvent.Add([](const HandlerPtr& h, const MessagePtr& m) {
        MessageDictionary request = dynamic_cast<const KorvaneMessage&>(*m).ReceiveData();
        h->SendAsync(KorvaneMessage(1, 20, {{10, Any(int32_t{2})}, {11, request.At(2)}}));
    });
    Recorder<int32_t> replies;
    auto good = Connect();
    good->ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& m) {
        replies.Add(dynamic_cast<const KorvaneMessage&>(*m).ReceiveData().At(11).As<int32_t>());
    });

    constexpr int kGarbageFrames = 3000;
    constexpr int kRequests = 200;
    RawConnection flooder(server.LocalEndPoint().Port);
    std::thread flood([&] {
        // The fixed seed gives the same garbage on every run.
        std::mt19937 random(1234);
        std::vector<uint8_t> batch;
        for (int i = 0; i < kGarbageFrames; ++i) {
            // A sound header over a body that does not decipher (or, rarely, does not decode).
            size_t bodyLength = 16 * (1 + random() % 4);
            std::vector<uint8_t> frame = {0x5A, 0x51, 0, static_cast<uint8_t>(random() % 255), 2, 14, 0,
                                          0,    0,    0, static_cast<uint8_t>(bodyLength),     0, 0,  0};
            for (size_t b = 0; b < bodyLength; ++b) frame.push_back(static_cast<uint8_t>(random()));
            batch.insert(batch.end(), frame.begin(), frame.end());
            // Batches go out once they pass 4000 bytes, without regard to the server's receive
            // size, so a receive can end in the middle of a frame.
            if (batch.size() > 4000) {
                flooder.Write(batch);
                batch.clear();
            }
        }
        flooder.Write(batch);
    });
    for (int32_t seq = 0; seq < kRequests; ++seq) {
        good->SendAsync(KorvaneMessage(2, 14, Numbered(0, seq)));
        // Waiting for each reply before the next request spreads the requests over the flood
        // instead of sending them all ahead of it.
        ASSERT_TRUE(replies.WaitFor(static_cast<size_t>(seq) + 1));
    }
    flood.join();
    // A body that cannot be read costs one warning and leaves the connection open, so the
    // flooder's socket can still carry the oversized header below.
    ASSERT_TRUE(nettest::WaitUntil([&] { return log.Count(engine::LogLevel::Warning) >= kGarbageFrames; }))
        << log.Count(engine::LogLevel::Warning);

    // A body length beyond the bound ends the flooder's connection, without touching the others.
    ASSERT_TRUE(flooder.Write({0x5A, 0x51, 0, 1, 2, 14, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}));
    EXPECT_TRUE(flooder.WaitForClose());
    RawConnection wrongMagic(server.LocalEndPoint().Port);
    // 16 bytes are enough for a whole header, and 'G' (0x47) is not the 0x5A that must come first.
    ASSERT_TRUE(wrongMagic.Write({'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P', '/', '1', '.', '1', '\r', '\n'}));
    EXPECT_TRUE(wrongMagic.WaitForClose());

    good->SendAsync(KorvaneMessage(2, 14, Numbered(0, kRequests)));
    ASSERT_TRUE(replies.WaitFor(kRequests + 1));
    std::vector<int32_t> got = replies.Items();
    for (int32_t seq = 0; seq <= kRequests; ++seq) EXPECT_EQ(got[seq], seq);
    EXPECT_TRUE(good->Connected());
    // These are the 200 requests and the one sent after the bad connections; no garbage frame was
    // recorded as a message.
    EXPECT_EQ(received.Count(), static_cast<size_t>(kRequests + 1));
    // 3000 unreadable bodies, the oversized length and the wrong magic make 3002. The count is
    // exact, so a warning caused by the good client would fail it too.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), static_cast<size_t>(kGarbageFrames + 2));
    EXPECT_TRUE(log.Contains("Invalid message", engine::LogLevel::Warning));
}

}  // namespace
