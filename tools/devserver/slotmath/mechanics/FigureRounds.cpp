// "freeGame.figureRounds": a free game in two rounds, figures that throw darts into scrolls in
// the first, and one locked wild figure per scroll in the second, doubling where it wins.
#include "tools/devserver/slotmath/mechanics/FigureRounds.h"

#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/SlotGame.h"

#include <nlohmann/json.hpp>

#include <bit>

namespace slotmath {

static_assert(std::tuple_size_v<decltype(FigureRound::grid)> == kMaxCells);

namespace mechanics::figurerounds {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    const Json& value = input.value;
    if (math.lockingWild >= 0 || math.shiftingWild >= 0 || math.stageWild >= 0 || math.archerWilds || math.bouts ||
        math.stagedFree || math.cardPick)
        throw MathError(where + ": figure rounds play their free rounds by rules of their own");
    FigureRounds& rounds = math.figureRounds.emplace();
    rounds.figure = input.names.Id(Member(value, "figure", where), where + ".figure");
    if (rounds.figure != 0 || !math.wild[0])
        throw MathError(where + ".figure: the figure is the wild, symbol 0, where the client looks for it");
    const int64_t lastTable = static_cast<int64_t>(math.free.tables.size()) - 1;
    rounds.hitChance = Int(value, "hitChance", where, 0, 1000);
    rounds.firstTable = Int(value, "firstTable", where, 0, lastTable);
    rounds.secondTable = Int(value, "secondTable", where, 0, lastTable);
    // The client counts round 2 up from five.
    rounds.secondRounds = Int(value, "secondRounds", where, 5, 50);
    rounds.mostFigures = Int(value, "mostFigures", where, FigureRounds::kMostScrolls, math.Cells());
}

const MechanicRegistration registration({"figureRounds", MechanicStage::FreeGame, 80, &Parse});

}  // namespace mechanics::figurerounds

void SlotGame::PlayFigureRounds(SpinRandom& random, const Stake& stake, const FreeGameChoice& rules,
                                FreeGame& game) const {
    const FigureRounds& figures = *math_.figureRounds;
    const int32_t cells = math_.Cells();
    const auto wild = static_cast<uint8_t>(figures.figure);
    const int32_t first = rules.rounds;
    int32_t darts = 0;
    uint64_t standing = 0;
    int32_t played = 0;
    for (; played < first; ++played) {
        // The figures of the round before throw as this round starts.
        if (played > 0) darts += std::popcount(standing);
        if (darts >= FigureRounds::kMostDarts) break;
        FreeRound& free = game.AddRound(evaluator_);
        DrawStops(random, free_, figures.firstTable, free.round);
        free.shown = free.round.screen;
        uint64_t board = standing;
        for (int32_t cell = 0; cell < cells; ++cell)
            if (free.shown[static_cast<size_t>(cell)] == wild) board |= uint64_t{1} << cell;
        uint64_t hit = 0;
        for (int32_t cell = 0; cell < cells; ++cell)
            if (((board >> cell) & 1u) && random.Below(1000) < static_cast<uint32_t>(figures.hitChance))
                hit |= uint64_t{1} << cell;
        FigureRound& round = free.figures;
        round.stage = 1;
        for (int32_t cell = 0; cell < cells; ++cell) {
            const bool on = (board >> cell) & 1u;
            const bool dies = (hit >> cell) & 1u;
            round.grid[static_cast<size_t>(cell)] = static_cast<int8_t>(dies ? -1 : on ? 1 : 0);
            // A figure hit pays as the wild on its cell.
            if (dies) free.round.screen[static_cast<size_t>(cell)] = wild;
        }
        standing = board & ~hit;
        round.figures = std::popcount(board);
        round.darts = darts + std::popcount(standing);
        evaluator_.Evaluate(free.round, stake.Unit(), TotalBet(stake), rules.multiplier);
        free.roundNumber = played + 1;
        free.totalRound = first;
        free.before = game.total;
        game.total += free.round.Win();
        free.after = game.total;
    }
    // After its last round round 1 shoots once more, when that can fill a scroll.
    if (played == first) darts += std::popcount(standing);
    const int32_t scrolls = FigureRounds::Scrolls(darts);
    if (scrolls == 0) return;
    // Round 2 plays the rounds round 1 did not, and its own.
    const int32_t second = figures.secondRounds + (first - played);
    const int32_t total = played + second;
    int32_t standingNow = scrolls;
    for (int32_t number = 1; number <= second; ++number) {
        FreeRound& free = game.AddRound(evaluator_);
        DrawStops(random, free_, figures.secondTable, free.round);
        free.shown = free.round.screen;
        const uint64_t board = DrawCells(random, standingNow, 0, cells);
        FigureRound& round = free.figures;
        round.stage = 2;
        round.figures = standingNow;
        round.darts = darts;
        for (int32_t cell = 0; cell < cells; ++cell)
            if ((board >> cell) & 1u) {
                round.grid[static_cast<size_t>(cell)] = 1;
                free.round.screen[static_cast<size_t>(cell)] = wild;
            }
        evaluator_.Evaluate(free.round, stake.Unit(), TotalBet(stake), rules.multiplier);
        // Every figure on a winning line stands as two in the next round.
        uint64_t winning = 0;
        for (const LineWin& win : free.round.lineWins)
            for (int32_t reel = 0; reel < win.count; ++reel) {
                const int32_t row = math_.lines[static_cast<size_t>(win.line)][static_cast<size_t>(reel)];
                winning |= uint64_t{1} << (reel * math_.rows + row);
            }
        standingNow = std::min(figures.mostFigures, standingNow + std::popcount(board & winning));
        free.roundNumber = played + number;
        free.totalRound = total;
        free.before = game.total;
        game.total += free.round.Win();
        free.after = game.total;
    }
}

nlohmann::ordered_json FigureRoundRecord(const SlotMath& math, const FreeRound& free) {
    const FigureRound& round = free.figures;
    nlohmann::ordered_json grid = nlohmann::ordered_json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (int32_t row = 0; row < math.rows; ++row)
            rows.push_back(int32_t{round.grid[static_cast<size_t>(reel * math.rows + row)]});
        grid.push_back(std::move(rows));
    }
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["kestavarPosition"] = std::move(grid);
    record["numberOfDart"] = round.darts;
    record["stage1KestavarCount"] = round.stage == 1 ? round.figures : 0;
    record["stage2KestavarCount"] = round.stage == 2 ? round.figures : 0;
    record["stageRecord"] = round.stage;
    record["extendPlayerWin"] = free.round.Win();
    record["specialFeatureIniNumberOfDart"] = 0;
    return record;
}

}  // namespace slotmath
