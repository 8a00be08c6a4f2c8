#pragma once

#include "bingo/common/client/bench/TitleSceneRounds.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bingobench {

// A frame of a title's shipped scene while it deals a round's balls, every view running: the ball
// set with its big ball and entry animations, the four cards with their cells, the pattern icons
// and lines, the jackpot meters, the message board, the rolling scores and the timers. Only frames
// in the dealing state are timed, and only the main thread's allocations are counted, not the
// host's socket thread's. The frame in which the last ball hands the round over (state changes,
// a request over the socket) is timed with the rest but its allocations are counted apart. After
// the warm-up a dealing frame should allocate nothing.
template <class Title>
void MeasureDealingFrames(benchmark::State& state) {
    using benchsupport::threadAllocations;
    TitleSceneRounds<Title> scene;
    // Warm up on whole rounds, so every list has reached its size and every ball number, cell
    // cover and clip event has been shown once.
    for (int round = 0; round < 8; ++round) {
        if (!scene.UntilDealing()) return state.SkipWithError("the scene did not reach ball dealing");
        while (scene.Dealing()) engine::Engine::Tick();
    }
    if (!scene.UntilDealing()) return state.SkipWithError("the scene did not reach ball dealing");
    uint64_t dealingFrames = 0, dealingAllocations = 0, handOvers = 0, handOverAllocations = 0;
    for (auto _ : state) {
        const uint64_t before = threadAllocations;
        engine::Engine::Tick();
        const uint64_t made = threadAllocations - before;
        if (scene.Dealing()) {
            ++dealingFrames;
            dealingAllocations += made;
            continue;
        }
        ++handOvers;
        handOverAllocations += made;
        state.PauseTiming();
        const bool dealing = scene.UntilDealing();
        state.ResumeTiming();
        if (!dealing) return state.SkipWithError("the rounds stopped");
    }
    const auto per = [](uint64_t count, uint64_t of) {
        return of ? static_cast<double>(count) / static_cast<double>(of) : 0.0;
    };
    state.counters["allocs_per_frame"] = per(dealingAllocations, dealingFrames);
    state.counters["allocs_handing_over"] = per(handOverAllocations, handOvers);
    state.counters["rounds"] = scene.rounds();
}

}  // namespace bingobench
