// Whole spins and simulator runs of Ilvanta (200004), the slot Fennick (200009) and Ellowyn
// (200028), each beside a reference program written from the title's math file alone: its strips,
// lines and pays in flat arrays, no allocation, no call through a pointer, no string in the spin.
// A whole spin lists its wins, as the server's reply must; a simulator run only counts them.
// A reference draws the same seeded stream as the library, so both must pay the same spin for
// spin; each benchmark checks that before it times them, then alternates the two on one thread
// and reports the library's rate over the reference's.
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/sim/Simulation.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace slotmath;

std::filesystem::path TitleFile(const std::string& id) {
    return engine::BuildPaths::Content() / "devserver" / "slots" / (id + ".json");
}

SlotGame LoadTitle(const char* id) { return SlotGame(SlotMath::Load(TitleFile(id))); }

// A title's math file as it stands, for the members its mechanics read.
nlohmann::json FileOf(const SlotMath& math) {
    std::ifstream in(TitleFile(math.machineType));
    return nlohmann::json::parse(in);
}

int32_t SymbolOf(const SlotMath& math, const nlohmann::json& name) {
    return static_cast<int32_t>(std::find(math.symbols.begin(), math.symbols.end(), name.get<std::string>()) -
                                math.symbols.begin());
}

// The seeded stream of the library's spins, written out: xorshift128 from a 32-bit seed spread by
// Knuth's multiplier, and Lemire's unbiased draw below a bound.
class ReferenceStream {
public:
    explicit ReferenceStream(uint64_t seed) {
        s_[0] = static_cast<uint32_t>(seed ^ (seed >> 32));
        for (uint32_t i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + i;
    }
    uint32_t Next() {
        const uint32_t t = s_[0] ^ (s_[0] << 11);
        s_[0] = s_[1];
        s_[1] = s_[2];
        s_[2] = s_[3];
        s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
        return s_[3];
    }
    uint32_t Below(uint32_t bound) {
        uint64_t product = uint64_t{Next()} * bound;
        if (static_cast<uint32_t>(product) < bound) [[unlikely]] {
            const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
            while (static_cast<uint32_t>(product) < threshold) product = uint64_t{Next()} * bound;
        }
        return static_cast<uint32_t>(product >> 32);
    }

private:
    uint32_t s_[4];
};

// One scene's first table: each strip followed by its first rows - 1 symbols again, so a screen
// reads straight from its stop without wrapping.
template <int Reels, int Rows>
struct ReferenceStrips {
    std::array<std::vector<uint8_t>, Reels> symbols;
    std::array<uint32_t, Reels> lengths{};

    explicit ReferenceStrips(const StripSet& set) {
        for (int reel = 0; reel < Reels; ++reel) {
            const std::vector<int32_t>& strip = set.tables[0][static_cast<size_t>(reel)];
            lengths[static_cast<size_t>(reel)] = static_cast<uint32_t>(strip.size());
            for (size_t i = 0; i < strip.size() + Rows - 1; ++i)
                symbols[static_cast<size_t>(reel)].push_back(static_cast<uint8_t>(strip[i % strip.size()]));
        }
    }
};

// A screen, cell = reel * rows + row, and the stops it was read at.
template <int Reels, int Rows>
struct ReferenceScreen {
    std::array<uint8_t, Reels * Rows> cells;
    std::array<uint32_t, Reels> stops;
};

template <int Reels, int Rows>
void Draw(ReferenceStream& stream, const ReferenceStrips<Reels, Rows>& strips, ReferenceScreen<Reels, Rows>& screen) {
    for (int reel = 0; reel < Reels; ++reel) {
        const uint32_t stop = stream.Below(strips.lengths[static_cast<size_t>(reel)]);
        screen.stops[static_cast<size_t>(reel)] = stop;
        const uint8_t* strip = strips.symbols[static_cast<size_t>(reel)].data() + stop;
        for (int row = 0; row < Rows; ++row) screen.cells[static_cast<size_t>(reel * Rows + row)] = strip[row];
    }
}

// The wins a whole spin lists, as the server's reply lists them: per win its line or symbol, the
// symbols or reels it counts, its ways and odds and its cells, in an array laid out once, so that a
// spin lists them without allocating. The simulator's runs list none.
struct WinLog {
    struct Win {
        int32_t what = 0;  // the line, or the symbol of a way win
        int32_t count = 0;
        int32_t ways = 1;
        int32_t odds = 0;
        uint64_t cells = 0;
    };
    std::vector<Win> wins = std::vector<Win>(size_t{1} << 18);
    size_t size = 0;

