#pragma once

#include <sys/types.h>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A connected TCP socket: receives block, sends never do. Close shuts both directions down, which
// releases a receive or a wait for writing on another thread; the descriptor itself is released by
// Dispose or the destructor, once no thread uses it.
class TcpSocket {
public:
    explicit TcpSocket(int fd);
    virtual ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    virtual void Dispose();
    // Shuts both directions down. True for the one call that did; later calls change nothing.
    virtual bool Close();

    // Up to `size` bytes: the count, 0 when the peer closed or the socket was shut down, -1 on error.
    virtual ssize_t Receive(uint8_t* buffer, size_t size);
    // Writes what the socket takes now, without waiting: the count (0 while its buffer is full), or
    // -1 on failure.
    virtual ssize_t SendSome(std::span<const uint8_t> data);
    // Waits until the socket takes bytes again; false once it is shut down or failed.
    virtual bool WaitWritable();

    // False once closed or after a failed operation.
    bool Connected() const { return connected_.load(); }
    bool KeepAlive() const;
    void SetKeepAlive(bool enabled);
    // The remote end point as "address:port", or "none".
    std::string IPEndPoint() const;

protected:
    int Descriptor() const { return fd_; }
    // Shutdown has begun: waits must end.
    bool IsShut() const { return shut_.load(); }
    // After a failed operation.
    void MarkDisconnected() { connected_ = false; }

private:
    int fd_;
    std::string remote_;
    std::atomic<bool> connected_{true};
    std::atomic<bool> shut_{false};
};
