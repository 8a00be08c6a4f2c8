#pragma once

// The bodies of a title's math benchmarks, for its bench program (which links Google Benchmark).
// Table: a title's math on a seeded source, built from (RTP setting, seed), with `math` (its
// IMathBase) and `game` (its RoundSimulator).
#include "bingo/common/math/RoundSimulator.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace BingoMath {

// Deals only: base rounds per second on one core.
template <class Table>
void BaseRoundsBench(benchmark::State& state) {
    Table table(90, 1);
    for (auto _ : state) {
        table.game.PlayBase();
        benchmark::DoNotOptimize(table.math->SpinResult().ary_clsCardResult[0].uiWon);
    }
    state.counters["base_rounds_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Arguments: the RTP setting, and 1 to buy the extra balls offered (0: base game only). The
// return is over everything staked (with extra balls, their prices too), bonus games included.
template <class Table>
void ReturnToPlayerBench(benchmark::State& state, uint64_t seedBase) {
    const auto setting = static_cast<int32_t>(state.range(0));
    const bool extraBalls = state.range(1) != 0;
    Table table(setting, seedBase + static_cast<uint64_t>(setting));
    ReturnMeter meter;
    for (auto _ : state) table.game.PlayRound(extraBalls, meter);
    state.counters["rtp_setting"] = setting;
    state.counters["rtp_measured_pct"] = 100.0 * meter.Ratio();
    state.counters["ci95_pct"] = 100.0 * meter.HalfWidth95();
    state.counters["rounds"] = static_cast<double>(meter.Rounds());
}

}  // namespace BingoMath