    void Add(const Win& win) {
        if (size < wins.size()) wins[size++] = win;
    }
};

// The pays and symbol kinds every reference reads.
template <int Reels>
struct ReferencePays {
    std::array<std::array<int32_t, Reels + 1>, kMaxSymbols> odds{};
    uint64_t wild = 0;  // bit per wild symbol
    int32_t scatter = -1;
    int64_t totalBet = 0;

    explicit ReferencePays(const SlotMath& math) : scatter(math.scatter), totalBet(math.lineWayPayment) {
        for (size_t s = 0; s < math.symbols.size(); ++s) {
            for (int count = 0; count <= Reels; ++count)
                odds[s][static_cast<size_t>(count)] = math.payTable[s][static_cast<size_t>(count)];
            if (math.wild[s]) wild |= uint64_t{1} << s;
        }
    }
    bool Wild(int symbol) const { return (wild >> symbol) & 1u; }
    template <size_t Cells>
    int Scatters(const std::array<uint8_t, Cells>& cells) const {
        int count = 0;
        for (uint8_t symbol : cells) count += symbol == scatter;
        return count;
    }
    int64_t ScatterWin(int scatters) const {
        return int64_t{odds[static_cast<size_t>(scatter)][static_cast<size_t>(std::min(scatters, Reels))]} * totalBet;
    }
};

// Ilvanta: 25 lines on 5x3, the scatter paying the total bet; a free game of 8 rounds, 3 more per
// retrigger up to 30, whose wild locks the reel it lands on to the end.
class IlvantaReference {
public:
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    using Screen = ReferenceScreen<kReels, kRows>;

    explicit IlvantaReference(const SlotMath& math)
        : pays_(math),
          base_(math.base),
          free_(math.free),
          wild_(static_cast<uint8_t>(SymbolOf(math, FileOf(math)["freeGame"]["lockingWild"]))),
          trigger_(math.triggerCount),
          rounds_(std::min(math.choices[0].rounds, math.maxRound)),
          retrigger_(math.choices[0].retriggerRounds),
          maxRound_(math.maxRound) {
        for (const auto& line : math.lines) {
            std::array<uint8_t, kReels> cells{};
            for (int reel = 0; reel < kReels; ++reel)
                cells[static_cast<size_t>(reel)] = static_cast<uint8_t>(reel * kRows + line[static_cast<size_t>(reel)]);
            lines_.push_back(cells);
        }
    }

    struct Spin {
        int64_t base = 0;
        int64_t free = 0;
        int32_t freeRounds = 0;
    };

