// Base spins of the sample 25-line title: the library's PlayBase beside a lean evaluation of the
// same strips, lines and pays written here, so the library's own overhead shows in the ratio. And
// every mechanic's title, spun whole, with the heap allocations a spin makes once warmed up.
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <vector>

// The program's allocations, counted: the benchmarks run on one thread.
namespace {
int64_t allocations = 0;
}  // namespace

// Out of line, so that no caller sees both a new and the free that ends it.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace slotmath;

const SlotGame& Sample() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "sample25.json"));
    return game;
}

// Ilvanta: 25 lines, and a free game whose wilds lock their reels.
const SlotGame& Ilvanta() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200004.json"));
    return game;
}

// The free game's locking wild as the title's math file names it, or -1.
int32_t LockingWildOf(const SlotMath& math) {
    std::ifstream in(engine::BuildPaths::Content() / "devserver" / "slots" / (math.machineType + ".json"));
    const nlohmann::json file = nlohmann::json::parse(in);
    if (!file.contains("freeGame") || !file["freeGame"].contains("lockingWild")) return -1;
    const auto name = file["freeGame"]["lockingWild"].get<std::string>();
    return static_cast<int32_t>(std::find(math.symbols.begin(), math.symbols.end(), name) - math.symbols.begin());
}

// The stop positions the lean spin times with: a xorshift source, no rejection.
class XorShiftStops {
public:
    uint32_t operator()(uint32_t length) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<uint32_t>((uint64_t{static_cast<uint32_t>(state_ >> 32)} * length) >> 32);
    }

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// The library's own stops, drawn in its order: the lean spin then has to pay what it pays.
struct LibraryStops {
    SpinRandom* random;
    uint32_t operator()(uint32_t length) { return random->Below(length); }
};

// The least a spin needs: the strips flat, the line cells, the pays, a lean stop source, no win
// records. A whole spin adds the free game as the math file gives it: its rounds, retriggers up
// to the most rounds, and the locking wild that covers its reel to the end.
template <class Stops = XorShiftStops>
class LeanSpin {
public:
    explicit LeanSpin(const SlotMath& math, Stops stops = {})
        : stops_(stops),
          scatter_(math.scatter),
          totalBet_(math.lineWayPayment),
          trigger_(math.triggerCount),
          lockingWild_(LockingWildOf(math)),
          maxRound_(math.maxRound) {
        Flatten(math.base.tables[0], base_);
        Flatten(math.free.tables.empty() ? math.base.tables[0] : math.free.tables[0], free_);
        for (const auto& line : math.lines)
            for (int32_t reel = 0; reel < 5; ++reel)
                cells_.push_back(static_cast<uint8_t>(reel * 3 + line[static_cast<size_t>(reel)]));
        for (size_t s = 0; s < math.payTable.size(); ++s) {
            wild_[s] = math.wild[s];
            for (size_t count = 0; count <= 5; ++count) pay_[s][count] = math.payTable[s][count];
        }
        if (!math.choices.empty()) {
            rounds_ = math.choices[0].rounds;
            retrigger_ = math.choices[0].retriggerRounds;
        }
    }

    int64_t Spin() {
        std::array<uint8_t, 15> screen;
        Fill(base_, screen);
        return Pay(screen);
    }

    // What a screen of the library's pays here.
    int64_t PayScreen(const Round& round) const {
        std::array<uint8_t, 15> screen;
        std::copy_n(round.screen.begin(), screen.size(), screen.begin());
        return Pay(screen);
    }

