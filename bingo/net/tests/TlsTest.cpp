/*
 * Runs real clients and servers over loop-back sockets and checks that mutual TLS carries traffic,
 * refuses bad certificates, outlasts broken peers and yields to a shutdown. The fixture starts one
 * echo server per test, and its recorders turn connection and message events into counts that a
 * test can wait on; the certificate files come from one set shared by the whole run. Where the
 * host refuses a peer, the test looks for the reason in the captured log, and ExpectARound then
 * shows that the server still works. The last two tests need no server: they check how files and
 * settings become a TlsContext.
 */
#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneServer.h"
#include "bingo/net/KorvaneSettings.h"
#include "bingo/net/SSLSocket.h"
#include "bingo/net/tests/NetTestSupport.h"
#include "bingo/net/tests/RawConnection.h"
#include "bingo/net/tests/TestCertificates.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <random>
#include <system_error>
#include <thread>

namespace {

using engine::Any;
using nettest::Recorder;
using nettest::TestCertificates;
using Role = TlsContext::Role;

// One run's authorities and the ends' files: `trusted` signs what both ends accept, `rogue` is an
// authority neither end knows.
struct Credentials {
    // Members are initialised in this order, and it matters: `store` must exist before it writes,
    // and `trusted` before it signs the two ends.
    TestCertificates store;
    TestCertificates::Issued trusted = TestCertificates::Authority("loop-back authority");
    TestCertificates::Issued rogue = TestCertificates::Authority("rogue authority");
    TlsFiles host = store.Write("host", TestCertificates::Issue(trusted, "host", true), trusted);
    TlsFiles client = store.Write("client", TestCertificates::Issue(trusted, "client", false), trusted);
};

Credentials& Files() {
    // Built at first use and kept until the process ends, so these keys are generated once and the
    // PEM files stay on disk between tests.
    static Credentials credentials;
    return credentials;
}

int ConnectTcp(uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        throw std::system_error(errno, std::system_category(), "connect");
    }
    return fd;
}

// A TLS server on an ephemeral port whose events are recorded; keep-alive ticks by hand.
class TlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Certificate, limit and handlers are set before StartUp, so the first connection already
        // meets them.
        server.SetServerCertificate(TlsContext::FromFiles(Role::Server, Files().host));
        server.SetHandshakeLimit(std::chrono::milliseconds(2000));
        server.ConnectionEvent.Add([this](const HandlerPtr& h) { connected.Add(h); });
        server.CloseConnectionEvent.Add([this](const HandlerPtr& h) { closed.Add(h); });
        server.ReceiveMessageEvent.Add([this](const HandlerPtr& h, const MessagePtr& m) {
            MessageDictionary request = dynamic_cast<const KorvaneMessage&>(*m).ReceiveData();
            // Recorded before the echo is sent: a test that has seen a reply can read `received`
            // without waiting for it.
            received.Add(request);
            h->SendAsync(KorvaneMessage(1, 20, request));
        });
        // Port 0 lets the system pick a free port; tests read it back from LocalEndPoint.
        server.Init({"127.0.0.1", 0});
        server.StartUp();
    }
    // Disposes the server while the recorders its handlers write to are still alive; the fixture's
    // members are destroyed only after TearDown.
    void TearDown() override { server.Dispose(); }

    // Returns a client that is set up but not connected, so tests can add handlers before Connect.
    std::unique_ptr<KorvaneClient> Client(const TlsFiles& files) {
        auto client = std::make_unique<KorvaneClient>(KeepAliveTicks::Manual);
        client->SetTls(TlsContext::FromFiles(Role::Client, files), std::chrono::milliseconds(2000));
        return client;
    }

    // A client with the trusted certificate makes a round: the server goes on serving.
    void ExpectARound() {
        auto client = Client(Files().client);
        Recorder<MessageDictionary> replies;
        client->ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& m) {
            replies.Add(dynamic_cast<const KorvaneMessage&>(*m).ReceiveData());
        });
        // The check below is relative to this count, so it also holds after earlier traffic.
        const size_t before = received.Count();
        client->Connect(server.LocalEndPoint());
        client->SendAsync(KorvaneMessage(2, 14, {{1, Any(int32_t{7})}}));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(replies.WaitFor(1));
        EXPECT_EQ(replies.Items()[0].At(1).As<int32_t>(), 7);
        EXPECT_EQ(received.Count(), before + 1);
        client->Close();
        client->Dispose();
    }

    KorvaneServer server{KeepAliveTicks::Manual};
    Recorder<HandlerPtr> connected;
    Recorder<HandlerPtr> closed;
    Recorder<MessageDictionary> received;
};