    Spin Play(ReferenceStream& stream, WinLog* log = nullptr) const {
        Spin spin;
        Screen screen;
        Draw(stream, base_, screen);
        int scatters = pays_.Scatters(screen.cells);
        spin.base = Pay(screen.cells, scatters, log);
        if (scatters < trigger_) return spin;
        uint32_t locked = 0;
        int32_t total = rounds_;
        for (int32_t round = 1; round <= total; ++round) {
            Draw(stream, free_, screen);
            for (int reel = 0; reel < kReels; ++reel) {
                uint8_t* cells = &screen.cells[static_cast<size_t>(reel * kRows)];
                if (cells[0] == wild_ || cells[1] == wild_ || cells[2] == wild_) locked |= 1u << reel;
                if ((locked >> reel) & 1u) cells[0] = cells[1] = cells[2] = wild_;
            }
            scatters = pays_.Scatters(screen.cells);
            spin.free += Pay(screen.cells, scatters, log);
            if (scatters >= trigger_) total += std::min(retrigger_, maxRound_ - total);
        }
        spin.freeRounds = total;
        return spin;
    }

private:
    int64_t Pay(const std::array<uint8_t, kReels * kRows>& screen, int scatters, WinLog* log) const {
        int64_t win = pays_.ScatterWin(scatters);
        const int scatter = pays_.scatter;
        for (size_t line = 0; line < lines_.size(); ++line) {
            const auto& cells = lines_[line];
            const int first = screen[cells[0]];
            if (first == scatter) continue;
            int wilds = 0;
            while (wilds < kReels && pays_.Wild(screen[cells[static_cast<size_t>(wilds)]])) ++wilds;
            const int symbol = wilds < kReels ? screen[cells[static_cast<size_t>(wilds)]] : first;
            int count = wilds;
            if (wilds < kReels && symbol != scatter) {
                count = wilds + 1;
                while (count < kReels && (screen[cells[static_cast<size_t>(count)]] == symbol ||
                                          pays_.Wild(screen[cells[static_cast<size_t>(count)]])))
                    ++count;
            }
            int odds = symbol == scatter ? 0 : pays_.odds[static_cast<size_t>(symbol)][static_cast<size_t>(count)];
            if (wilds > 0 && pays_.odds[static_cast<size_t>(first)][static_cast<size_t>(wilds)] > odds) {
                odds = pays_.odds[static_cast<size_t>(first)][static_cast<size_t>(wilds)];
                count = wilds;
            }
            if (odds != 0 && log) log->Add({static_cast<int32_t>(line), count, 1, odds, 0});
            win += odds;
        }
        return win;
    }

    ReferencePays<kReels> pays_;
    ReferenceStrips<kReels, kRows> base_;
    ReferenceStrips<kReels, kRows> free_;
    std::vector<std::array<uint8_t, kReels>> lines_;
    uint8_t wild_;
    int32_t trigger_;
    int32_t rounds_;
    int32_t retrigger_;
    int32_t maxRound_;
};

// Every way of a 5x4 screen: a symbol pays by the reels from the left that show it or a wild,
// times the product of its cells on them. A symbol missing from one of the first reels up to its
// fewest paying count pays nothing, so the first reels' symbol sets leave the few to count.
template <int Reels, int Rows>
class WaysReference {
public:
    using Cells = std::array<uint8_t, Reels * Rows>;

    explicit WaysReference(const SlotMath& math) : pays_(math) {
        fewest_ = Reels;
        for (size_t s = 0; s < math.symbols.size(); ++s) {
            if (static_cast<int32_t>(s) == math.scatter || math.wild[s]) continue;
            for (int count = 1; count <= Reels; ++count)
                if (pays_.odds[s][static_cast<size_t>(count)] > 0) {
                    paying_ |= uint64_t{1} << s;
                    fewest_ = std::min(fewest_, count);
                    break;
                }
        }
        all_ = math.symbols.size() >= 64 ? ~uint64_t{0} : (uint64_t{1} << math.symbols.size()) - 1;
    }

    const ReferencePays<Reels>& Pays() const { return pays_; }

    // The screen's way wins, and with `cleared` the cells that take part in them.
    int64_t Pay(const Cells& screen, uint64_t* cleared = nullptr, WinLog* log = nullptr) const {
        std::array<uint64_t, Reels> shows{};
        for (int reel = 0; reel < Reels; ++reel) {
            uint64_t symbols = 0;
            for (int row = 0; row < Rows; ++row)
                symbols |= uint64_t{1} << screen[static_cast<size_t>(reel * Rows + row)];
            shows[static_cast<size_t>(reel)] = (symbols & pays_.wild) ? all_ : symbols;
        }
        uint64_t candidates = paying_;
        for (int reel = 0; reel < fewest_; ++reel) candidates &= shows[static_cast<size_t>(reel)];
        int64_t win = 0;
        for (; candidates; candidates &= candidates - 1) {
            const int symbol = std::countr_zero(candidates);
            const uint64_t matching = (uint64_t{1} << symbol) | pays_.wild;
            int64_t ways = 1;
            int reels = 0;
            uint64_t cells = 0;
            for (; reels < Reels && ((shows[static_cast<size_t>(reels)] >> symbol) & 1u); ++reels) {
                int matches = 0;
                for (int row = 0; row < Rows; ++row) {
                    const int cell = reels * Rows + row;
                    const uint64_t hit = (matching >> screen[static_cast<size_t>(cell)]) & 1u;
                    matches += static_cast<int>(hit);
                    cells |= hit << cell;
                }
                ways *= matches;
            }
            const int32_t odds = pays_.odds[static_cast<size_t>(symbol)][static_cast<size_t>(reels)];
            if (odds == 0) continue;
            win += odds * ways;
            if (cleared) *cleared |= cells;
            if (log) log->Add({symbol, reels, static_cast<int32_t>(ways), odds, cells});
        }
        return win;
    }

private:
    ReferencePays<Reels> pays_;
    uint64_t paying_ = 0;
    uint64_t all_ = 0;
    int fewest_ = Reels;
};

// The slot Fennick: 1,024 ways on 5x4, the scatter paying the total bet; a free game of 8 rounds,
// 5 more per retrigger up to 30, each retrigger raising the multiplier along 1, 2, 3, 4, 5.
class FennickReference {
public:
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    using Screen = ReferenceScreen<kReels, kRows>;

