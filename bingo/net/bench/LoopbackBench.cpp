// One request and its reply over the loop-back protocol (frame, encipher, send, receive, decipher,
// decode on both ends) beside bare TCP sending the same bytes with the same threads. The Vs
// benchmarks run one of each in turn, so both see the same machine load, and report the protocol's
// time as a multiple of the bare one's (`ratio`); the run ends with the median of those ratios.
// Run pinned, with --benchmark_repetitions=7.
// The request-reply form is the model's: the waiting thread sends, the host's connection thread
// reads the request and writes the reply, and the client's receive thread hands the reply to the
// waiting thread. The ping-pong form sends each next request from the client's receive thread, so
// one thread on each side does everything. Bare TCP's caller writes and reads the socket itself
// in both forms: the least a request and its reply can cost.
// Also: the codec and cipher alone, and the process's CPU time while a connected host and client
// sit idle.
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
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Any;
using Clock = std::chrono::steady_clock;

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

// The envelopes the protocol exchanges for one request and its reply.
struct Envelopes {
    std::vector<uint8_t> request =
        KorvaneMessage(KorvaneMessage::TypeClientToHost, KorvaneMessage::OpGameRequest, PlayRequest()).GetEnvelope();
    std::vector<uint8_t> reply =
        KorvaneMessage(KorvaneMessage::TypeHostToClient, KorvaneMessage::OpGameData, PlayReply()).GetEnvelope();
};

// The host, decoding every request and answering it on the connection's receive thread, and the
// model's client.
class KorvaneLink {
public:
    // With `pingPong`, the client's receive thread answers each reply with the next request until
    // a batch is done; otherwise each reply is handed to the thread waiting in RoundTrip.
    explicit KorvaneLink(bool pingPong) : server_(KeepAliveTicks::Manual), client_(KeepAliveTicks::Manual) {
        server_.ReceiveMessageEvent.Add([this](const HandlerPtr& handler, const MessagePtr& message) {
            const MessageDictionary& request = static_cast<const KorvaneMessage&>(*message).ReceiveData();
            benchmark::DoNotOptimize(&request);
            handler->SendAsync(KorvaneMessage(KorvaneMessage::TypeHostToClient, KorvaneMessage::OpGameData, reply_));
        });
        server_.Init({"127.0.0.1", 0});
        server_.StartUp();
        client_.ReceiveMessageEvent.Add([this, pingPong](const HandlerPtr& handler, const MessagePtr& message) {
            const MessageDictionary& datas = static_cast<const KorvaneMessage&>(*message).ReceiveData();
            benchmark::DoNotOptimize(&datas);
            if (pingPong && --left_ > 0) {
                handler->SendAsync(Request());
                return;
            }
            {
                std::lock_guard lock(mutex_);
                ++replies_;
            }
            arrived_.notify_one();
        });
        client_.Connect(server_.LocalEndPoint());
    }
    ~KorvaneLink() {
        client_.Dispose();
        server_.Dispose();
    }

    // One request and its reply, as the model sends and waits.
    void RoundTrip() { Run(1); }
    // `count` requests and replies, each next request sent on the client's receive thread.
    void Run(int64_t count) {
        left_ = count;
        ++expected_;
        client_.SendAsync(Request());
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return replies_ == expected_; });
    }

private:
    KorvaneMessage Request() const {
        return KorvaneMessage(KorvaneMessage::TypeClientToHost, KorvaneMessage::OpGameRequest, request_);
    }

    const MessageDictionary request_ = PlayRequest();
    const MessageDictionary reply_ = PlayReply();
    KorvaneServer server_;
    KorvaneClient client_;
    std::atomic<int64_t> left_{0};
    std::mutex mutex_;
    std::condition_variable arrived_;
    uint64_t replies_ = 0;   // guarded by mutex_
    uint64_t expected_ = 0;  // the waiting thread's own
};

