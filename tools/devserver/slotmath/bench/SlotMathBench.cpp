// Base spins of the sample 25-line title: the library's PlayBase beside a lean evaluation of the
// same strips, lines and pays written here, so the library's own overhead shows in the ratio.
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

using namespace slotmath;

const SlotGame& Sample() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "sample25.json"));
    return game;
}

// The least a base spin needs: one table's strips flat, the line cells, the pays, a xorshift
// source, no win records.
class LeanSpin {
public:
    explicit LeanSpin(const SlotMath& math) : scatter_(math.scatter) {
        for (const auto& strip : math.base.tables[0]) {
            offsets_.push_back(static_cast<uint32_t>(strips_.size()));
            lengths_.push_back(static_cast<uint32_t>(strip.size()));
            for (int32_t symbol : strip) strips_.push_back(static_cast<uint8_t>(symbol));
        }
        for (const auto& line : math.lines)
            for (int32_t reel = 0; reel < 5; ++reel)
                cells_.push_back(static_cast<uint8_t>(reel * 3 + line[static_cast<size_t>(reel)]));
        for (size_t s = 0; s < math.payTable.size(); ++s) {
            wild_[s] = math.wild[s];
            for (size_t count = 0; count <= 5; ++count) pay_[s][count] = math.payTable[s][count];
        }
    }

    int64_t Spin() {
        std::array<uint8_t, 15> screen;
        for (int reel = 0; reel < 5; ++reel) {
            const uint32_t length = lengths_[static_cast<size_t>(reel)];
            uint32_t position = static_cast<uint32_t>((uint64_t{Next()} * length) >> 32);
            for (int row = 0; row < 3; ++row) {
                screen[static_cast<size_t>(reel * 3 + row)] = strips_[offsets_[static_cast<size_t>(reel)] + position];
                if (++position == length) position = 0;
            }
        }
        int64_t win = 0;
        int scatters = 0;
        for (uint8_t symbol : screen) scatters += symbol == scatter_;
        win += pay_[static_cast<size_t>(scatter_)][scatters < 5 ? scatters : 5] * 25;
        for (size_t line = 0; line < cells_.size(); line += 5) {
            const uint8_t* cells = &cells_[line];
            const int first = screen[cells[0]];
            if (first == scatter_) continue;
            int wilds = 0;
            while (wilds < 5 && wild_[screen[cells[wilds]]]) ++wilds;
            const int symbol = wilds < 5 ? screen[cells[wilds]] : first;
            int count = wilds;
            if (wilds < 5 && symbol != scatter_) {
                count = wilds + 1;
                while (count < 5 && (screen[cells[count]] == symbol || wild_[screen[cells[count]]])) ++count;
            }
            int odds = symbol == scatter_ ? 0 : pay_[static_cast<size_t>(symbol)][static_cast<size_t>(count)];
            if (wilds > 0 && pay_[static_cast<size_t>(first)][static_cast<size_t>(wilds)] > odds)
                odds = pay_[static_cast<size_t>(first)][static_cast<size_t>(wilds)];
            win += odds;
        }
        return win;
    }

private:
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<uint32_t>(state_ >> 32);
    }

    int32_t scatter_;
    std::vector<uint8_t> strips_;
    std::vector<uint32_t> offsets_, lengths_;
    std::vector<uint8_t> cells_;
    std::array<bool, kMaxSymbols> wild_{};
    std::array<std::array<int32_t, 6>, kMaxSymbols> pay_{};
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

void BM_LibraryBaseSpin(benchmark::State& state) {
    const SlotGame& game = Sample();
    SpinRandom random(1);
    Round round = game.Evaluation().NewRound();
    int64_t won = 0;
    for (auto _ : state) {
        game.PlayBase(random, {1, 1}, round);
        won += round.Win();
        benchmark::DoNotOptimize(won);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibraryBaseSpin);

void BM_LeanBaseSpin(benchmark::State& state) {
    LeanSpin lean(Sample().Math());
    int64_t won = 0;
    for (auto _ : state) {
        won += lean.Spin();
        benchmark::DoNotOptimize(won);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeanBaseSpin);

// The two side by side in one run: the library's time per base spin over the lean one's.
void BM_LibraryOverLean(benchmark::State& state) {
    const SlotGame& game = Sample();
    SpinRandom random(1);
    Round round = game.Evaluation().NewRound();
    LeanSpin lean(game.Math());
    constexpr int kSpins = 200000;
    int64_t won = 0;
    double ratio = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSpins; ++i) {
            game.PlayBase(random, {1, 1}, round);
            won += round.Win();
        }
        const auto middle = std::chrono::steady_clock::now();
        for (int i = 0; i < kSpins; ++i) won += lean.Spin();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(won);
        ratio =
            std::chrono::duration<double>(middle - start).count() / std::chrono::duration<double>(end - middle).count();
    }
    state.counters["library_over_lean"] = ratio;
}
BENCHMARK(BM_LibraryOverLean)->Iterations(5);

// A whole spin as the server plays it: free games and lucky draws (picked at once) included.
void BM_LibraryWholeSpin(benchmark::State& state) {
    const SlotGame& game = Sample();
    SpinRandom random(2);
    SpinOutcome outcome;
    outcome.base = game.Evaluation().NewRound();
    int64_t won = 0;
    for (auto _ : state) {
        game.Spin(random, {1, 1}, outcome);
        if (outcome.waitingForPick) game.PlayFree(random, {1, 1}, 0, outcome.free);
        won += outcome.TotalWin();
        benchmark::DoNotOptimize(won);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibraryWholeSpin);

// The base spin's reply records, as the server sends them.
void BM_BaseSpinReply(benchmark::State& state) {
    const SlotGame& game = Sample();
    SpinRandom random(3);
    SpinOutcome outcome;
    outcome.base = game.Evaluation().NewRound();
    for (auto _ : state) {
        game.Spin(random, {1, 1}, outcome);
        std::string text = wire::SpinResult(outcome.TotalWin(), wire::BaseGameResult(game, outcome), nullptr).dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaseSpinReply);

}  // namespace

BENCHMARK_MAIN();