    explicit FennickReference(const SlotMath& math)
        : ways_(math),
          base_(math.base),
          free_(math.free),
          steps_(FileOf(math)["freeGame"]["retriggerMultipliers"].get<std::vector<int32_t>>()),
          trigger_(math.triggerCount),
          rounds_(std::min(math.choices[0].rounds, math.maxRound)),
          retrigger_(math.choices[0].retriggerRounds),
          maxRound_(math.maxRound) {}

    int64_t Play(ReferenceStream& stream, WinLog* log = nullptr) const {
        Screen screen;
        Draw(stream, base_, screen);
        int scatters = ways_.Pays().Scatters(screen.cells);
        int64_t win = ways_.Pays().ScatterWin(scatters) + ways_.Pay(screen.cells, nullptr, log);
        if (scatters < trigger_) return win;
        int32_t total = rounds_;
        size_t retriggers = 0;
        int64_t multiplier = steps_.front();
        for (int32_t round = 1; round <= total; ++round) {
            Draw(stream, free_, screen);
            scatters = ways_.Pays().Scatters(screen.cells);
            win += (ways_.Pays().ScatterWin(scatters) + ways_.Pay(screen.cells, nullptr, log)) * multiplier;
            if (scatters >= trigger_) {
                total += std::min(retrigger_, maxRound_ - total);
                multiplier = steps_[std::min(++retriggers, steps_.size() - 1)];
            }
        }
        return win;
    }

private:
    WaysReference<kReels, kRows> ways_;
    ReferenceStrips<kReels, kRows> base_;
    ReferenceStrips<kReels, kRows> free_;
    std::vector<int32_t> steps_;
    int32_t trigger_;
    int32_t rounds_;
    int32_t retrigger_;
    int32_t maxRound_;
};

// Ellowyn: 1,024 ways on 5x4 whose winning cells clear and refill from above, read up the strip
// from the stop, until a screen pays nothing (a fiftieth clearing that still wins pays nothing);
// scatters count on a round's first screen. A free game of 10, 15 or 20 rounds by 3, 4 or 5
// scatters, in stages at odds 1, 2, 4, 8, 16: scatters in a stage collect rounds for the next.
class EllowynReference {
public:
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    using Screen = ReferenceScreen<kReels, kRows>;

    explicit EllowynReference(const SlotMath& math) : EllowynReference(math, FileOf(math)) {}
    EllowynReference(const SlotMath& math, const nlohmann::json& file)
        : ways_(math),
          base_(math.base),
          free_(math.free),
          maxSteps_(file["cascade"]["maxSteps"].get<int64_t>()),
          odds_(file["freeGame"]["stages"]["odds"].get<std::vector<int32_t>>()),
          scatterRounds_(file["freeGame"]["stages"]["scatterRounds"].get<std::vector<int32_t>>()),
          maxStageRounds_(file["freeGame"]["stages"]["maxStageRounds"].get<int32_t>()),
          trigger_(math.triggerCount) {
        for (const FreeGameChoice& choice : math.choices) choices_.push_back({choice.scatters, choice.rounds});
    }

