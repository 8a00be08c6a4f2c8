// One request and its reply over the loop-back protocol (frame, encipher, send, receive, decipher,
// decode on both ends), beside a bare TCP ping-pong of the same byte counts.
#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneServer.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::Any;

MessageDictionary PlayRequest() {
    return {{104, Any(int32_t{5})}, {7, Any(int32_t{2})}, {8, Any(int32_t{100})}, {9, Any(int32_t{4})},
            {10, Any(std::vector<int32_t>{0, 1, 2, 3})}};
}

MessageDictionary PlayReply() {
    std::vector<int32_t> balls(60), cards(60);
    for (int32_t i = 0; i < 60; ++i) {
        balls[i] = (i * 37) % 75 + 1;
        cards[i] = (i * 11) % 75 + 1;
    }
    return {{10, Any(int32_t{2})}, {11, Any(balls)}, {12, Any(cards)}, {16, Any(int32_t{1234})},
            {27, Any(false)}, {31, Any(std::vector<int32_t>{0, 0, 0, 0})}};
}

void BM_KorvaneRequestReply(benchmark::State& state) {
    KorvaneServer server(KeepAliveTicks::Manual);
    const MessageDictionary reply = PlayReply();
    server.ReceiveMessageEvent.Add([&](const HandlerPtr& handler, const MessagePtr& message) {
        MessageDictionary request = static_cast<const KorvaneMessage&>(*message).ReceiveData();
        benchmark::DoNotOptimize(request);
        handler->SendAsync(KorvaneMessage(1, 20, reply));
    });
    server.Init({"127.0.0.1", 0});
    server.StartUp();

    KorvaneClient client(KeepAliveTicks::Manual);
    std::mutex mutex;
    std::condition_variable arrived;
    uint64_t replies = 0;
    client.ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& message) {
        MessageDictionary datas = static_cast<const KorvaneMessage&>(*message).ReceiveData();
        benchmark::DoNotOptimize(datas);
        {
            std::lock_guard lock(mutex);
            ++replies;
        }
        arrived.notify_one();
    });
    client.Connect(server.LocalEndPoint());

    const MessageDictionary request = PlayRequest();
    uint64_t expected = 0;
    for (auto _ : state) {
        client.SendAsync(KorvaneMessage(2, 14, request));
        ++expected;
        std::unique_lock lock(mutex);
        arrived.wait(lock, [&] { return replies == expected; });
    }
    size_t bytes = KorvaneMessage(2, 14, request).GetEnvelope().size() + KorvaneMessage(1, 20, reply).GetEnvelope().size();
    state.counters["bytes"] = static_cast<double>(bytes);
    client.Dispose();
    server.Dispose();
}
BENCHMARK(BM_KorvaneRequestReply)->UseRealTime();

bool ReadExactly(int fd, uint8_t* buffer, size_t size) {
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::recv(fd, buffer + got, size - got, 0);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

void BM_BareTcpPingPong(benchmark::State& state) {
    const size_t requestSize = KorvaneMessage(2, 14, PlayRequest()).GetEnvelope().size();
    const size_t replySize = KorvaneMessage(1, 20, PlayReply()).GetEnvelope().size();

    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener, 1);
    socklen_t size = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    std::thread echo([&] {
        int fd = ::accept(listener, nullptr, nullptr);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        std::vector<uint8_t> in(requestSize), out(replySize, 0x42);
        while (ReadExactly(fd, in.data(), in.size())) {
            if (::send(fd, out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size())) break;
        }
        ::close(fd);
    });

    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    std::vector<uint8_t> out(requestSize, 0x24), in(replySize);
    for (auto _ : state) {
        ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
        ReadExactly(fd, in.data(), in.size());
    }
    state.counters["bytes"] = static_cast<double>(requestSize + replySize);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    echo.join();
    ::close(listener);
}
BENCHMARK(BM_BareTcpPingPong)->UseRealTime();

// The codec and cipher alone, to show where the protocol's own time goes.
void BM_KorvaneEncodeDecode(benchmark::State& state) {
    const MessageDictionary reply = PlayReply();
    for (auto _ : state) {
        KorvaneMessage message(1, 20, reply);
        MessageDictionary back = message.ReceiveData();
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_KorvaneEncodeDecode);

}  // namespace

BENCHMARK_MAIN();