TEST_F(TlsTest, ARoundCrossesBothWaysWithKeepAlivesAndLargeMessages) {
    auto client = Client(Files().client);
    Recorder<MessageDictionary> replies;
    Recorder<HandlerPtr> clientClosed;
    client->ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& m) {
        replies.Add(dynamic_cast<const KorvaneMessage&>(*m).ReceiveData());
    });
    client->CloseConnectionEvent.Add([&](const HandlerPtr& h) { clientClosed.Add(h); });
    client->Connect(server.LocalEndPoint());
    ASSERT_TRUE(connected.WaitFor(1));

    // Each far above one TLS record, so writes and reads span many records.
    std::string large(300000, 'x');
    for (int32_t seq = 0; seq < 3; ++seq) {
        // Each message adds its own mark to the earlier ones: message 1 starts "abx", message 2
        // "abcx". At 300000 bytes, with at most 16384 in a record, one message needs at least 19
        // records.
        large[static_cast<size_t>(seq)] = static_cast<char>('a' + seq);
        client->SendAsync(KorvaneMessage(2, 14, {{1, Any(seq)}, {2, Any(large)}}));
        // Sent between the large messages, so a keep-alive that upset the framing would spoil the
        // next one.
        client->keepAlive();
    }
    ASSERT_TRUE(replies.WaitFor(3));
    for (int32_t seq = 0; seq < 3; ++seq) {
        EXPECT_EQ(received.Items()[seq].At(1).As<int32_t>(), seq);
        const std::string echoed = replies.Items()[seq].At(2).As<std::string>();
        ASSERT_EQ(echoed.size(), large.size());
        // Position `seq` still held 'x' in the earlier messages, so an earlier one echoed in this
        // place fails here.
        EXPECT_EQ(echoed[static_cast<size_t>(seq)], 'a' + seq);
    }
    // The keep-alives were answered and went no further on either end.
    ASSERT_TRUE(nettest::WaitUntil([&] { return client->KeepAliveFlag() == 0; }));
    EXPECT_EQ(server.IdleCount(connected.Items()[0]), 0);
    EXPECT_EQ(received.Count(), 3u);
    EXPECT_EQ(replies.Count(), 3u);

    client->Close();
    client->Dispose();
    // The host learns of the close in its own time, so this has to wait; the client's event must
    // have fired by the end of Dispose, and once only.
    ASSERT_TRUE(closed.WaitFor(1));
    EXPECT_EQ(clientClosed.Count(), 1u);
    EXPECT_EQ(server.clientList().Count(), 0u);
}

