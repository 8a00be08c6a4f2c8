#include "bingo/common/client/bench/DealingFrames.h"
#include "bingo/common/tests/SceneTitle.h"
#include "bingo/fennick/model/PatternBingoManager.h"
#include "bingo/fennick/server/Fennick.h"

#include <benchmark/benchmark.h>

namespace {

// The seeded rounds of 94 offer extra balls, and the dancer dances through their phases.
using FennickTitle = bingotest::SceneTitle<Tormelis::Fennick::Fennick, RIZori::Fennick::PatternBingoManager,
                                           BingoProtocol::GameType::Fennick, 94>;

// The bingo Fennick's dealing frame (see MeasureDealingFrames) with every view of its scene and the
// dancer's stages running, its rounds played as a player plays them.
void BM_SceneDealingFrame(benchmark::State& state) { bingobench::MeasureDealingFrames<FennickTitle>(state); }
BENCHMARK(BM_SceneDealingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