bool ReadExactly(int fd, uint8_t* buffer, size_t size) {
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::recv(fd, buffer + got, size - got, 0);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

bool SendAll(int fd, const std::vector<uint8_t>& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void NoDelay(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
}

// The same bytes over a bare loop-back connection: the host's side on a thread of its own that
// answers every request's bytes with the reply's; the caller writes each request and reads its
// reply on the socket itself, in both forms (one thread on each side does everything).
class BareLink {
public:
    BareLink() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener_, 1);
        socklen_t size = sizeof(address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        host_ = std::thread([this] {
            int fd = ::accept(listener_, nullptr, nullptr);
            NoDelay(fd);
            std::vector<uint8_t> in(bytes_.request.size());
            while (ReadExactly(fd, in.data(), in.size()) && SendAll(fd, bytes_.reply)) {
            }
            ::close(fd);
        });
        client_ = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(client_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        NoDelay(client_);
        in_.resize(bytes_.reply.size());
    }
    ~BareLink() {
        ::shutdown(client_, SHUT_RDWR);
        host_.join();
        ::close(client_);
        ::close(listener_);
    }

    void RoundTrip() { Run(1); }
    void Run(int64_t count) {
        for (int64_t i = 0; i < count; ++i)
            if (!SendAll(client_, bytes_.request) || !ReadExactly(client_, in_.data(), in_.size())) return;
    }
    size_t Bytes() const { return bytes_.request.size() + bytes_.reply.size(); }

private:
    const Envelopes bytes_;
    int listener_ = -1;
    int client_ = -1;
    std::vector<uint8_t> in_;
    std::thread host_;
};

double Microseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::micro>(elapsed).count(); }

// `protocol` and `bare` in turn, each timed on the wall clock: the time of one round trip of each,
// and their ratio.
template <class Protocol, class Bare>
void InTurn(benchmark::State& state, int64_t roundTrips, Protocol protocol, Bare bare, size_t bytes) {
    Clock::duration protocolTime{}, bareTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        protocol();
        const Clock::time_point middle = Clock::now();
        bare();
        bareTime += Clock::now() - middle;
        protocolTime += middle - start;
    }
    const double trips = static_cast<double>(state.iterations() * roundTrips);
    state.counters["korvane_us"] = Microseconds(protocolTime) / trips;
    state.counters["bare_us"] = Microseconds(bareTime) / trips;
    state.counters["ratio"] = Microseconds(protocolTime) / Microseconds(bareTime);
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_RequestReplyVsBareTcp(benchmark::State& state) {
    KorvaneLink korvane(false);
    BareLink bare;
    InTurn(
        state, 1, [&] { korvane.RoundTrip(); }, [&] { bare.RoundTrip(); }, bare.Bytes());
}
BENCHMARK(BM_RequestReplyVsBareTcp)->UseRealTime();

void BM_PingPongVsBareTcp(benchmark::State& state) {
    constexpr int64_t kBatch = 20;
    KorvaneLink korvane(true);
    BareLink bare;
    InTurn(
        state, kBatch, [&] { korvane.Run(kBatch); }, [&] { bare.Run(kBatch); }, bare.Bytes());
}
BENCHMARK(BM_PingPongVsBareTcp)->UseRealTime();

// Each alone, with what the process spent on a round trip.
void BM_KorvaneRequestReply(benchmark::State& state) {
    KorvaneLink link(false);
    const ProcessCost cost(state);
    for (auto _ : state) link.RoundTrip();
}
BENCHMARK(BM_KorvaneRequestReply)->UseRealTime();

void BM_BareTcpRequestReply(benchmark::State& state) {
    BareLink link;
    const ProcessCost cost(state);
    for (auto _ : state) link.RoundTrip();
}
BENCHMARK(BM_BareTcpRequestReply)->UseRealTime();

// The codec and cipher alone, to show where the protocol's own time goes.
void BM_KorvaneEncodeDecode(benchmark::State& state) {
    const MessageDictionary reply = PlayReply();
    for (auto _ : state) {
        KorvaneMessage message(KorvaneMessage::TypeHostToClient, KorvaneMessage::OpGameData, reply);
        const MessageDictionary& back = message.ReceiveData();
        benchmark::DoNotOptimize(&back);
    }
}
BENCHMARK(BM_KorvaneEncodeDecode);

// A connected host and client with their real keep-alive timers, after one exchange: the CPU the
// whole process uses while the link is idle, as a share of one core over the wait.
void BM_IdleLinkCpu(benchmark::State& state) {
    KorvaneServer server;
    server.ReceiveMessageEvent.Add([](const HandlerPtr& handler, const MessagePtr&) {
        handler->SendAsync(KorvaneMessage(KorvaneMessage::TypeHostToClient, KorvaneMessage::OpGameData, PlayReply()));
    });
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
    client.SendAsync(KorvaneMessage(KorvaneMessage::TypeClientToHost, KorvaneMessage::OpGameRequest, PlayRequest()));
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return replied; });
    }
    const auto idle = std::chrono::milliseconds(state.range(0));
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        double before = CpuSeconds();
        auto start = Clock::now();
        {
            // Nothing signals this: a bounded wait during which only the link's threads may run.
            std::unique_lock lock(mutex);
            changed.wait_for(lock, idle, [] { return false; });
        }
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        cpu += CpuSeconds() - before;
    }
    state.counters["idle_cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
    client.Dispose();
    server.Dispose();
}
BENCHMARK(BM_IdleLinkCpu)->Arg(500)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the console report and then, for each Vs benchmark, the median of its repetitions'
// ratios (or its single run's).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const auto ratio = run.counters.find("ratio");
            if (ratio == run.counters.end()) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = ratio->second.value;
            } else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
                singles_[name] = ratio->second.value;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto* times : {&medians_, &singles_}) {
            for (const auto& [name, ratio] : *times) {
                std::printf("%s: the protocol takes %.2fx bare TCP's time (%s)\n", name.c_str(), ratio,
                            times == &medians_ ? "median of the repetitions" : "one run");
            }
            if (!times->empty()) break;
        }
    }

private:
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
