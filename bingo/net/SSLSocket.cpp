/*
 * Runs a TLS session over a non-blocking descriptor, which OpenSSL reaches through a custom BIO.
 * Each session step is made under mutex_ and cannot block; when it needs the socket to become
 * ready, the lock is released before polling and the step is then tried again. A socket is
 * constructed, authenticated, then read with Receive and written with SendSome, with WaitWritable
 * between tries of a write that was not taken. Close and Dispose set closing_, which ends both
 * directions.
 */
#include "bingo/net/SSLSocket.h"

#include "engine/runtime/Log.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// The session's transport: the descriptor, read and written as the plain socket does, so a write
// to a closed peer fails instead of raising SIGPIPE.
struct SslTransport {
    // Borrowed: destroying the transport deletes this struct but leaves the descriptor open for
    // the socket that owns it.
    int fd;
    bool eof = false;
};

SslTransport* TransportOf(BIO* bio) { return static_cast<SslTransport*>(BIO_get_data(bio)); }

int SslTransportWrite(BIO* bio, const char* data, size_t size, size_t* written) {
    BIO_clear_retry_flags(bio);
    while (true) {
        ssize_t n = ::send(TransportOf(bio)->fd, data, size, MSG_NOSIGNAL);
        if (n >= 0) {
            *written = static_cast<size_t>(n);
            return 1;
        }
        if (errno == EINTR) continue;
        // The retry flag makes SSL_get_error report "want write" instead of a failed system call,
        // so callers wait and try again rather than drop the connection.
        if (errno == EAGAIN || errno == EWOULDBLOCK) BIO_set_retry_write(bio);
        return 0;
    }
}

int SslTransportRead(BIO* bio, char* data, size_t size, size_t* read) {
    BIO_clear_retry_flags(bio);
    SslTransport* transport = TransportOf(bio);
    while (true) {
        ssize_t n = ::recv(transport->fd, data, size, 0);
        if (n > 0) {
            *read = static_cast<size_t>(n);
            return 1;
        }
        if (n == 0) {
            // No retry flag is set here, so the session sees an end rather than a wait. The mark
            // answers OpenSSL's later BIO_CTRL_EOF query.
            transport->eof = true;
            return 0;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) BIO_set_retry_read(bio);
        return 0;
    }
}

long SslTransportControl(BIO* bio, int command, long, void*) {
    switch (command) {
        // Writes go straight to send, so there is nothing to flush. It must still report success,
        // because the handshake flushes its transport and cannot go on after a 0.
        case BIO_CTRL_FLUSH: return 1;
        case BIO_CTRL_EOF: return TransportOf(bio)->eof ? 1 : 0;
        default: return 0;
    }
}

int SslTransportDestroy(BIO* bio) {
    delete TransportOf(bio);
    BIO_set_data(bio, nullptr);
    return 1;
}

const BIO_METHOD* SslTransportMethod() {
    // Made once, on first use, and shared by every session. If making it throws, the static stays
    // uninitialised and the next call tries again.
    static BIO_METHOD* method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "loop-back socket");
        if (!made) throw std::runtime_error("TLS: cannot make the socket transport");
        BIO_meth_set_write_ex(made, SslTransportWrite);
        BIO_meth_set_read_ex(made, SslTransportRead);
        BIO_meth_set_ctrl(made, SslTransportControl);
        BIO_meth_set_destroy(made, SslTransportDestroy);
        return made;
    }();
    return method;
}

// Returns the oldest queued error, usually the root cause, and empties the rest so they cannot
// colour a later SSL_get_error on this thread. Empty when nothing was queued.
std::string QueuedReason() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return {};
    if (const char* reason = ERR_reason_error_string(code)) return reason;
    char text[256];
    ERR_error_string_n(code, text, sizeof(text));
    return text;
}

