#include "bingo/base/StateData.h"
#include "bingo/quenmoor/client/bench/SceneRounds.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <string>

using benchsupport::threadAllocations;
using quenmoorbench::GameState;
using quenmoorbench::PatternBingoManager;
using quenmoorbench::SceneRounds;

namespace {

// What the frames of one kind cost: how many, the longest, and the allocations they made; the
// longest also in the main thread's own CPU time, which a loaded machine does not stretch.
struct FrameCosts {
    uint64_t frames = 0, allocations = 0;
    double longestMs = 0, totalMs = 0, longestCpuMs = 0;
    void Add(double ms, double cpuMs, uint64_t made) {
        ++frames;
        allocations += made;
        totalMs += ms;
        longestMs = std::max(longestMs, ms);
        longestCpuMs = std::max(longestCpuMs, cpuMs);
    }
};

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every frame of whole rounds of the shipped scene, as a player plays them: Play, one extra ball
// bought and the rest refused, the win counted in, back to Idle. Each frame is counted under the
// state it ran in; the frame that enters a state is counted apart as "enter <state>", and the one
// in which the host's answer to an extra-ball purchase arrives as "extra ball answered". For each
// kind the longest and the mean frame in milliseconds, the longest in main-thread CPU time and the
// main thread's allocations per frame are reported, after a warm-up of whole rounds. The player's taps are not timed.
// The host's hand-over to the lobby, which writes the lobby's play record to disk, is not the game's frame: it runs
// after each frame and is reported as "host hand-over".
void BM_SceneRoundFrames(benchmark::State& state) {
    SceneRounds scene(1);
    scene.HandOverApart();
    for (int round = 0; round < 4; ++round) {
        if (!scene.UntilDealing()) return state.SkipWithError("the scene did not reach ball dealing");
        while (scene.Dealing()) scene.Frame();
    }
    std::map<std::string, FrameCosts> costs;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Press();
        const GameState before = scene.State();
        const int32_t extraBefore = PatternBingoManager::Instance().iCurrentExtraBallIdx();
        state.ResumeTiming();
        const uint64_t allocationsBefore = threadAllocations;
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Tick();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpuMs = ThreadCpuMs() - cpuStart;
        const uint64_t made = threadAllocations - allocationsBefore;
        state.PauseTiming();
        const GameState after = scene.State();
        std::string kind = bingo_detail::StateName(before);
        if (after != before)
            kind = "enter " + bingo_detail::StateName(after);
        else if (PatternBingoManager::Instance().iCurrentExtraBallIdx() != extraBefore)
            kind = "extra ball answered";
        costs[kind].Add(ms, cpuMs, made);
        state.ResumeTiming();
        const uint64_t handOverAllocationsBefore = threadAllocations;
        const double handOverCpuStart = ThreadCpuMs();
        const auto handOverStart = std::chrono::steady_clock::now();
        scene.HandOver();
        costs["host hand-over"].Add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - handOverStart).count(),
            ThreadCpuMs() - handOverCpuStart, threadAllocations - handOverAllocationsBefore);
        state.PauseTiming();
        std::this_thread::yield();  // the host answers on its own thread
        state.ResumeTiming();
    }
    for (const auto& [kind, cost] : costs) {
        state.counters[kind + " max ms"] = cost.longestMs;
        state.counters[kind + " max cpu ms"] = cost.longestCpuMs;
        state.counters[kind + " mean ms"] = cost.frames ? cost.totalMs / static_cast<double>(cost.frames) : 0.0;
        state.counters[kind + " allocs/frame"] =
            cost.frames ? static_cast<double>(cost.allocations) / static_cast<double>(cost.frames) : 0.0;
    }
    state.counters["rounds"] = scene.rounds();
}
// Frames enough for about a dozen whole rounds.
BENCHMARK(BM_SceneRoundFrames)->Iterations(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
