#pragma once

// The bodies of a title's math benchmarks, for its bench program (which links Google Benchmark).
// Table: a title's math on a seeded source, built from (RTP setting, seed), with `math` (its
// IMathBase) and `game` (its RoundSimulator).
//
// Included by one source of each bench program: it replaces that program's operator new with one
// that counts, so a benchmark can report what a round allocates.
#include "bingo/common/math/RoundSimulator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace BingoMath {
// Every allocation the program made so far.
inline std::atomic<uint64_t> gAllocations{0};
}  // namespace BingoMath

// Kept out of the callers' view (noipa), so the compiler pairs its pointers with the library's
// operator delete and not with malloc.
[[gnu::noipa]] void* operator new(std::size_t size) {
    BingoMath::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's operator delete frees what malloc gave, so it stays as it is.

namespace BingoMath {

// A title's live math as its factory builds it (app RTP 90, no bonus-round push, player level 1,
// wild range 100 to 200) on a seeded source, its bonus game over the same play record, source and
// setting (then bonusArgs), and the rounds over both.
template <class Spin, class Rng, class Weighting, class Factory, class Bonus>
struct FactoryTable {
    Rng rng;
    Weighting rtp;
    std::unique_ptr<IMathBase<Spin>> math;
    Bonus bonus;
    RoundSimulator<Spin, Bonus> game;

    template <class... BonusArgs>
    FactoryTable(int32_t setting, uint64_t seed, const BonusArgs&... bonusArgs)
        : rng(seed),
          rtp(setting),
          math(Factory::Create(1, rng, rtp, 90.0, -1, 1, 100, 200)),
          bonus(math->SpinResult(), rng, rtp, bonusArgs...),
          game(*math, bonus) {}
};

// Deals only: base rounds per second on one core.
template <class Table>
void BaseRoundsBench(benchmark::State& state) {
    Table table(90, 1);
    const uint64_t before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        table.game.PlayBase();
        benchmark::DoNotOptimize(table.math->SpinResult().ary_clsCardResult[0].uiWon);
    }
    const uint64_t allocations = gAllocations.load(std::memory_order_relaxed) - before;
    state.counters["base_rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_round"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Arguments: the RTP setting, and 1 to buy the extra balls offered (0: base game only). The
// return is over everything staked (with extra balls, their prices too), bonus games included;
// with extra balls, extra_rtp_pct is what the balls bought added to the win over what they cost,
// over the rounds that offered them.
template <class Table>
void ReturnToPlayerBench(benchmark::State& state, uint64_t seedBase) {
    const auto setting = static_cast<int32_t>(state.range(0));
    const bool extraBalls = state.range(1) != 0;
    Table table(setting, seedBase + static_cast<uint64_t>(setting));
    ReturnMeter meter, extra;
    const uint64_t before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) table.game.PlayRound(extraBalls, meter, &extra);
    const uint64_t allocations = gAllocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_round"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rtp_setting"] = setting;
    state.counters["rtp_measured_pct"] = 100.0 * meter.Ratio();
    state.counters["ci95_pct"] = 100.0 * meter.HalfWidth95();
    state.counters["rounds"] = static_cast<double>(meter.Rounds());
    if (extraBalls) {
        state.counters["extra_rtp_pct"] = 100.0 * extra.Ratio();
        state.counters["extra_ci95_pct"] = 100.0 * extra.HalfWidth95();
    }
}

}  // namespace BingoMath