int RemainingMs(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Clamped because poll takes a negative time as "wait forever". Fractions round down, so 0.4
    // ms left gives 0, which Authenticate treats as timed out.
    return left.count() <= 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

SSLSocket::SSLSocket(int fd, std::shared_ptr<const TlsContext> context) : TcpSocket(fd), context_(std::move(context)) {
    if (!context_) throw std::invalid_argument("TLS socket without a context");
    // Neither thread may block inside the session: the other one would wait for it.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        throw std::runtime_error(std::string("TLS: cannot make the socket non-blocking: ") + std::strerror(errno));
    }
    engine::MutexLock lock(mutex_);
    ERR_clear_error();
    ssl_ = SSL_new(context_->Native());
    BIO* transport = ssl_ ? BIO_new(SslTransportMethod()) : nullptr;
    if (!transport) {
        // Covers both failures, since SSL_free accepts null. It has to happen here because the
        // destructor does not run when the constructor throws.
        SSL_free(ssl_);
        ssl_ = nullptr;
        throw std::runtime_error("TLS: cannot make a session: " + QueuedReason());
    }
    BIO_set_data(transport, new SslTransport{fd});
    BIO_set_init(transport, 1);
    // The session now owns the transport, one reference serving both directions, so SSL_free also
    // deletes the SslTransport.
    SSL_set_bio(ssl_, transport, transport);
    if (context_->role() == TlsContext::Role::Server) {
        SSL_set_accept_state(ssl_);
    } else {
        SSL_set_connect_state(ssl_);
    }
}

// The session must be freed at this level: once the base destructor runs, a virtual Dispose no
// longer reaches this class.
SSLSocket::~SSLSocket() { SSLSocket::Dispose(); }

std::string SSLSocket::Reason(int result) {
    // Asked before QueuedReason, which empties the error queue that SSL_get_error consults. A
    // failed certificate check is then preferred to the queued text because it says more precisely
    // what was refused.
    const int error = SSL_get_error(ssl_, result);
    const long verified = SSL_get_verify_result(ssl_);
    std::string queued = QueuedReason();
    if (verified != X509_V_OK) return std::string("certificate refused: ") + X509_verify_cert_error_string(verified);
    if (!queued.empty()) return queued;
    if (error == SSL_ERROR_SYSCALL) {
        return errno != 0 ? std::string(std::strerror(errno)) : std::string("the peer closed the connection");
    }
    if (error == SSL_ERROR_ZERO_RETURN) return "the peer closed the connection";
    return "TLS error " + std::to_string(error);
}

void SSLSocket::Authenticate(std::chrono::milliseconds limit, int wake, const std::string& peerAddress) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    {
        engine::MutexLock lock(mutex_);
        if (!ssl_) throw std::runtime_error("TLS handshake on a disposed socket");
        if (context_->role() == TlsContext::Role::Client && !peerAddress.empty()) {
            X509_VERIFY_PARAM* expected = SSL_get0_param(ssl_);
            if (X509_VERIFY_PARAM_set1_ip_asc(expected, peerAddress.c_str()) != 1)
                X509_VERIFY_PARAM_set1_host(expected, peerAddress.c_str(), 0);
        }
    }
    const std::string peer = "TLS handshake with " + IPEndPoint();
    while (true) {
        short events = POLLIN;
        {
            engine::MutexLock lock(mutex_);
            ERR_clear_error();
            errno = 0;
            const int result = SSL_do_handshake(ssl_);
            if (result == 1) {
                established_ = true;
                return;
            }
            const int error = SSL_get_error(ssl_, result);
            if (error == SSL_ERROR_WANT_WRITE) {
                events = POLLOUT;
            } else if (error != SSL_ERROR_WANT_READ) {
                MarkDisconnected();
                throw std::runtime_error(peer + " failed: " + Reason(result));
            }
        }
        // Checked after a step, so even a limit of 0 gets one try at the handshake.
        const int left = RemainingMs(deadline);
        if (left == 0) {
            MarkDisconnected();
            throw std::runtime_error(peer + " timed out after " + std::to_string(limit.count()) + " ms");
        }
        pollfd fds[2] = {{Descriptor(), events, 0}, {wake, POLLIN, 0}};
        // Without a wake descriptor only the first entry is polled. An interrupted poll falls
        // through to another step, with the time left computed afresh from the deadline.
        const int ready = ::poll(fds, wake >= 0 ? 2 : 1, left);
        if (ready < 0 && errno != EINTR) {
            MarkDisconnected();
            throw std::runtime_error(peer + " failed: " + std::strerror(errno));
        }
        // Wake wins even when the peer's bytes arrived in the same poll.
        if (ready > 0 && wake >= 0 && (fds[1].revents & POLLIN)) {
            MarkDisconnected();
            throw std::runtime_error(peer + " abandoned: shutting down");
        }
    }
}

bool SSLSocket::Close() {
    {
        engine::MutexLock lock(mutex_);
        // One try at the close notice; a peer that does not take it at once learns from the shutdown.
        if (ssl_ && established_ && !closing_ && !IsShut()) {
            ERR_clear_error();
            SSL_shutdown(ssl_);
            ERR_clear_error();
        }
        // Set even when no notice was sent. From here Receive returns 0 and SendSome -1, and a
        // second Close sends no second notice.
        closing_ = true;
    }
    return TcpSocket::Close();
}