// The host's certificate must come from the authority and name the address connected to: the
// client refuses anything else before a byte of the protocol crosses.
TEST_F(TlsTest, AClientRefusesAHostWithoutAValidCertificate) {
    Credentials& files = Files();
    // Each case has a single defect: the first names the right address but has an unknown issuer,
    // the second has the right issuer but no address.
    struct Case {
        const char* name;
        TestCertificates::Issued issuer;
        bool forLoopBack;
        const char* reason;
    } cases[] = {
        {"rogue-host", files.rogue, true, "certificate refused: unable to get local issuer certificate"},
        {"nameless-host", files.trusted, false, "certificate refused: IP address mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KorvaneServer other{KeepAliveTicks::Manual};
        // The host still gets the trusted authority, which signed this client's certificate, so
        // the fault lies with the host's certificate alone.
        other.SetServerCertificate(TlsContext::FromFiles(
            Role::Server,
            files.store.Write(c.name, TestCertificates::Issue(c.issuer, c.name, c.forLoopBack), files.trusted)));
        Recorder<HandlerPtr> otherConnected;
        other.ConnectionEvent.Add([&](const HandlerPtr& h) { otherConnected.Add(h); });
        other.Init({"127.0.0.1", 0});
        other.StartUp();
        nettest::QuietConsole quiet;
        auto client = Client(files.client);
        try {
            client->Connect(other.LocalEndPoint());
            // Non-fatal, so the server is still disposed of and the next case runs.
            ADD_FAILURE() << "connected to an unverified host";
        } catch (const std::system_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_FALSE(client->Connected());
        EXPECT_EQ(client->Handler(), nullptr);
        other.Dispose();
        EXPECT_EQ(otherConnected.Count(), 0u);
    }
}

// A client must show a certificate from the authority: the host drops any other with the reason
// logged, raises nothing for it, and goes on serving.
TEST_F(TlsTest, TheHostRefusesAClientWithoutAValidCertificate) {
    Credentials& files = Files();
    {
        SCOPED_TRACE("rogue client");
        engine::LogCapture log;
        nettest::QuietConsole quiet;
        auto client =
            Client(files.store.Write("rogue-client", TestCertificates::Issue(files.rogue, "c", false), files.trusted));
        Recorder<HandlerPtr> clientClosed;
        client->CloseConnectionEvent.Add([&](const HandlerPtr& h) { clientClosed.Add(h); });
        // Both outcomes are accepted: the refusal may reach the client during Connect, as an
        // exception, or afterwards, as a close event.
        try {
            client->Connect(server.LocalEndPoint());
            // TLS 1.3 finishes the client's side first; the host's refusal then closes it.
            EXPECT_TRUE(clientClosed.WaitFor(1));
        } catch (const std::system_error&) {
        }
        ASSERT_TRUE(nettest::WaitUntil(
            [&] { return log.Contains("certificate refused: unable to get local issuer certificate"); }));
        EXPECT_TRUE(log.Contains("setting up a connection failed: TLS handshake with 127.0.0.1:"));
        client->Dispose();
    }
    {
        SCOPED_TRACE("client without a certificate");
        engine::LogCapture log;
        nettest::QuietConsole quiet;
        // A raw OpenSSL session with no certificate loaded has none to give when the host asks.
        SSL_CTX* bare = SSL_CTX_new(TLS_client_method());
        SSL* session = SSL_new(bare);
        const int fd = ConnectTcp(server.LocalEndPoint().Port);
        // Limits a blocking read to five seconds, so a host that never answers cannot hang the
        // test.
        timeval bound{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
        SSL_set_fd(session, fd);
        // This end accepts whatever certificate the host shows, which leaves the refusal to the
        // host.
        SSL_set_verify(session, SSL_VERIFY_NONE, nullptr);
        // Under TLS 1.3 SSL_connect can succeed before the host has judged the client's
        // certificate; the refusal then shows up in the first read. Under TLS 1.2 SSL_connect
        // itself fails.
        if (SSL_connect(session) == 1) {
            char byte;
            EXPECT_LE(SSL_read(session, &byte, 1), 0);  // the host's alert ends it
        }
        ASSERT_TRUE(nettest::WaitUntil([&] { return log.Contains("peer did not return a certificate"); }));
        // SSL_set_fd leaves the descriptor with the caller, so it is closed separately.
        SSL_free(session);
        SSL_CTX_free(bare);
        ::close(fd);
    }
    {
        SCOPED_TRACE("plain client");
        engine::LogCapture log;
        nettest::QuietConsole quiet;
        // Without SetTls the client speaks plain TCP; the keep-alive gives the host bytes that are
        // no handshake.
        KorvaneClient plain{KeepAliveTicks::Manual};
        plain.Connect(server.LocalEndPoint());
        plain.keepAlive();
        ASSERT_TRUE(nettest::WaitUntil([&] { return log.Contains("setting up a connection failed: TLS handshake"); }));
        plain.Dispose();
    }
    // Checked before ExpectARound, which adds a connection and a message of its own.
    EXPECT_EQ(connected.Count(), 0u);
    EXPECT_EQ(received.Count(), 0u);
    ExpectARound();
}

// Bytes that are not TLS, a record broken after the handshake, a silent peer and a peer that
// leaves mid-handshake each end only their own connection, with the reason logged.
TEST_F(TlsTest, BrokenRecordsNeverHangOrCrashTheHost) {
    nettest::QuietConsole quiet;
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(113);
    std::vector<uint8_t> garbage(600);
    for (uint8_t& b : garbage) b = static_cast<uint8_t>(random());
    {
        SCOPED_TRACE("garbage instead of a handshake");
        engine::LogCapture log;
        nettest::RawConnection peer(server.LocalEndPoint().Port);
        peer.Write(garbage);
        EXPECT_TRUE(peer.WaitForClose());
        ASSERT_TRUE(nettest::WaitUntil([&] { return log.Contains("setting up a connection failed: TLS handshake"); }));
    }
    {
        SCOPED_TRACE("a broken record after the handshake");
        engine::LogCapture log;
        const int fd = ConnectTcp(server.LocalEndPoint().Port);
        // The socket is used without a KorvaneClient so that the test keeps `fd` and can write
        // beneath the TLS layer.
        SSLSocket peer(fd, TlsContext::FromFiles(Role::Client, Files().client));
        peer.Authenticate(std::chrono::milliseconds(2000), -1, "127.0.0.1");
        ASSERT_TRUE(connected.WaitFor(1));
        // An application-data record of the right shape whose contents fail to decrypt.
        std::vector<uint8_t> record{0x17, 0x03, 0x03, 0x01, 0x00};
        // The length bytes 0x01 0x00 announce 256 bytes, and exactly 256 follow: the record is
        // complete, so it fails at decryption and not at framing.
        record.insert(record.end(), garbage.begin(), garbage.begin() + 256);
        ASSERT_EQ(::send(fd, record.data(), record.size(), MSG_NOSIGNAL), static_cast<ssize_t>(record.size()));
        ASSERT_TRUE(closed.WaitFor(1));
        // No wait here: the warning has to be in the log by the time the close event is recorded.
        EXPECT_TRUE(log.Contains("TLS receive failed", engine::LogLevel::Warning));
        EXPECT_EQ(server.clientList().Count(), 0u);
    }
    {
        SCOPED_TRACE("a silent peer and one that leaves mid-handshake");
        engine::LogCapture log;
        server.SetHandshakeLimit(std::chrono::milliseconds(200));
        nettest::RawConnection silent(server.LocalEndPoint().Port);
        {
            nettest::RawConnection leaving(server.LocalEndPoint().Port);
            // The header announces 0x0200, or 512, bytes and only one follows before the scope
            // ends, so the host is left in the middle of a record.
            leaving.Write({0x16, 0x03, 0x01, 0x02, 0x00, 0x01});  // a handshake record cut short
        }
        // The round must succeed while `silent` is still open, and both reasons must be logged
        // once it is done, since the checks below do not wait.
        ExpectARound();
        EXPECT_TRUE(log.Contains("timed out after 200 ms"));
        EXPECT_TRUE(log.Contains("the peer closed the connection"));
    }
}

// A handshake waits for the server's wake-up as well as for the peer, so a shutdown never waits
// out a silent peer's time limit.
TEST_F(TlsTest, AShutdownEndsAHandshakeInProgressAtOnce) {
    int pair[2];
    // Nothing is written to pair[1], so only the wake-up can end this handshake before the five
    // minutes pass.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const int wake = ::eventfd(0, EFD_CLOEXEC);
    SSLSocket waiting(pair[0], TlsContext::FromFiles(Role::Server, Files().host));
    std::string reason;
    std::thread handshake([&] {
        try {
            // Caught inside the thread, since an exception leaving it would terminate the process.
            waiting.Authenticate(std::chrono::minutes(5), wake);
        } catch (const std::runtime_error& e) {
            reason = e.what();
        }
    });
    const uint64_t one = 1;
    // An eventfd stays readable until it is read, so the write counts whether or not the thread is
    // already waiting.
    ASSERT_EQ(::write(wake, &one, sizeof(one)), static_cast<ssize_t>(sizeof(one)));
    handshake.join();
    EXPECT_NE(reason.find("abandoned: shutting down"), std::string::npos) << reason;
    ::close(pair[1]);
    ::close(wake);

    // The same rule through a whole server: with a five-minute limit, returning within three
    // seconds means Shutdown did not wait for the silent peer.
    server.SetHandshakeLimit(std::chrono::minutes(5));
    nettest::QuietConsole quiet;
    nettest::RawConnection silent(server.LocalEndPoint().Port);
    const auto started = std::chrono::steady_clock::now();
    server.Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_TRUE(silent.WaitForClose());
}

TEST(TlsContextTest, FilesThatDoNotServeAreNamed) {
    Credentials& files = Files();
    // Each case spoils one of the three files; `named` is the path the error has to contain. For a
    // mismatched pair that is the key, not the certificate.
    struct Case {
        const char* name;
        TlsFiles files;
        std::string named;
    } cases[] = {
        {"missing certificate",
         {files.store.Path("absent.crt"), files.client.key, files.client.authority},
         files.store.Path("absent.crt")},
        {"key of another certificate",
         {files.client.certificate, files.host.key, files.client.authority},
         files.host.key},
        {"missing authority",
         {files.client.certificate, files.client.key, files.store.Path("absent-ca.crt")},
         files.store.Path("absent-ca.crt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TlsContext::FromFiles(Role::Client, c.files);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// The settings name one authority and each end's files; without "tls" both ends stay plain.
TEST(KorvaneSettingsTls, NamesEachEndsFilesOrNone) {
    Credentials& files = Files();
    // Removes the override however the test ends, including an ASSERT that returns early, so it
    // does not leak into later tests.
    struct Restore {
        ~Restore() { engine::Settings::SetOverride("bingo", "tls", std::nullopt); }
    } restore;
    EXPECT_EQ(KorvaneSettings::HostTls(), nullptr);
    EXPECT_EQ(KorvaneSettings::ClientTls(), nullptr);

    nlohmann::json tls = {{"authority", files.host.authority},
                          {"host", {{"certificate", files.host.certificate}, {"key", files.host.key}}},
                          {"client", {{"certificate", files.client.certificate}, {"key", files.client.key}}}};
    engine::Settings::SetOverride("bingo", "tls", tls);
    ASSERT_NE(KorvaneSettings::HostTls(), nullptr);
    EXPECT_EQ(KorvaneSettings::HostTls()->role(), Role::Server);
    EXPECT_EQ(KorvaneSettings::ClientTls()->role(), Role::Client);

    // Only the client's entry is broken: the host must still load, so a fault at one end does not
    // disable the other.
    tls["client"].erase("key");
    engine::Settings::SetOverride("bingo", "tls", tls);
    EXPECT_NE(KorvaneSettings::HostTls(), nullptr);
    try {
        KorvaneSettings::ClientTls();
        ADD_FAILURE() << "an incomplete client accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "bingo settings: \"tls.client\" lacks the file \"key\"");
    }
}

}  // namespace
