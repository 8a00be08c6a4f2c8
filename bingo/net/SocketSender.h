#pragma once

#include "bingo/net/TcpSocket.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

// What one connection has yet to send, bounded in messages and bytes, and the loop of the thread
// that writes it. A message goes out on the caller's thread when nothing waits before it and the
// socket takes it without blocking; what the socket does not take waits here for the sender
// thread. So a caller never waits for the peer, and messages leave in the order they were sent.
class SocketSender {
public:
    // Four of the largest messages the framing accepts; a peer that lets this much pile up is not
    // reading.
    static constexpr size_t kMaxMessages = 1024;
    static constexpr size_t kMaxBytes = size_t{4} << 20;

    enum class Result { Sent, Queued, Full, Closed, Failed };

    // Full leaves the queue as it was; Failed means the socket refused the write. The bytes are
    // copied only when some must wait, so a caller may pass a buffer it reuses.
    Result Send(TcpSocket& socket, std::span<const uint8_t> envelope);
    // The sender thread's body: writes what is queued, waiting for the socket while it is full,
    // until Close. False when a write failed.
    bool Run(TcpSocket& socket);
    // No further sends; drops what is queued and wakes the sender thread. A write in progress ends
    // once the socket is shut down.
    void Close();

    // Bytes queued and not yet taken by the socket.
    size_t Backlog() const;
    // For a once-a-second check: the consecutive checks, this one included, that found bytes
    // waiting and none written since the check before; 0 when the sender is keeping up.
    int CountStall();

private:
    // The bytes of one message that the socket has not taken yet.
    using Pending = std::vector<uint8_t>;
    bool WriteAll(TcpSocket& socket, const Pending& pending);

    mutable engine::Mutex mutex_;
    std::condition_variable queued_;
    std::deque<Pending> queue_ GUARDED_BY(mutex_);
    // Unwritten bytes of the queue and of the message being written.
    size_t backlog_ GUARDED_BY(mutex_) = 0;
    bool writing_ GUARDED_BY(mutex_) = false;
    bool closed_ GUARDED_BY(mutex_) = false;
    uint64_t checkedWritten_ GUARDED_BY(mutex_) = 0;
    int stalledChecks_ GUARDED_BY(mutex_) = 0;
    // Bytes the socket has taken; advanced by whichever thread writes.
    std::atomic<uint64_t> written_{0};
};
