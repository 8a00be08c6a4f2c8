/*
 * Tests a JSON call channel over real loopback sockets, where a packet is a two-byte little-endian
 * length, a type byte and a payload. The fixture puts an RPCComponent on a game object and turns
 * its events into lists, while Peer plays the remote end with blocking calls on the test's own
 * thread. Engine frames drive the component, so a test alternates between socket work on the peer
 * and running frames until a list shows the expected entry. Peer's waits run no frames, so
 * whatever needs a frame has to be pumped separately.
 */
#include "engine/tests/EngineTestSupport.h"
#include "net/transport/RPCComponent.h"

#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "net/transport/RPCManagerEx.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using MVRPC::RPCComponent;
using Bytes = std::vector<uint8_t>;

// The other end of the channel: a listener on 127.0.0.1 with an ephemeral port.
class Peer {
public:
    // The zeroed address leaves port 0, which makes bind pick a free port; getsockname then reads
    // back which one it was. The backlog of 4 lets a client's connect complete before Accept is
    // called, which the reconnect test relies on.
    Peer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listen_, 4);
        socklen_t length = sizeof address;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        CloseConnection();
        close(listen_);
    }
    // Waits up to five seconds, so a client that does not come fails the test instead of hanging
    // it. The new descriptor overwrites connection_, so an earlier connection has to be closed
    // with CloseConnection first.
    bool Accept() {
        pollfd wait{listen_, POLLIN, 0};
        if (poll(&wait, 1, 5000) <= 0) return false;
        connection_ = accept(listen_, nullptr, nullptr);
        return connection_ >= 0;
    }
    void Write(const Bytes& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the other side into an error return; without it SIGPIPE would
            // end the whole test process.
            const ssize_t n = send(connection_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            ASSERT_GT(n, 0);
            sent += static_cast<size_t>(n);
        }
    }
    // Exactly `count` bytes, or fewer when none come for five seconds.
    Bytes Read(size_t count) {
        Bytes bytes(count);
        size_t got = 0;
        while (got < count) {
            pollfd wait{connection_, POLLIN, 0};
            if (poll(&wait, 1, 5000) <= 0) break;
            const ssize_t n = recv(connection_, bytes.data() + got, count - got, 0);
            // Zero means the other side closed and a negative value is an error; both end the read
            // early with what has arrived so far.
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }
    // Whether bytes are waiting to be read now.
    bool Pending() {
        pollfd wait{connection_, POLLIN, 0};
        // The time-out of 0 makes poll return at once. A connection closed by the other side also
        // counts as pending, because poll reports it as ready.
        return poll(&wait, 1, 0) > 0;
    }
    void CloseConnection() {
        if (connection_ >= 0) close(connection_);
        // The reset to -1 lets the destructor call this again after a test has already closed the
        // connection, without closing a descriptor number twice.
        connection_ = -1;
    }

    int port = 0;

private:
    int listen_ = -1;
    int connection_ = -1;
};

// Builds the wire form by hand, so BuildCallPacket is checked against something other than itself.
// The length counts the payload without the three header bytes: 255 gives FF 00 and 256 gives 00
// 01. It has 16 bits, so a payload may have at most 65535 bytes.
Bytes Packet(uint8_t type, const std::string& payload) {
    Bytes packet(3 + payload.size());
    packet[0] = static_cast<uint8_t>(payload.size() & 0xFF);
    packet[1] = static_cast<uint8_t>(payload.size() >> 8);
    packet[2] = type;
    std::copy(payload.begin(), payload.end(), packet.begin() + 3);
    return packet;
}

// A call payload of exactly `size` bytes (24 at least).
std::string CallOfSize(size_t size) { return "{\"func\":\"f\",\"args\":[\"" + std::string(size - 24, 'x') + "\"]}"; }

// One OnRemoteCall event. The arguments are kept as JSON text for easy comparison, and the frame
// number shows whether two calls were raised together.
struct Received {
    std::string fn;
    std::string args;
    int32_t frame;
};

class RpcChannelTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Frames run far faster than a connect thread; let it in between frames.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { std::this_thread::yield(); });
        channel_ = engine::GameObject::Create("rpc")->AddComponent<RPCComponent>();
        // Both times lie far beyond what the tests run, so neither a connect time-out nor a
        // keep-alive disturbs them. The keep-alive test sets its own value before it connects.
        channel_->ConnectTimeout = 1000000;
        channel_->KeepAliveTime = 1000000;
        channel_->OnConnected.Add([this] { events_.push_back("connected"); });
        channel_->OnDisconnect.Add([this] { events_.push_back("disconnect"); });
        channel_->OnConnectFailed.Add([this] { events_.push_back("failed"); });
        channel_->OnRemoteCall.Add([this](const std::string& fn, const Json& args) {
            calls_.push_back({fn, args.ToString(), engine::Time::frameCount()});
        });
        channel_->OnDebugLog.Add([this](const std::string& message) { logs_.push_back(message); });
    }
    // Accept blocks this thread while no frames run, which works because the connect is made on
    // another thread; the frames afterwards let the component take up the result. A failing ASSERT
    // leaves just this helper, and the calling test goes on.
    void ConnectToPeer() {
        channel_->Connect("127.0.0.1", peer_.port);
        ASSERT_TRUE(peer_.Accept());
        ASSERT_TRUE(
            engine::Engine::RunUntil([this] { return channel_->IsConnected(); }, engine::RunLimit::Frames(200000)));
    }
    // Searches the whole list, so a call left over from an earlier step satisfies it at once;
    // clear calls_ before waiting for the same name again.
    bool RunUntilCall(const std::string& fn) {
        return engine::Engine::RunUntil(
            [&] {
                for (const Received& call : calls_)
                    if (call.fn == fn) return true;
                return false;
            },
            engine::RunLimit::Frames(2000));
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events_.begin(), events_.end(), event));
    }

    Peer peer_;
    RPCComponent* channel_ = nullptr;
    std::vector<std::string> events_;
    std::vector<Received> calls_;
    std::vector<std::string> logs_;
};

TEST_F(RpcChannelTest, CallPacketCarriesLengthTypeAndJson) {
    const std::string payload = "{\"func\":\"login\",\"args\":[]}";
    EXPECT_EQ(RPCComponent::BuildCallPacket("login", {}), Packet(1, payload));
    EXPECT_FALSE(channel_->Call("login", {}));  // not connected
    // The number stays bare and the string gets its quotes, so argument types survive the trip.
    EXPECT_EQ(RPCComponent::BuildCallPacket("f", {engine::Any(1), engine::Any(std::string("a"))}),
              Packet(1, "{\"func\":\"f\",\"args\":[1,\"a\"]}"));
}

// The limit comes from the 16-bit length. 65535 is the largest value it holds, while 65536 would
// be written as 0 and 70000 as 4464, and the receiver would then take payload bytes for the next
// header.
TEST_F(RpcChannelTest, SenderSendsEveryPayloadThatFitsAndRefusesTheRest) {
    ConnectToPeer();
    for (size_t size : {size_t{24}, size_t{255}, size_t{256}, size_t{65535}, size_t{65536}, size_t{70000}}) {
        const bool fits = size <= 65535;
        EXPECT_EQ(channel_->Call("f", {engine::Any(std::string(size - 24, 'x'))}), fits) << size;
        if (!fits) continue;
        const Bytes header = peer_.Read(3);
        ASSERT_EQ(header.size(), 3u) << size;
        EXPECT_EQ(header[0] | (header[1] << 8), static_cast<int>(size));
        EXPECT_EQ(header[2], 1);
        EXPECT_EQ(peer_.Read(size).size(), size);
    }
    // Nothing of the refused calls went out: the next bytes are the next call.
    ASSERT_TRUE(channel_->Call("next", {}));
    EXPECT_EQ(peer_.Read(3 + 25), Packet(1, "{\"func\":\"next\",\"args\":[]}"));
    EXPECT_TRUE(channel_->IsConnected());
}

TEST_F(RpcChannelTest, ReceiverHandlesEveryLengthTheSenderCanProduce) {
    ConnectToPeer();
    struct Case {
        size_t size;
        std::string payload;
        bool raises;
        std::string fn;
    };
    // A packet without payload raises nothing. A payload that is valid JSON but no object, the 7,
    // still raises a call, with an empty name.
    const Case cases[] = {
        {0, "", false, ""},
        {1, "7", true, ""},
        {255, CallOfSize(255), true, "f"},
        {256, CallOfSize(256), true, "f"},
        {65535, CallOfSize(65535), true, "f"},
    };
    for (const Case& c : cases) {
        // Without this the "end" of the previous case would end the wait before the new packets
        // are read.
        calls_.clear();
        peer_.Write(Packet(1, c.payload));
        peer_.Write(Packet(0, std::string(1, '\0')));  // a keep-alive is dropped
        peer_.Write(Packet(1, "{\"func\":\"end\",\"args\":[]}"));
        ASSERT_TRUE(RunUntilCall("end")) << c.size;
        // The closing "end" call is counted too, hence 2 when the case raises a call and 1 when it
        // does not.
        ASSERT_EQ(calls_.size(), c.raises ? 2u : 1u) << c.size;
        if (c.raises) {
            EXPECT_EQ(calls_[0].fn, c.fn) << c.size;
            if (c.size >= 24) {
                // The argument text is the x characters plus two quotes and two brackets: for 255
                // bytes, 231 + 4 = 235.
                EXPECT_EQ(calls_[0].args.size(), c.size - 24 + 4) << c.size;
            }
        }
    }
    EXPECT_TRUE(channel_->IsConnected());
}