    // What the simulator counts of a spin beside its wins.
    struct Spin {
        int64_t base = 0;
        int64_t free = 0;
        int32_t freeRounds = 0;
        int64_t steps = 0;    // clearings in all its rounds
        int64_t longest = 0;  // the longest chain of one round
        int32_t stage = 0;    // the highest stage reached, from 0
    };

    Spin Play(ReferenceStream& stream, WinLog* log = nullptr) const {
        Spin spin;
        Screen screen;
        Draw(stream, base_, screen);
        const int scatters = ways_.Pays().Scatters(screen.cells);
        spin.base = ways_.Pays().ScatterWin(scatters) + Chain(base_, screen, spin, log);
        if (scatters < trigger_) return spin;
        int32_t rounds = 0;
        for (const auto& [fewest, given] : choices_)
            if (scatters >= fewest) rounds = given;
        for (size_t stage = 0; stage < odds_.size() && rounds > 0; ++stage) {
            const bool collects = stage + 1 < odds_.size();
            int32_t next = 0;
            for (int32_t round = 0; round < rounds; ++round) {
                Draw(stream, free_, screen);
                const int found = ways_.Pays().Scatters(screen.cells);
                spin.free += (ways_.Pays().ScatterWin(found) + Chain(free_, screen, spin, log)) * odds_[stage];
                if (collects && found > 0)
                    next =
                        std::min(next + scatterRounds_[std::min(static_cast<size_t>(found), scatterRounds_.size() - 1)],
                                 maxStageRounds_);
            }
            spin.freeRounds += rounds;
            spin.stage = static_cast<int32_t>(stage);
            rounds = next;
        }
        return spin;
    }

private:
    // The screen's ways and those of every clearing after it.
    int64_t Chain(const ReferenceStrips<kReels, kRows>& strips, Screen& screen, Spin& spin, WinLog* log) const {
        std::array<uint32_t, kReels> above;  // per reel the strip index of the next symbol to drop
        for (int reel = 0; reel < kReels; ++reel) {
            const uint32_t stop = screen.stops[static_cast<size_t>(reel)];
            above[static_cast<size_t>(reel)] = (stop == 0 ? strips.lengths[static_cast<size_t>(reel)] : stop) - 1;
        }
        uint64_t cleared = 0;
        int64_t win = ways_.Pay(screen.cells, &cleared, log);
        int64_t steps = 0;
        while (cleared) {
            for (int reel = 0; reel < kReels; ++reel) {
                const uint8_t* strip = strips.symbols[static_cast<size_t>(reel)].data();
                const uint32_t length = strips.lengths[static_cast<size_t>(reel)];
                uint32_t& position = above[static_cast<size_t>(reel)];
                for (int row = kRows - 1; row >= 0; --row) {
                    const int cell = reel * kRows + row;
                    if (!((cleared >> cell) & 1u)) continue;
                    screen.cells[static_cast<size_t>(cell)] = strip[position];
                    position = (position == 0 ? length : position) - 1;
                }
            }
            ++steps;
            cleared = 0;
            // A last clearing that still wins pays and lists nothing.
            const int64_t paid = ways_.Pay(screen.cells, &cleared, steps == maxSteps_ ? nullptr : log);
            if (steps == maxSteps_) break;
            win += paid;
        }
        spin.steps += steps;
        spin.longest = std::max(spin.longest, steps);
        return win;
    }

    WaysReference<kReels, kRows> ways_;
    ReferenceStrips<kReels, kRows> base_;
    ReferenceStrips<kReels, kRows> free_;
    int64_t maxSteps_;
    std::vector<int32_t> odds_;
    std::vector<int32_t> scatterRounds_;
    int32_t maxStageRounds_;
    int32_t trigger_;
    std::vector<std::pair<int32_t, int32_t>> choices_;  // fewest scatters, rounds
};

// What the simulator reports of a run, counted by a reference from its spins.
struct ReferenceReport {
    int64_t spins = 0;
    double totalBet = 0;
    double totalWin = 0;
    double baseWin = 0;
    double freeWin = 0;
    double sumReturnSquared = 0;
    int64_t hits = 0;
    int64_t baseHits = 0;
    int64_t triggers = 0;
    int64_t freeRounds = 0;
    int64_t cascadeSteps = 0;
    int64_t longestCascade = 0;
    int32_t highestStage = 0;