// The order matters: the socket is shut down first, then the session is freed under the lock so
// that no thread is inside a step, and the base disposes last, after the transport that uses the
// descriptor is gone. Repeating it is harmless to the session, as ssl_ is null by then.
void SSLSocket::Dispose() {
    TcpSocket::Close();
    {
        engine::MutexLock lock(mutex_);
        closing_ = true;
        SSL_free(ssl_);
        ssl_ = nullptr;
    }
    TcpSocket::Dispose();
}

// Called without mutex_, so the other thread can use the session meanwhile. The poll has no time
// limit and relies on the socket's shutdown to end it.
bool SSLSocket::WaitFor(short events) {
    while (!IsShut()) {
        pollfd wait{Descriptor(), events, 0};
        const int ready = ::poll(&wait, 1, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || (wait.revents & POLLNVAL)) return false;
        // A hung-up or failed socket is read once more, so the session reports how it ended.
        if (events == POLLIN && (wait.revents & (POLLIN | POLLHUP | POLLERR))) return !IsShut();
        if (wait.revents & (POLLHUP | POLLERR)) return false;
        if (wait.revents & events) return !IsShut();
    }
    return false;
}

ssize_t SSLSocket::Receive(uint8_t* buffer, size_t size) {
    while (true) {
        short events = POLLIN;
        std::string broken;
        {
            engine::MutexLock lock(mutex_);
            // Tested again on every round, because Close or Dispose may have run while this thread
            // waited without the lock.
            if (!ssl_ || closing_ || IsShut()) return 0;
            ERR_clear_error();
            errno = 0;
            size_t got = 0;
            // Read before polling: the session may already hold decrypted bytes from an earlier
            // record, which poll on the descriptor would not report.
            const int result = SSL_read_ex(ssl_, buffer, size, &got);
            if (result == 1) return static_cast<ssize_t>(got);
            const int error = SSL_get_error(ssl_, result);
            if (error == SSL_ERROR_ZERO_RETURN) return 0;
            // A read can need to write first, for example to answer a key update, so the wait
            // follows what the session asks for.
            if (error == SSL_ERROR_WANT_WRITE) {
                events = POLLOUT;
            } else if (error != SSL_ERROR_WANT_READ) {
                MarkDisconnected();
                if (error != SSL_ERROR_SSL) {
                    ERR_clear_error();
                    return -1;
                }
                broken = Reason(result);
            }
        }
        // Logged here, after the block above has released mutex_, so a slow log does not hold up
        // the sender.
        if (!broken.empty()) {
            // A record that fails to decrypt or parse: the stream cannot be trusted past it.
            engine::Log::Warning("SSLSocket", IPEndPoint() + ": TLS receive failed: " + broken);
            return -1;
        }
        if (!WaitFor(events)) return 0;
    }
}

// Returns the bytes taken, 0 when the caller should wait with WaitWritable and try again, or -1
// when the connection is finished.
ssize_t SSLSocket::SendSome(std::span<const uint8_t> data) {
    engine::MutexLock lock(mutex_);
    if (!ssl_ || closing_ || IsShut()) return -1;
    if (data.empty()) return 0;
    ERR_clear_error();
    size_t written = 0;
    const int result = SSL_write_ex(ssl_, data.data(), data.size(), &written);
    if (result == 1) {
        writeWaitsFor_ = 0;
        return static_cast<ssize_t>(written);
    }
    const int error = SSL_get_error(ssl_, result);
    ERR_clear_error();
    if (error == SSL_ERROR_WANT_WRITE || error == SSL_ERROR_WANT_READ) {
        // Retried later with the same bytes, as the session requires.
        writeWaitsFor_ = error == SSL_ERROR_WANT_WRITE ? POLLOUT : POLLIN;
        return 0;
    }
    MarkDisconnected();
    return -1;
}

// Copies the awaited event under the lock, then waits without it. With no write pending,
// writeWaitsFor_ is 0 and POLLOUT is used; a write that needs the peer's bytes first waits for
// POLLIN.
bool SSLSocket::WaitWritable() {
    short events;
    {
        engine::MutexLock lock(mutex_);
        events = writeWaitsFor_ != 0 ? writeWaitsFor_ : POLLOUT;
    }
    if (WaitFor(events)) return true;
    MarkDisconnected();
    return false;
}
