// "freeGame.figureRounds": a free game in two rounds, figures that throw darts into scrolls in
// the first, and one locked wild figure per scroll in the second, doubling where it wins.
//
// Round 1: every wild that lands becomes a figure standing on its cell; at the start of each later
// round every standing figure throws a dart, ten darts fill a scroll, five at most; a standing
// figure may be hit, and then pays as the wild on its cell in that round and is gone. Round 1 ends
// after its rounds, or as soon as the darts reach five scrolls; with a scroll filled, round 2
// follows: its first round has one figure per scroll on cells drawn at random, each paying as the
// wild, and every figure on a winning line stands as two in the next.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

#include <algorithm>
#include <bit>

namespace slotmath::mechanics::figurerounds {

using namespace reader;

constexpr int32_t kDartsPerScroll = 10;
constexpr int32_t kMostScrolls = 5;
constexpr int32_t kMostDarts = kDartsPerScroll * kMostScrolls;

struct FigureRounds {
    int32_t figure = 0;        // the wild a figure stands for; the client knows it as id 0
    int32_t hitChance = 0;     // in a thousand, per standing figure and round-1 round
    int32_t firstTable = 0;    // the free table round 1 spins
    int32_t secondTable = 0;   // the free table round 2 spins
    int32_t secondRounds = 5;  // round 2's rounds, and those round 1 did not play when it ended early
    int32_t mostFigures = 15;  // the most figures round 2 stands at once
};

int32_t Scrolls(int32_t darts) { return darts >= kMostDarts ? kMostScrolls : darts / kDartsPerScroll; }

// Through the free game: the darts thrown so far, round 1's standing figures (bit per cell,
// cell = reel * rows + row) and round 2's count of figures.
struct Figures {
    uint64_t standing = 0;
    int32_t darts = 0;
    int32_t secondFigures = 0;
};

// What a round keeps for its record: the figures on its board and those hit in it (bit per cell),
// its round (1 or 2), its figures and darts. Round 1's darts are those counted once the figures
// standing after the round have thrown at the next; round 2's those round 1 ended with.
struct Kept {
    uint64_t board = 0;
    uint64_t hit = 0;
    int32_t stage = 0;
    int32_t figures = 0;
    int32_t darts = 0;
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    const Json& value = input.value;
    if (Holds(math, "lockingWild") || Holds(math, "shiftingWild") || Holds(math, "stageWild") ||
        Holds(math, "archerWilds") || Holds(math, "bouts") || Holds(math, "stages") || Holds(math, "cardPick"))
        throw MathError(where + ": figure rounds play their free rounds by rules of their own");
    FigureRounds& rounds = math.parameters.Add<FigureRounds>();
    rounds.figure = input.names.Id(Member(value, "figure", where), where + ".figure");
    if (rounds.figure != 0 || !math.wild[0])
        throw MathError(where + ".figure: the figure is the wild, symbol 0, where the client looks for it");
    const int64_t lastTable = static_cast<int64_t>(math.free.tables.size()) - 1;
    rounds.hitChance = Int(value, "hitChance", where, 0, 1000);
    rounds.firstTable = Int(value, "firstTable", where, 0, lastTable);
    rounds.secondTable = Int(value, "secondTable", where, 0, lastTable);
    // The client counts round 2 up from five.
    rounds.secondRounds = Int(value, "secondRounds", where, 5, 50);
    rounds.mostFigures = Int(value, "mostFigures", where, kMostScrolls, math.Cells());
}

const MechanicRegistration registration({"figureRounds", MechanicStage::FreeGame, 80, &Parse});

const FigureRounds& RulesOf(const SlotMath& math) { return *math.parameters.Find<FigureRounds>(); }

void Start(FreePlay&, MechanicState& state) { state.Start<Figures>(); }

// Round 1 plays the choice's rounds; round 2, after a filled scroll, those round 1 did not and its
// own, numbered on from round 1's.
void BeginStage(FreePlay& play, MechanicState& state) {
    Figures& figures = state.Of<Figures>();
    if (play.stage == 0) {
        play.rounds = play.rules.rounds;
        return;
    }
    const int32_t scrolls = Scrolls(figures.darts);
    if (play.stage > 1 || scrolls == 0) {
        play.rounds = 0;
        return;
    }
    play.rounds = RulesOf(play.math).secondRounds + (play.rules.rounds - play.roundsBefore);
    play.numberOn = true;
    figures.secondFigures = scrolls;
}

void RoundTable(FreePlay& play, MechanicState&) {
    const FigureRounds& rules = RulesOf(play.math);
    play.table = play.stage == 0 ? rules.firstTable : rules.secondTable;
}

// Round 1's wilds stand as figures and some standing figures are hit; round 2 lays its figures on
// cells drawn at random. Every hit and every round-2 figure pays as the wild on its cell.
void LayFigures(FreePlay& play, MechanicState& state) {
    const FigureRounds& rules = RulesOf(play.math);
    Figures& figures = state.Of<Figures>();
    FreeRound& free = *play.round;
    const int32_t cells = play.math.Cells();
    const auto wild = static_cast<uint8_t>(rules.figure);
    Kept& kept = free.records.Start<Kept>();
    kept.stage = play.stage + 1;
    if (play.stage == 0) {
        uint64_t board = figures.standing;
        for (int32_t cell = 0; cell < cells; ++cell)
            if (free.shown[static_cast<size_t>(cell)] == wild) board |= uint64_t{1} << cell;
        uint64_t hit = 0;
        for (int32_t cell = 0; cell < cells; ++cell)
            if (((board >> cell) & 1u) && play.random.Below(1000) < static_cast<uint32_t>(rules.hitChance))
                hit |= uint64_t{1} << cell;
        figures.standing = board & ~hit;
        kept.board = board;
        kept.hit = hit;
        kept.figures = std::popcount(board);
        kept.darts = figures.darts + std::popcount(figures.standing);
    } else {
        kept.board = DrawCells(play.random, figures.secondFigures, 0, cells);
        kept.figures = figures.secondFigures;
        kept.darts = figures.darts;
    }
    const uint64_t paid = play.stage == 0 ? kept.hit : kept.board;
    for (int32_t cell = 0; cell < cells; ++cell)
        if ((paid >> cell) & 1u) free.round.screen[static_cast<size_t>(cell)] = wild;
}

// In round 2 every figure on a winning line stands as two in the next round.
void DoubleWinners(FreePlay& play, MechanicState& state) {
    if (play.stage == 0) return;
    const SlotMath& math = play.math;
    Figures& figures = state.Of<Figures>();
    const FreeRound& free = *play.round;
    uint64_t winning = 0;
    for (const LineWin& win : free.round.lineWins)
        for (int32_t reel = 0; reel < win.count; ++reel) {
            const int32_t row = math.lines[static_cast<size_t>(win.line)][static_cast<size_t>(reel)];
            winning |= uint64_t{1} << (reel * math.rows + row);
        }
    const uint64_t board = free.records.Of<Kept>().board;
    figures.secondFigures = std::min(RulesOf(math).mostFigures, figures.secondFigures + std::popcount(board & winning));
}

// The scatters of a free round add no rounds: the figures alone lead from round 1 to round 2.
void KeepScatters(FreePlay&, MechanicState&) {}

// Round 1's standing figures throw after each of its rounds, at the next one or, after its last, in
// the extra shooting spin; five scrolls end round 1 at once.
void Throw(FreePlay& play, MechanicState& state) {
    if (play.stage != 0) return;
    Figures& figures = state.Of<Figures>();
    figures.darts += std::popcount(figures.standing);
    if (figures.darts >= kMostDarts) play.rounds = play.number;
}

// The round's extend info as the client reads it: the grid by reel then row, 1 a figure, -1 one hit.
ReplyJson FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const SlotMath& math = game.Math();
    const FreeRound& round = free.rounds[index];
    const Kept& kept = round.records.Of<Kept>();
    wire::Json grid = wire::Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        wire::Json rows = wire::Json::array();
        for (int32_t row = 0; row < math.rows; ++row) {
            const int32_t cell = reel * math.rows + row;
            rows.push_back(((kept.hit >> cell) & 1u) ? -1 : ((kept.board >> cell) & 1u) ? 1 : 0);
        }
        grid.push_back(std::move(rows));
    }
    wire::Json record = wire::Json::object();
    record["kestavarPosition"] = std::move(grid);
    record["numberOfDart"] = kept.darts;
    record["stage1KestavarCount"] = kept.stage == 1 ? kept.figures : 0;
    record["stage2KestavarCount"] = kept.stage == 2 ? kept.figures : 0;
    record["stageRecord"] = kept.stage;
    record["extendPlayerWin"] = round.round.Win();
    record["specialFeatureIniNumberOfDart"] = 0;
    return record;
}

const MechanicPlayRegistration play({
    .name = "figureRounds",
    .active = [](const SlotMath& math) { return math.parameters.Find<FigureRounds>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 110, &Start},
                  {FreePoint::Stage, 40, &BeginStage},
                  {FreePoint::BeforeStops, 30, &RoundTable},
                  {FreePoint::AfterStops, 90, &LayFigures},
                  {FreePoint::AfterPay, 110, &DoubleWinners},
                  {FreePoint::Retrigger, 90, &KeepScatters},
                  {FreePoint::RoundEnd, 20, &Throw}},
    .freeRecord = {140, &FreeRecord},
    .readsWins = true,
});

}  // namespace slotmath::mechanics::figurerounds
