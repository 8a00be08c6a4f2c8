#pragma once

#include "bingo/net/TcpSocket.h"
#include "bingo/net/TlsContext.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <chrono>
#include <memory>
#include <string>

struct ssl_st;

// A connected TCP socket that speaks TLS. The descriptor is non-blocking and the session is taken
// only for one non-blocking step at a time, so the receive thread waiting for bytes and the sender
// thread (or a keep-alive timer) writing share it without waiting for each other. Close sends the
// close notice when it can and shuts the socket down like a plain one.
class SSLSocket : public TcpSocket {
public:
    SSLSocket(int fd, std::shared_ptr<const TlsContext> context);
    ~SSLSocket() override;

    // The handshake, as the context's role says. A client checks that the host's certificate names
    // `peerAddress`. Gives up after `limit`, or as soon as `wake` (a descriptor, -1 for none) turns
    // readable. Throws std::runtime_error with the reason: the peer's certificate refused or
    // missing, a peer not speaking TLS, the time limit.
    void Authenticate(std::chrono::milliseconds limit, int wake = -1, const std::string& peerAddress = {});

    bool Close() override;
    void Dispose() override;
    // As a plain socket's; a broken record is logged, then reported as a failure.
    ssize_t Receive(uint8_t* buffer, size_t size) override;
    ssize_t SendSome(std::span<const uint8_t> data) override;
    bool WaitWritable() override;

private:
    // Waits for the descriptor to allow `events`; false once the socket is shut down or failed.
    bool WaitFor(short events);
    // Why the last step failed, from the session's verification and OpenSSL's error queue.
    std::string Reason(int result) REQUIRES(mutex_);

    std::shared_ptr<const TlsContext> context_;
    engine::Mutex mutex_;
    ssl_st* ssl_ GUARDED_BY(mutex_) = nullptr;
    bool established_ GUARDED_BY(mutex_) = false;
    // Set by Close: nothing more is read from the session.
    bool closing_ GUARDED_BY(mutex_) = false;
    // What the last write that the socket did not take waits for (POLLOUT, or POLLIN mid-handshake).
    short writeWaitsFor_ GUARDED_BY(mutex_) = 0;
};
