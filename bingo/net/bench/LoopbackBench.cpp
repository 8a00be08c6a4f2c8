// One request and its reply over the loop-back protocol (frame, encipher, send, receive, decipher,
// decode on both ends), beside a bare TCP ping-pong of the same byte counts; the run ends with the
// ratio of their medians (or of their single runs). Run with --benchmark_repetitions=5 for medians.
// The request-reply form waits for each reply on the benchmark's own thread, so it adds the hand-off
// from the client's receive thread to that waiting thread; the ping-pong form sends each next
// request from the client's receive thread, as the bare ping-pong's one thread does.
// Also: the process's CPU time while a connected host and client sit idle.
#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneServer.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using engine::Any;

rusage Usage() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double CpuSeconds(const rusage& usage) {
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double CpuSeconds() { return CpuSeconds(Usage()); }

// Per iteration, over every thread of the process: the CPU time in microseconds, and the times a
// thread parked (voluntary context switches). Neither is blurred by a busy machine's scheduling as
// wall time is, so they show where a round trip's cost went.
class ProcessCost {
public:
    explicit ProcessCost(benchmark::State& state) : state_(state), start_(Usage()) {}
    ~ProcessCost() {
        double iterations = static_cast<double>(state_.iterations());
        if (iterations <= 0) return;
        rusage end = Usage();
        state_.counters["process_cpu_us"] = (CpuSeconds(end) - CpuSeconds(start_)) * 1e6 / iterations;
        state_.counters["parks"] = static_cast<double>(end.ru_nvcsw - start_.ru_nvcsw) / iterations;
    }

private:
    benchmark::State& state_;
    rusage start_;
};

MessageDictionary PlayRequest() {
    return {{104, Any(int32_t{5})},
            {7, Any(int32_t{2})},
            {8, Any(int32_t{100})},
            {9, Any(int32_t{4})},
            {10, Any(std::vector<int32_t>{0, 1, 2, 3})}};
}

MessageDictionary PlayReply() {
    std::vector<int32_t> balls(60), cards(60);
    for (int32_t i = 0; i < 60; ++i) {
        balls[i] = (i * 37) % 75 + 1;
        cards[i] = (i * 11) % 75 + 1;
    }
    return {{10, Any(int32_t{2})},    {11, Any(balls)}, {12, Any(cards)},
            {16, Any(int32_t{1234})}, {27, Any(false)}, {31, Any(std::vector<int32_t>{0, 0, 0, 0})}};
}

// Decodes every request and answers it with `reply`, on the connection's receive thread.
void StartReplying(KorvaneServer& server, const MessageDictionary& reply) {
    server.ReceiveMessageEvent.Add([&reply](const HandlerPtr& handler, const MessagePtr& message) {
        const MessageDictionary& request = static_cast<const KorvaneMessage&>(*message).ReceiveData();
        benchmark::DoNotOptimize(&request);
        handler->SendAsync(KorvaneMessage(1, 20, reply));
    });
    server.Init({"127.0.0.1", 0});
    server.StartUp();
}

void BM_KorvaneRequestReply(benchmark::State& state) {
    KorvaneServer server(KeepAliveTicks::Manual);
    const MessageDictionary reply = PlayReply();
    StartReplying(server, reply);

    KorvaneClient client(KeepAliveTicks::Manual);
    std::mutex mutex;
    std::condition_variable arrived;
    uint64_t replies = 0;
    client.ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr& message) {
        const MessageDictionary& datas = static_cast<const KorvaneMessage&>(*message).ReceiveData();
        benchmark::DoNotOptimize(&datas);
        {
            std::lock_guard lock(mutex);
            ++replies;
        }
        arrived.notify_one();
    });
    client.Connect(server.LocalEndPoint());

    const MessageDictionary request = PlayRequest();
    uint64_t expected = 0;
    std::optional<ProcessCost> cost(state);
    for (auto _ : state) {
        client.SendAsync(KorvaneMessage(2, 14, request));
        ++expected;
        std::unique_lock lock(mutex);
        arrived.wait(lock, [&] { return replies == expected; });
    }
    cost.reset();
    size_t bytes =
        KorvaneMessage(2, 14, request).GetEnvelope().size() + KorvaneMessage(1, 20, reply).GetEnvelope().size();
    state.counters["bytes"] = static_cast<double>(bytes);
    client.Dispose();
    server.Dispose();
}
BENCHMARK(BM_KorvaneRequestReply)->UseRealTime();