    template <class Spin>
    void Add(const Spin& spin, int64_t bet, bool triggered) {
        const double win = static_cast<double>(spin.base + spin.free);
        ++spins;
        totalBet += static_cast<double>(bet);
        totalWin += win;
        baseWin += static_cast<double>(spin.base);
        freeWin += static_cast<double>(spin.free);
        sumReturnSquared += (win / static_cast<double>(bet)) * (win / static_cast<double>(bet));
        hits += win > 0;
        baseHits += spin.base > 0;
        triggers += triggered;
        freeRounds += spin.freeRounds;
    }
    bool Matches(const SimulationReport& report) const {
        return spins == report.spins && totalBet == report.totalBet && totalWin == report.totalWin &&
               baseWin == report.baseWin && freeWin == report.freeWin && sumReturnSquared == report.sumReturnSquared &&
               hits == report.hits && baseHits == report.baseHits && triggers == report.triggers &&
               freeRounds == report.freeRounds && cascadeSteps == report.cascadeSteps &&
               longestCascade == report.longestCascade && highestStage == report.highestStage;
    }
};

// The library's rate over the reference's and each one's time per spin, both run in turns of
// `chunk` on this thread. The turns alternate, so that a change of the machine's load falls on both
// alike; each is timed by the thread's own CPU clock, which a wait for the core does not move; and
// the median turn counts, so that a turn another program's burst slowed does not.
struct Rates {
    double ratio = 0;
    double libraryNs = 0;
    double referenceNs = 0;

    void Report(benchmark::State& state) const {
        state.counters["library_over_reference"] = ratio;
        state.counters["library_ns"] = libraryNs;
        state.counters["reference_ns"] = referenceNs;
    }
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

template <class Library, class Reference>
Rates RateOverReference(int turns, int chunk, Library&& library, Reference&& reference) {
    std::vector<double> ratios, libraryNs, referenceNs;
    int64_t won = 0;
    for (int turn = 0; turn < turns; ++turn) {
        const double start = ThreadSeconds();
        for (int i = 0; i < chunk; ++i) won += library();
        const double middle = ThreadSeconds();
        for (int i = 0; i < chunk; ++i) won += reference();
        const double end = ThreadSeconds();
        ratios.push_back((end - middle) / (middle - start));
        libraryNs.push_back((middle - start) * 1e9 / chunk);
        referenceNs.push_back((end - middle) * 1e9 / chunk);
    }
    benchmark::DoNotOptimize(won);
    return {Median(ratios), Median(libraryNs), Median(referenceNs)};
}

constexpr int kCheckedSpins = 200000;
constexpr int kTurns = 21;
constexpr int kChunk = 10000;
constexpr Stake kStake{1, 1};

// The library's whole spin, as the server plays it.
struct LibrarySpins {
    const SlotGame& game;
    SpinRandom random;
    SpinOutcome outcome;