    // The base spin and, when it triggers, its free game.
    int64_t WholeSpin() {
        std::array<uint8_t, 15> screen;
        Fill(base_, screen);
        int64_t win = Pay(screen);
        if (Scatters(screen) < trigger_ || rounds_ == 0) return win;
        uint32_t locked = 0;
        int32_t total = std::min(rounds_, maxRound_);
        for (int32_t round = 1; round <= total; ++round) {
            Fill(free_, screen);
            if (lockingWild_ >= 0)
                for (int reel = 0; reel < 5; ++reel) {
                    uint8_t* cells = &screen[static_cast<size_t>(reel * 3)];
                    if (cells[0] == lockingWild_ || cells[1] == lockingWild_ || cells[2] == lockingWild_)
                        locked |= 1u << reel;
                    if (locked >> reel & 1u) cells[0] = cells[1] = cells[2] = static_cast<uint8_t>(lockingWild_);
                }
            win += Pay(screen);
            if (Scatters(screen) >= trigger_) total += std::min(retrigger_, maxRound_ - total);
        }
        return win;
    }

private:
    struct Strips {
        std::vector<uint8_t> symbols;
        std::vector<uint32_t> offsets, lengths;
    };
    static void Flatten(const std::vector<std::vector<int32_t>>& table, Strips& strips) {
        for (const auto& strip : table) {
            strips.offsets.push_back(static_cast<uint32_t>(strips.symbols.size()));
            strips.lengths.push_back(static_cast<uint32_t>(strip.size()));
            for (int32_t symbol : strip) strips.symbols.push_back(static_cast<uint8_t>(symbol));
        }
    }
    void Fill(const Strips& strips, std::array<uint8_t, 15>& screen) {
        for (int reel = 0; reel < 5; ++reel) {
            const uint32_t length = strips.lengths[static_cast<size_t>(reel)];
            uint32_t position = stops_(length);
            for (int row = 0; row < 3; ++row) {
                screen[static_cast<size_t>(reel * 3 + row)] =
                    strips.symbols[strips.offsets[static_cast<size_t>(reel)] + position];
                if (++position == length) position = 0;
            }
        }
    }
    int Scatters(const std::array<uint8_t, 15>& screen) const {
        int scatters = 0;
        for (uint8_t symbol : screen) scatters += symbol == scatter_;
        return scatters;
    }
    int64_t Pay(const std::array<uint8_t, 15>& screen) const {
        int64_t win = 0;
        const int scatters = Scatters(screen);
        win += pay_[static_cast<size_t>(scatter_)][scatters < 5 ? scatters : 5] * totalBet_;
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
    Stops stops_;
    int32_t scatter_;
    int64_t totalBet_;
    int32_t trigger_, lockingWild_, maxRound_;
    int32_t rounds_ = 0, retrigger_ = 0;
    Strips base_, free_;
    std::vector<uint8_t> cells_;
    std::array<bool, kMaxSymbols> wild_{};
    std::array<std::array<int32_t, 6>, kMaxSymbols> pay_{};
};

// The lean spin is a fair yardstick only while it pays what the library pays: the same screens
// of `game`'s base spins, and for a title of one table per scene the same whole spins from the
// same draws. The timed runs stop with an error otherwise.
bool LeanPaysAsLibrary(const SlotGame& game, bool wholeSpins) {
    constexpr int kSpins = 20000;
    SpinRandom random(7);
    Round round = game.Evaluation().NewRound();
    const LeanSpin<> lean(game.Math());
    for (int i = 0; i < kSpins; ++i) {
        game.PlayBase(random, {1, 1}, round);
        if (lean.PayScreen(round) != round.Win()) return false;
    }
    if (!wholeSpins) return true;
    SpinRandom library(8);
    SpinRandom same(8);
    LeanSpin<LibraryStops> drawn(game.Math(), LibraryStops{&same});
    SpinOutcome outcome;
    outcome.base = game.Evaluation().NewRound();
    for (int i = 0; i < kSpins; ++i) {
        game.Spin(library, {1, 1}, outcome);
        if (drawn.WholeSpin() != outcome.TotalWin()) return false;
    }
    return true;
}

bool LeanChecked(benchmark::State& state, const SlotGame& game, bool wholeSpins) {
    if (LeanPaysAsLibrary(game, wholeSpins)) return true;
    state.SkipWithError("the lean spin pays otherwise than the library");
    return false;
}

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
    LeanSpin<> lean(Sample().Math());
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
    if (!LeanChecked(state, game, false)) return;
    SpinRandom random(1);
    Round round = game.Evaluation().NewRound();
    LeanSpin<> lean(game.Math());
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

// Ilvanta's base spins and whole spins, each beside the lean evaluation of its math file in one
// run: the library's spins per second as a share of the lean ones'.
template <class Library, class Lean>
double ShareOfLean(int spins, Library&& library, Lean&& lean) {
    int64_t won = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < spins; ++i) won += library();
    const auto middle = std::chrono::steady_clock::now();
    for (int i = 0; i < spins; ++i) won += lean();
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(won);
    return std::chrono::duration<double>(end - middle).count() / std::chrono::duration<double>(middle - start).count();
}

