/*
 * Send writes directly while nothing is waiting and otherwise queues a copy, which Run, on the
 * sender thread, pops and hands to WriteAll. One mutex guards the queue, its byte count and the
 * flags, but it is released during WriteAll, so writing_ stands in for the message that has left
 * the queue. Close, or a failed write in Run, sets closed_ for good.
 */
#include "bingo/net/SocketSender.h"

#include <utility>

SocketSender::Result SocketSender::Send(TcpSocket& socket, std::span<const uint8_t> envelope) {
    engine::MutexLock lock(mutex_);
    if (closed_) return Result::Closed;
    size_t offset = 0;
    // An empty queue is not enough: Run may have popped a message and still be writing it, and
    // bytes sent now would land in its middle.
    if (queue_.empty() && !writing_) {
        // Nothing waits before this message: the socket takes what it can now, without blocking.
        ssize_t taken = socket.SendSome(envelope);
        if (taken < 0) return Result::Failed;
        written_ += static_cast<uint64_t>(taken);
        offset = static_cast<size_t>(taken);
        if (offset == envelope.size()) return Result::Sent;
    }
    const size_t rest = envelope.size() - offset;
    if (queue_.size() + (writing_ ? 1 : 0) >= kMaxMessages || backlog_ + rest > kMaxBytes) return Result::Full;
    queue_.emplace_back(envelope.begin() + static_cast<std::ptrdiff_t>(offset), envelope.end());
    backlog_ += rest;
    queued_.notify_one();
    return Result::Queued;
}

bool SocketSender::Run(TcpSocket& socket) {
    engine::MutexLock lock(mutex_);
    while (true) {
        lock.Wait(queued_, [&]() REQUIRES(mutex_) { return closed_ || !queue_.empty(); });
        if (closed_) return true;
        Pending pending = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool written = WriteAll(socket, pending);
        lock.lock();
        writing_ = false;
        // Close has already set backlog_ to 0 here, so the subtraction below would wrap the
        // unsigned count.
        if (closed_) return written;
        if (!written) {
            closed_ = true;
            queue_.clear();
            backlog_ = 0;
            return false;
        }
        backlog_ -= pending.size();
    }
}

bool SocketSender::WriteAll(TcpSocket& socket, const Pending& pending) {
    std::span<const uint8_t> rest(pending);
    while (!rest.empty()) {
        ssize_t taken = socket.SendSome(rest);
        if (taken < 0) return false;
        if (taken == 0) {
            if (!socket.WaitWritable()) return false;
            continue;
        }
        written_ += static_cast<uint64_t>(taken);
        rest = rest.subspan(static_cast<size_t>(taken));
    }
    return true;
}

void SocketSender::Close() {
    {
        engine::MutexLock lock(mutex_);
        closed_ = true;
        queue_.clear();
        backlog_ = 0;
    }
    queued_.notify_all();
}

size_t SocketSender::Backlog() const {
    engine::MutexLock lock(mutex_);
    return backlog_;
}

int SocketSender::CountStall() {
    engine::MutexLock lock(mutex_);
    const uint64_t written = written_;
    const bool waiting = writing_ || !queue_.empty();
    // If the last check saw 300 and the next three see 500 with bytes still waiting, they return
    // 0, 1 and 2.
    stalledChecks_ = waiting && written == checkedWritten_ ? stalledChecks_ + 1 : 0;
    checkedWritten_ = written;
    return stalledChecks_;
}
