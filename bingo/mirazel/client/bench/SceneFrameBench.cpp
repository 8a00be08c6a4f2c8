#include "bingo/common/client/bench/DealingFrames.h"
#include "bingo/common/tests/SceneTitle.h"
#include "bingo/mirazel/model/PatternBingoManager.h"
#include "bingo/mirazel/server/Mirazel.h"
#include "engine/bench/support/ReplaceAllocation.h"

#include <benchmark/benchmark.h>

namespace {

// The seed whose rounds on the test host sell extra balls and win patterns on the dealt balls.
using MirazelTitle = bingotest::SceneTitle<Tormelis::Mirazel::Mirazel, RIZori::Mirazel::PatternBingoManager,
                                           BingoProtocol::GameType::Mirazel, 6>;

// Mirazel's dealing frame (see MeasureDealingFrames), its rounds played as a player plays them.
void BM_SceneDealingFrame(benchmark::State& state) { bingobench::MeasureDealingFrames<MirazelTitle>(state); }
BENCHMARK(BM_SceneDealingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
