#include "bingo/common/client/bench/DealingFrames.h"
#include "bingo/quenmoor/client/bench/SceneRounds.h"

#include <benchmark/benchmark.h>

namespace {
// Quenmoor's dealing frame (see MeasureDealingFrames). After the warm-up a dealing frame
// allocates nothing: a pattern pause takes a kept timer, the records go out in reused boxes, and
// log lines are built on the stack.
void BM_SceneDealingFrame(benchmark::State& state) {
    bingobench::MeasureDealingFrames<quenmoorbench::QuenmoorTitle>(state);
}
BENCHMARK(BM_SceneDealingFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