void BM_KorvanePingPong(benchmark::State& state) {
    KorvaneServer server(KeepAliveTicks::Manual);
    const MessageDictionary reply = PlayReply();
    StartReplying(server, reply);

    const MessageDictionary request = PlayRequest();
    KorvaneClient client(KeepAliveTicks::Manual);
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int64_t> left{0};
    bool done = false;
    client.ReceiveMessageEvent.Add([&](const HandlerPtr& handler, const MessagePtr& message) {
        const MessageDictionary& datas = static_cast<const KorvaneMessage&>(*message).ReceiveData();
        benchmark::DoNotOptimize(&datas);
        if (--left > 0) {
            handler->SendAsync(KorvaneMessage(2, 14, request));
            return;
        }
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_one();
    });
    client.Connect(server.LocalEndPoint());

    constexpr int64_t kBatch = 1000;
    std::optional<ProcessCost> cost(state);
    while (state.KeepRunningBatch(kBatch)) {
        std::unique_lock lock(mutex);
        left = kBatch;
        done = false;
        client.SendAsync(KorvaneMessage(2, 14, request));
        finished.wait(lock, [&] { return done; });
    }
    cost.reset();
    client.Dispose();
    server.Dispose();
}
BENCHMARK(BM_KorvanePingPong)->UseRealTime();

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
    std::optional<ProcessCost> cost(state);
    for (auto _ : state) {
        ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
        ReadExactly(fd, in.data(), in.size());
    }
    cost.reset();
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
        const MessageDictionary& back = message.ReceiveData();
        benchmark::DoNotOptimize(&back);
    }
}
BENCHMARK(BM_KorvaneEncodeDecode);

// A connected host and client with their real keep-alive timers, after one exchange: the CPU the
// whole process uses while the link is idle, as a share of one core over the wait.
void BM_IdleLinkCpu(benchmark::State& state) {
    KorvaneServer server;
    server.ReceiveMessageEvent.Add(
        [](const HandlerPtr& handler, const MessagePtr&) { handler->SendAsync(KorvaneMessage(1, 20, PlayReply())); });
    server.Init({"127.0.0.1", 0});
    server.StartUp();
    KorvaneClient client;
    std::mutex mutex;
    std::condition_variable changed;
    bool replied = false;
    client.ReceiveMessageEvent.Add([&](const HandlerPtr&, const MessagePtr&) {
        {
            std::lock_guard lock(mutex);
            replied = true;
        }
        changed.notify_one();
    });
    client.Connect(server.LocalEndPoint());
    client.SendAsync(KorvaneMessage(2, 14, PlayRequest()));
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return replied; });
    }
    const auto idle = std::chrono::milliseconds(state.range(0));
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        double before = CpuSeconds();
        auto start = std::chrono::steady_clock::now();
        {
            // Nothing signals this: a bounded wait during which only the link's threads may run.
            std::unique_lock lock(mutex);
            changed.wait_for(lock, idle, [] { return false; });
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - before;
    }
    state.counters["idle_cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
    client.Dispose();
    server.Dispose();
}
BENCHMARK(BM_IdleLinkCpu)->Arg(500)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the console report and then the protocol's round trip as a multiple of the bare one.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
                singles_[name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const bool median = medians_.count(kBare) != 0;
        const auto& times = median ? medians_ : singles_;
        if (!times.count(kBare)) return;
        for (const char* protocol : {"BM_KorvaneRequestReply", "BM_KorvanePingPong"}) {
            if (!times.count(protocol)) continue;
            std::printf("%s / %s (%s): %.2fx\n", protocol, kBare, median ? "medians" : "single runs",
                        times.at(protocol) / times.at(kBare));
        }
    }

private:
    static constexpr const char* kBare = "BM_BareTcpPingPong";
    std::map<std::string, double> medians_, singles_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
