// "potRespin": a wild on the wild reel respins the base screen with its pots as mysteries, and the
// free game climbs levels.
#include "tools/devserver/slotmath/mechanics/PotRespin.h"
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

#include <algorithm>

namespace slotmath::mechanics::potrespin {

using namespace reader;

// The pot respin's symbols and tables; the level tables are made from the free game's first table
// and appended to the free tables, drawn by no weight.
void ReadPotRespin(const Json& object, const std::string& where, const SymbolNames& names, SlotMath& math) {
    // The file's lists land in parallel vectors: one index names a pot symbol, its reveal weight
    // and its level table. Index 0 is the top level and the last index the lowest, so levelling up
    // counts down.
    PotRespin& feature = math.parameters.Add<PotRespin>();
    feature.wildReel = object.contains("wildReel") ? Int(object, "wildReel", where, 0, math.reels - 1) : 2;
    feature.wild = names.Id(Member(object, "wild", where), where + ".wild");
    if (!math.wild[static_cast<size_t>(feature.wild)]) throw MathError(where + ".wild: not one of the wilds");
    feature.mystery = names.Id(Member(object, "mystery", where), where + ".mystery");
    const Json& pots = Array(Member(object, "potSymbols", where), where + ".potSymbols", 2);
    const Json& weights = Array(Member(object, "revealWeights", where), where + ".revealWeights", pots.size());
    // The reveal draw walks the weights and uses the index it stops at on potSymbols, so both
    // lists must have the same length.
    if (weights.size() != pots.size()) throw MathError(where + ".revealWeights: one weight per pot symbol");
    for (size_t i = 0; i < pots.size(); ++i) {
        const int32_t symbol = names.Id(pots[i], where + ".potSymbols");
        // PotIndex searches only the symbols pushed so far, which is how a repeated one is caught.
        // Distinct pots give each symbol exactly one level.
        if (math.wild[static_cast<size_t>(symbol)] || math.IsScatter(symbol) || symbol == feature.mystery ||
            feature.PotIndex(symbol) >= 0)
            throw MathError(where + ".potSymbols: a wild, the scatter, the mystery or a symbol twice");
        feature.potSymbols.push_back(symbol);
        feature.revealWeights.push_back(
            static_cast<int32_t>(Integer(weights[i], where + ".revealWeights", 0, 1'000'000)));
        feature.revealTotal += feature.revealWeights.back();
    }
    // A positive total gives the reveal draw a range and guarantees that its walk over the weights
    // ends on an entry.
    if (feature.revealTotal <= 0) throw MathError(where + ".revealWeights: no pot symbol has a weight");
    // Checked before the level tables are appended, so the file can only name a table of its own
    // here.
    feature.respinTable = Int(object, "respinTable", where, 0, static_cast<int64_t>(math.free.tables.size()) - 1);
    // A copy, not a reference: the push_back below may reallocate the tables, and each level has
    // to start from the unchanged strips.
    const auto base = math.free.tables.front();
    feature.levelTables.assign(feature.potSymbols.size(), 0);
    // With pots A, B, C the lowest level (2) keeps the strips as they are, level 1 turns C into B,
    // and level 0 turns both B and C into A.
    for (int32_t level = feature.StartLevel() - 1; level >= 0; --level) {
        auto table = base;
        for (auto& strip : table)
            for (int32_t& symbol : strip)
                if (feature.PotIndex(symbol) > level) symbol = feature.potSymbols[static_cast<size_t>(level)];
        // The size before the push is the index the new table gets. With two tables in the file
        // and three pots, levelTables ends up as {4, 3, 2}.
        feature.levelTables[static_cast<size_t>(level)] = static_cast<int32_t>(math.free.tables.size());
        math.free.tables.push_back(std::move(table));
        // Weights and cumulative grow with the tables to stay parallel to them. A zero weight and
        // a cumulative entry equal to the total leave the existing odds unchanged.
        math.free.weights.push_back(0);
        math.free.cumulative.push_back(math.free.totalWeight);
    }
}

void Parse(const MechanicInput& input, SlotMath& math) {
    // ReadPotRespin takes the first free table as its base, so the free game must have been read
    // by now; hence the AfterFreeGame stage below.
    if (!input.file.contains("freeGame") || math.luckyDraw)
        throw MathError(input.where + ": needs a plain free game beside it");
    ReadPotRespin(input.value, input.where, input.names, math);
}

const MechanicRegistration registration({"potRespin", MechanicStage::AfterFreeGame, 20, &Parse});

// The respin of a base screen whose wild reel shows the wild.
void PlayPotRespin(const SlotGame& game, SpinRandom& random, const Stake& stake, const Round& base,
                   PotRespinGame& pots) {
    const SlotMath& math = game.Math();
    const PotRespin& feature = *math.parameters.Find<PotRespin>();
    pots.triggered = true;
    // A round that already has its buffers is used again; only one without capacity is built.
    if (pots.round.wayWins.capacity() == 0) pots.round = game.Evaluation().NewRound();
    // The stops are drawn before the reveal. Swapping the two draws would change what a given
    // random sequence produces, and the held cells have to be written over the drawn screen.
    game.DrawStops(random, game.FreeStrips(), feature.respinTable, pots.round);
    // The base screen's pot symbols hold as mysteries; the wild reel is covered.
    for (int32_t cell = 0; cell < math.Cells(); ++cell) {
        const auto at = static_cast<size_t>(cell);
        if (feature.PotIndex(base.screen[at]) >= 0) pots.round.screen[at] = static_cast<uint8_t>(feature.mystery);
        // Cells run reel by reel, so with three rows reel 2 is cells 6 to 8. This comes after the
        // pot check so that the wild wins where a pot stood on the wild reel.
        if (cell / math.rows == feature.wildReel) pots.round.screen[at] = static_cast<uint8_t>(feature.wild);
    }
    // Kept before the reveal, because the reply shows the mysteries while the win comes from the
    // revealed screen.
    pots.shown = pots.round.screen;
    // Weighted pick: with weights 1, 3, 6 a draw of 5 drops to 4, then to 1, and stops at index 2.
    // A pot of weight 0 is passed over by any draw.
    int32_t draw = static_cast<int32_t>(random.Below(static_cast<uint32_t>(feature.revealTotal)));
    size_t reveal = 0;
    while (draw >= feature.revealWeights[reveal]) draw -= feature.revealWeights[reveal++];
    const auto revealed = static_cast<uint8_t>(feature.potSymbols[reveal]);
    // Mysteries that the respin table itself brought into the open cells are revealed too, as the
    // same symbol.
    for (int32_t cell = 0; cell < math.Cells(); ++cell)
        if (pots.round.screen[static_cast<size_t>(cell)] == feature.mystery)
            pots.round.screen[static_cast<size_t>(cell)] = revealed;
    // Evaluated only now, since the ways depend on the covered reel and the revealed symbol.
    game.Evaluation().Evaluate(pots.round, stake.Unit(), game.TotalBet(stake), 1);
    pots.pots = {true, false, revealed, feature.respinTable};
    pots.total = pots.round.Win();
}

// A free round at `level`: a wild on the wild reel covers it and, below the top level, levels the
// screen up, which moves `level` up.
PotRound LevelUp(const SlotMath& math, Round& round, int32_t table, int32_t& level) {
    const PotRespin& feature = *math.parameters.Find<PotRespin>();
    PotRound pots;
    pots.table = table;
    // Read from the landed screen; the fill below covers the reel whether or not a level is left
    // to climb.
    pots.showWild = feature.ShowsWild(round.screen, math.rows);
    if (pots.showWild) {
        uint8_t* cells = &round.screen[static_cast<size_t>(feature.wildReel * math.rows)];
        std::fill(cells, cells + math.rows, static_cast<uint8_t>(feature.wild));
        if (level > 0) {
            // The level's table already shows every lower pot as this symbol, so replacing this
            // one symbol lifts all the lower pots on the screen.
            const auto before = static_cast<uint8_t>(feature.potSymbols[static_cast<size_t>(level)]);
            --level;
            const auto after = static_cast<uint8_t>(feature.potSymbols[static_cast<size_t>(level)]);
            for (int32_t cell = 0; cell < math.Cells(); ++cell)
                if (round.screen[static_cast<size_t>(cell)] == before) round.screen[static_cast<size_t>(cell)] = after;
            pots.changeSymbol = true;
        }
    }
    // Set in every round, levelled up or not: the symbol of the level the next round will spin.
    // `table` still names the one this round spun.
    pots.changed = feature.potSymbols[static_cast<size_t>(level)];
    return pots;
}

void PlayBase(SpinPlay& play) {
    const SpinOutcome& outcome = play.outcome;
    // A spin that starts the free game gets no respin, even when its wild reel shows a wild.
    if (!outcome.triggered && play.math.parameters.Find<PotRespin>()->ShowsWild(outcome.base.screen, play.math.rows))
        PlayPotRespin(play.game, play.random, play.stake, outcome.base, play.outcome.pots);
}

// Lives as long as one free game: set at its start, read before the stops of each round and
// lowered after them.
struct Level {
    int32_t level = 0;  // the index of the level's pot symbol
};

// A free game starts at the lowest level.
void Start(FreePlay& play, MechanicState& state) {
    state.Start<Level>().level = play.math.parameters.Find<PotRespin>()->StartLevel();
}

// A round spins the table of its level.
void LevelTable(FreePlay& play, MechanicState& state) {
    // A level-up in one round takes effect here in the next, whose strips then carry the higher
    // symbol.
    play.table = play.math.parameters.Find<PotRespin>()->levelTables[static_cast<size_t>(state.Of<Level>().level)];
}

// The level is passed by reference, so LevelUp moves the state itself, while the returned PotRound
// stays with the round for FreeRecord.
void LevelUpRound(FreePlay& play, MechanicState& state) {
    play.round->records.Start<PotRound>() = LevelUp(play.math, play.round->round, play.table, state.Of<Level>().level);
}

// The records: from here on Json is the reply's, not the math file's.
using wire::DisplayInfo;
using wire::Grid;
using wire::Json;
using wire::kNoSpecialHit;
using wire::SpecialFeatureResult;
using wire::WayGameResult;

constexpr const char* kPotRespinTrigger = "baseGameReSpin";

// The pot feature's record of a base spin, its respin or a free round.
Json PotRecord(const PotRound& pots, int64_t win) {
    Json record = Json::object();
    record["isShowWild"] = pots.showWild;
    record["isChangeSymbol"] = pots.changeSymbol;
    record["changedSymbolID"] = pots.changed;
    record["tableIdxInFreeGame"] = pots.table;
    record["extendPlayerWin"] = win;
    record["specialFeatureIndex"] = 0;
    return record;
}

// The wild cells of the pot feature's wild reel.
uint64_t PotWildCells(const SlotMath& math, const std::array<uint8_t, kMaxCells>& screen) {
    uint64_t cells = 0;
    const PotRespin& feature = *math.parameters.Find<PotRespin>();
    for (int32_t row = 0; row < math.rows; ++row) {
        const int32_t cell = feature.wildReel * math.rows + row;
        // The 64-bit one matters, as a shift of a plain int would not reach cells past 31. With
        // three rows, a wild in the middle of reel 2 sets bit 7.
        if (screen[static_cast<size_t>(cell)] == feature.wild) cells |= uint64_t{1} << cell;
    }
    return cells;
}

// The pot respin: one round on the respin table, its mysteries shown covered.
Json PotRespinGameResult(const SlotGame& game, const PotRespinGame& pots, int64_t baseWin) {
    const SlotMath& math = game.Math();
    const Round& round = pots.round;
    Json one = Json::object();
    one["playerWin"] = pots.total;
    one["usedTableIndex"] = round.table;
    one["screenSymbol"] = Grid(math, [&](int32_t cell) { return int32_t{pots.shown[static_cast<size_t>(cell)]}; });
    one["lineGameResult"] = nullptr;
    one["waysGameResult"] = WayGameResult(math, round);
    one["specialFeatureResult"] = SpecialFeatureResult(math, Round(), kNoSpecialHit, Json::array());
    // The running win is given with and without the base win: a base win of 50 and a respin win of
    // 120 read 0 to 120 and 50 to 170.
    Json logic = Json::object();
    logic["maxTriggerCountFlag"] = false;
    logic["beforeAccumulateWinWithoutBaseGameWin"] = 0;
    logic["afterAccumulateWinWithoutBaseGameWin"] = pots.total;
    logic["beforeAccumulateWinWithBaseGameWin"] = baseWin;
    logic["afterAccumulateWinWithBaseGameWin"] = pots.total + baseWin;
    one["displayLogicInfo"] = std::move(logic);
    one["roundInfo"] = {{"roundNumber", 1}, {"totalRound", 1}, {"addRound", 0}};
    one["displayInfo"] = DisplayInfo(math, math.free, round);
    one["extendInfoForFreeGameResult"] = PotRecord(pots.pots, pots.total);
    Json result = Json::object();
    result["freeGameTotalWin"] = pots.total;
    result["totalRound"] = 1;
    result["freeGameOneRoundResult"] = Json::array({std::move(one)});
    return result;
}

// The wild that starts the respin is the trigger's cell.
void MarkBase(const SlotGame& game, const SpinOutcome& outcome, ReplyJson& result) {
    if (!outcome.pots.triggered) return;
    // A hit that is already marked keeps its mark; the cells are written either way.
    if (!wire::HitMarked(result)) wire::MarkHit(result, kPotRespinTrigger);
    // Taken from the base screen, where only the landed wilds show; the respin's screen has the
    // whole reel covered.
    result["specialFeatureResult"][0]["specialScreenHitData"] =
        wire::CellsHit(game.Math(), PotWildCells(game.Math(), outcome.base.screen));
}

Json BaseRecord(const SlotGame& game, const SpinOutcome& outcome) {
    const PotRespin& feature = *game.Math().parameters.Find<PotRespin>();
    PotRound pots;
    pots.showWild = feature.ShowsWild(outcome.base.screen, game.Math().rows);
    // With a respin this is the symbol its mysteries revealed, otherwise the lowest pot. The win
    // goes out as 0 because the scene's record carries the respin's.
    pots.changed = outcome.pots.triggered ? outcome.pots.pots.changed
                                          : feature.potSymbols[static_cast<size_t>(feature.StartLevel())];
    return PotRecord(pots, 0);
}

Json FreeRecord(const SlotGame&, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    return PotRecord(round.records.Of<PotRound>(), round.round.Win());
}

Json Scene(const SlotGame& game, const SpinOutcome& outcome) {
    if (!outcome.pots.triggered) return nullptr;
    return PotRespinGameResult(game, outcome.pots, outcome.base.Win());
}

// Start must run before the other two free steps, which read the Level it creates, and LevelTable
// must choose the table before the stops are drawn from it.
const MechanicPlayRegistration play({
    .name = "potRespin",
    .active = [](const SlotMath& math) { return math.parameters.Find<PotRespin>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 20, &Start},
                  {FreePoint::BeforeStops, 20, &LevelTable},
                  {FreePoint::AfterStops, 20, &LevelUpRound}},
    .spinSteps = {{SpinPoint::SpinEnd, 30, &PlayBase}},
    .baseRecord = {10, &BaseRecord},
    .freeRecord = {100, &FreeRecord},
    .markBase = &MarkBase,
    .scene = &Scene,
});

}  // namespace slotmath::mechanics::potrespin
