#include "bingo/common/client/bench/DealingFrames.h"
#include "bingo/common/tests/SceneTitle.h"
#include "bingo/tovenar/model/PatternBingoManager.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "engine/bench/support/ReplaceAllocation.h"

#include <benchmark/benchmark.h>

namespace {

// The seed of the tours: its rounds sell extra balls, some with a multiplier.
using TovenarTitle = bingotest::SceneTitle<Tormelis::Tovenar::Tovenar, RIZori::Tovenar::PatternBingoManager,
                                           BingoProtocol::GameType::Tovenar, 2>;

// Tovenar's dealing frame (see MeasureDealingFrames): balls to 90 on the four cards in play of the
// twenty-card set, every view of the scene running.
void BM_SceneDealingFrame(benchmark::State& state) { bingobench::MeasureDealingFrames<TovenarTitle>(state); }
BENCHMARK(BM_SceneDealingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