TEST_F(RpcChannelTest, PacketsSplitOrJoinedAcrossReads) {
    ConnectToPeer();
    // The 30 bytes are cut into 2, 8 and 20. The first cut falls inside the header, before the
    // type byte, and the second inside the payload; the frames between the writes make the
    // component see each part on its own.
    const Bytes whole = Packet(1, "{\"func\":\"split\",\"args\":[1]}");
    peer_.Write(Bytes(whole.begin(), whole.begin() + 2));
    engine::Engine::RunFrames(3);
    peer_.Write(Bytes(whole.begin() + 2, whole.begin() + 10));
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(calls_.empty());
    peer_.Write(Bytes(whole.begin() + 10, whole.end()));
    ASSERT_TRUE(RunUntilCall("split"));
    EXPECT_EQ(calls_[0].args, "[1]");

    Bytes two = Packet(1, "{\"func\":\"a\",\"args\":[]}");
    const Bytes second = Packet(1, "{\"func\":\"b\",\"args\":[]}");
    two.insert(two.end(), second.begin(), second.end());
    calls_.clear();
    peer_.Write(two);
    ASSERT_TRUE(RunUntilCall("b"));
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].fn, "a");
    // Both packets came in one write, and the component has to drain what it has buffered instead
    // of handling one packet per frame.
    EXPECT_EQ(calls_[0].frame, calls_[1].frame);
}

TEST_F(RpcChannelTest, KeepAliveGoesOutWhenNothingWasSent) {
    channel_->KeepAliveTime = 15;
    ConnectToPeer();
    engine::Engine::RunFor(10);
    ASSERT_TRUE(channel_->Call("busy", {}));  // postpones the keep-alive
    EXPECT_EQ(peer_.Read(3 + 25).size(), 28u);
    engine::Engine::RunFor(14);
    EXPECT_FALSE(peer_.Pending());  // 24 s since the connect, 14 s since the call
    engine::Engine::RunFor(1.5);
    // At 15.5 s after the call the limit of 15 is passed. The keep-alive is a packet of length 1
    // and type 0 whose payload is one zero byte.
    EXPECT_EQ(peer_.Read(4), (Bytes{0x01, 0x00, 0x00, 0x00}));
}

// A successful reconnect puts the retry count back to 0, so the limit applies to a run of failures
// and not to the life of the channel.
TEST_F(RpcChannelTest, ReconnectsAfterALostConnectionAndStopsAfterTheRetryLimit) {
    channel_->ReconnectDelay = 1;
    channel_->ReconnectRetryTimes = 2;
    ConnectToPeer();
    peer_.CloseConnection();
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return Count("disconnect") == 1; }, engine::RunLimit::Frames(2000)));
    // The listener's backlog completes the connection; accepting it can wait.
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return Count("connected") == 2; }, engine::RunLimit::Frames(200000)));
    ASSERT_TRUE(peer_.Accept());
    EXPECT_EQ(channel_->retryCount(), 0);

    // A port where nothing listens: the first attempt and two retries fail, then it stops trying.
    channel_->Disconnect(false);
    // The temporary Peer obtains a free port and gives it up when the lambda returns, which leaves
    // a port number that refuses connections.
    const int closedPort = [] {
        Peer gone;
        return gone.port;
    }();
    events_.clear();
    channel_->Connect("127.0.0.1", closedPort);
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return Count("failed") == 3; }, engine::RunLimit::Frames(200000)));
    // Ten seconds are many times the reconnect delay of 1, so a fourth attempt would show up here.
    engine::Engine::RunFor(10);
    EXPECT_EQ(Count("failed"), 3);
    EXPECT_EQ(channel_->retryCount(), 2);
    EXPECT_FALSE(channel_->isConnecting());
}

TEST_F(RpcChannelTest, ManagerSubscribesOnceAndOpensNothing) {
    using Assets::Common::Scripts::RPC::RPCManagerEx;
    RPCManagerEx::Connect();
    RPCManagerEx::Connect();
    EXPECT_TRUE(RPCManagerEx::hasListenRpcEvents());
    EXPECT_FALSE(RPCManagerEx::IsConnected());
    EXPECT_FALSE(RPCComponent::Instance()->isConnecting());
    // One handler after two Connect calls: a second subscription would make the manager handle an
    // event twice.
    EXPECT_EQ(RPCComponent::Instance()->OnConnected.Count(), 1u);
}

}  // namespace