    LibrarySpins(const SlotGame& played, uint64_t seed) : game(played), random(seed) {
        outcome.base = game.Evaluation().NewRound();
    }
    const SpinOutcome& Next() {
        game.Spin(random, kStake, outcome);
        return outcome;
    }
};

// The wins a whole spin of the library lists, its cascades' and free rounds' included.
size_t ListedWins(const SpinOutcome& outcome) {
    const auto listed = [](const Round& round) {
        size_t wins = round.lineWins.size() + round.wayWins.size();
        for (const Round& step : round.cascade) wins += step.lineWins.size() + step.wayWins.size();
        return wins;
    };
    size_t wins = listed(outcome.base);
    for (const FreeRound& round : outcome.free.rounds) wins += listed(round.round);
    return wins;
}

// Both pay the same and list as many wins, spin for spin.
template <class Reference, class Win>
bool SameWins(const SlotGame& game, const Reference& reference, Win&& win) {
    LibrarySpins library(game, 11);
    ReferenceStream stream(11);
    WinLog log;
    for (int i = 0; i < kCheckedSpins; ++i) {
        log.size = 0;
        const SpinOutcome& outcome = library.Next();
        if (outcome.TotalWin() != win(reference.Play(stream, &log)) || ListedWins(outcome) != log.size) return false;
    }
    return true;
}

template <class Reference, class Win>
void WholeSpinOverReference(benchmark::State& state, const char* id, Win win) {
    const SlotGame game = LoadTitle(id);
    const Reference reference(game.Math());
    if (!SameWins(game, reference, win)) {
        state.SkipWithError("the reference pays otherwise than the library");
        return;
    }
    LibrarySpins library(game, 12);
    ReferenceStream stream(12);
    WinLog log;
    Rates rates;
    for (auto _ : state)
        rates = RateOverReference(
            kTurns, kChunk, [&] { return library.Next().TotalWin(); },
            [&] {
                log.size = 0;
                return win(reference.Play(stream, &log));
            });
    rates.Report(state);
}

void BM_IlvantaWholeSpinOverReference(benchmark::State& state) {
    WholeSpinOverReference<IlvantaReference>(state, "200004",
                                             [](const IlvantaReference::Spin& spin) { return spin.base + spin.free; });
}
BENCHMARK(BM_IlvantaWholeSpinOverReference)->Iterations(1);

void BM_FennickWholeSpinOverReference(benchmark::State& state) {
    WholeSpinOverReference<FennickReference>(state, "200009", [](int64_t spin) { return spin; });
}
BENCHMARK(BM_FennickWholeSpinOverReference)->Iterations(1);

void BM_EllowynWholeSpinOverReference(benchmark::State& state) {
    WholeSpinOverReference<EllowynReference>(state, "200028",
                                             [](const EllowynReference::Spin& spin) { return spin.base + spin.free; });
}
BENCHMARK(BM_EllowynWholeSpinOverReference)->Iterations(1);

// slotsim's run: the library's Simulator beside a reference counting the same figures.
template <class Reference>
void CountInto(ReferenceReport& report, const typename Reference::Spin& spin, int64_t bet) {
    report.Add(spin, bet, spin.freeRounds > 0);
    if constexpr (requires { spin.steps; }) {
        report.cascadeSteps += spin.steps;
        report.longestCascade = std::max(report.longestCascade, spin.longest);
        report.highestStage = std::max(report.highestStage, spin.stage);
    }
}

template <class Reference>
void SimulationOverReference(benchmark::State& state, const char* id) {
    const SlotGame game = LoadTitle(id);
    const Reference reference(game.Math());
    const int64_t bet = game.TotalBet(kStake);
    {
        SpinRandom random(13);
        const SimulationReport library = Simulate(game, kCheckedSpins, random, kStake);
        ReferenceStream stream(13);
        ReferenceReport counted;
        for (int i = 0; i < kCheckedSpins; ++i) CountInto<Reference>(counted, reference.Play(stream), bet);
        if (!counted.Matches(library)) {
            state.SkipWithError("the reference counts otherwise than the simulator");
            return;
        }
    }
    SpinRandom random(14);
    Simulator simulator(game, random, kStake);
    ReferenceStream stream(14);
    ReferenceReport counted;
    Rates rates;
    for (auto _ : state)
        rates = RateOverReference(
            kTurns, kChunk, [&] { return simulator.Spin().TotalWin(); },
            [&] {
                CountInto<Reference>(counted, reference.Play(stream), bet);
                return counted.hits;
            });
    benchmark::DoNotOptimize(simulator.Report().totalWin);
    benchmark::DoNotOptimize(counted.totalWin);
    rates.Report(state);
}

void BM_IlvantaSimulationOverReference(benchmark::State& state) {
    SimulationOverReference<IlvantaReference>(state, "200004");
}
BENCHMARK(BM_IlvantaSimulationOverReference)->Iterations(1);

void BM_EllowynSimulationOverReference(benchmark::State& state) {
    SimulationOverReference<EllowynReference>(state, "200028");
}
BENCHMARK(BM_EllowynSimulationOverReference)->Iterations(1);

}  // namespace