void BM_IlvantaBaseShareOfLean(benchmark::State& state) {
    const SlotGame& game = Ilvanta();
    if (!LeanChecked(state, game, false)) return;
    SpinRandom random(4);
    Round round = game.Evaluation().NewRound();
    LeanSpin<> lean(game.Math());
    double share = 0;
    for (auto _ : state)
        share = ShareOfLean(
            200000,
            [&] {
                game.PlayBase(random, {1, 1}, round);
                return round.Win();
            },
            [&] { return lean.Spin(); });
    state.counters["library_share_of_lean"] = share;
}
BENCHMARK(BM_IlvantaBaseShareOfLean)->Iterations(5);

void BM_IlvantaWholeSpinShareOfLean(benchmark::State& state) {
    const SlotGame& game = Ilvanta();
    if (!LeanChecked(state, game, true)) return;
    SpinRandom random(5);
    SpinOutcome outcome;
    outcome.base = game.Evaluation().NewRound();
    LeanSpin<> lean(game.Math());
    double share = 0;
    for (auto _ : state)
        share = ShareOfLean(
            200000,
            [&] {
                game.Spin(random, {1, 1}, outcome);
                return outcome.TotalWin();
            },
            [&] { return lean.WholeSpin(); });
    state.counters["library_share_of_lean"] = share;
}
BENCHMARK(BM_IlvantaWholeSpinShareOfLean)->Iterations(5);

void BM_IlvantaWholeSpin(benchmark::State& state) {
    const SlotGame& game = Ilvanta();
    SpinRandom random(6);
    SpinOutcome outcome;
    outcome.base = game.Evaluation().NewRound();
    int64_t won = 0;
    for (auto _ : state) {
        game.Spin(random, {1, 1}, outcome);
        won += outcome.TotalWin();
        benchmark::DoNotOptimize(won);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IlvantaWholeSpin);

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

// A title's whole spins, free games and base features included, after enough spins that its
// records have met their largest rounds; a lucky draw plays its first choice.
void BM_TitleWholeSpin(benchmark::State& state, const char* file) {
    const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / file));
    const Stake stake{game.Math().betLevels.front().second, 1};
    SpinRandom random(7);
    SpinOutcome outcome;
    int64_t won = 0;
    const auto spin = [&] {
        game.Spin(random, stake, outcome);
        if (outcome.waitingForPick) game.PlayFree(random, stake, 0, outcome.free);
        won += outcome.TotalWin();
    };
    for (int i = 0; i < 20000; ++i) spin();
    const int64_t before = allocations;
    for (auto _ : state) {
        spin();
        benchmark::DoNotOptimize(won);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_spin"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_TitleWholeSpin, respin_200001, "200001.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, pots_200002, "200002.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, cards_200003, "200003.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, locking_200004, "200004.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, archer_200005, "200005.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, shifting_200006, "200006.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, wildcards_200007, "200007.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, wheel_200008, "200008.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, retrigger_200009, "200009.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, bouts_200019, "200019.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, cascade_200028, "200028.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, wildstages_200029, "200029.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, balls_200030, "200030.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, raise_200031, "200031.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, lines_200032, "200032.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, reversing_200041, "200041.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, link_200043, "200043.json");
BENCHMARK_CAPTURE(BM_TitleWholeSpin, lucky_sample25, "sample25.json");

}  // namespace

BENCHMARK_MAIN();
