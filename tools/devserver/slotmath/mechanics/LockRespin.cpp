// "lockRespin": lock symbols hold and the other cells respin on the free strips; count wins pay.
#include "tools/devserver/slotmath/mechanics/LockRespin.h"
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

#include <algorithm>

namespace slotmath::mechanics::lockrespin {

using namespace reader;

// Pays by cells counted, 0 to every cell of the screen.
std::vector<std::vector<int32_t>> ReadCountPays(const Json& value, const std::string& where, size_t groups,
                                                int32_t cells) {
    const Json& pays = Array(value, where, groups);
    // BestCount takes its number of groups from this table and hands each index to the group test,
    // so a list too many would ask for a group that does not exist.
    if (pays.size() != groups) throw MathError(where + ": one pay list per group");
    std::vector<std::vector<int32_t>> table;
    for (size_t g = 0; g < pays.size(); ++g) {
        const std::string payWhere = where + "[" + std::to_string(g) + "]";
        // Entry n is the multiple for n counted cells, so a screen of 15 cells needs 16 entries.
        // BestCount indexes the row with its count directly, and that count can be anything from 0
        // to `cells`.
        const Json& counts = Array(pays[g], payWhere, static_cast<size_t>(cells) + 1);
        if (counts.size() != static_cast<size_t>(cells) + 1)
            throw MathError(payWhere + ": one multiple per count, 0 to " + std::to_string(cells));
        auto& row = table.emplace_back();
        for (const Json& multiple : counts)
            row.push_back(static_cast<int32_t>(Integer(multiple, payWhere, 0, 1'000'000)));
    }
    return table;
}

// Fills the title's LockRespin parameters from the mechanic's own object and throws MathError on
// the first value that does not fit. The wilds, the scatter and the screen size must already be in
// `math`, since the symbols and counts are checked against them.
void ReadLockRespin(const Json& object, const std::string& where, const SymbolNames& names, SlotMath& math) {
    LockRespin& feature = math.parameters.Add<LockRespin>();
    const Json& locks = Array(Member(object, "lockSymbols", where), where + ".lockSymbols", 2);
    if (locks.size() != 2) throw MathError(where + ".lockSymbols: two symbols lock");
    for (size_t i = 0; i < 2; ++i) {
        feature.lockSymbols[i] = names.Id(locks[i], where + ".lockSymbols");
        if (math.wild[static_cast<size_t>(feature.lockSymbols[i])] || math.IsScatter(feature.lockSymbols[i]))
            throw MathError(where + ".lockSymbols: a wild or the scatter does not lock");
    }
    // With equal ids the first two final groups would count the same cells, and wheel values 0 and
    // 1 would have the same effect.
    if (feature.lockSymbols[0] == feature.lockSymbols[1])
        throw MathError(where + ".lockSymbols: two different symbols");
    // At least 1, so a base screen without a lock symbol never triggers; at most the whole screen,
    // so the count can be reached.
    feature.triggerCount = Int(object, "triggerCount", where, 1, math.Cells());
    feature.respins = object.contains("respins") ? Int(object, "respins", where, 1, 100) : 3;
    // A symbol may stand in more than one group: each group is counted on its own, and only the
    // best paying one pays.
    for (const Json& group : Array(Member(object, "countGroups", where), where + ".countGroups")) {
        auto& ids = feature.countGroups.emplace_back();
        for (const Json& name : Array(group, where + ".countGroups"))
            ids.push_back(names.Id(name, where + ".countGroups"));
    }
    // Read after the groups, because their number sets how many pay lists are required.
    feature.countPays = ReadCountPays(Member(object, "countPays", where), where + ".countPays",
                                      feature.countGroups.size(), math.Cells());
    feature.finalPays =
        ReadCountPays(Member(object, "finalPays", where), where + ".finalPays", LockRespin::kFinalGroups, math.Cells());
    // A segment is held to 0, 1 or 2. PlayRespin uses 0 and 1 directly as indexes into
    // `lockSymbols`, and 2 leaves the locks as they are.
    for (const Json& layout : Array(Member(object, "wheels", where), where + ".wheels")) {
        const std::string wheelWhere = where + ".wheels[" + std::to_string(feature.wheels.size()) + "]";
        if (!layout.is_array() || layout.size() != static_cast<size_t>(LockRespin::kWheelSegments))
            throw MathError(wheelWhere + ": six segments");
        auto& segments = feature.wheels.emplace_back();
        for (size_t k = 0; k < segments.size(); ++k)
            segments[k] = static_cast<int32_t>(
                Integer(layout[k], wheelWhere, LockRespin::kWheelFirst, LockRespin::kWheelNoChange));
    }
}

// Reads the feature first and then the strips its respins stop on. Those go into `math.free`, the
// place of the free scene's strips, which is why a file with a "freeGame" is refused.
void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& top = math.machineType;
    if (input.file.contains("freeGame"))
        throw MathError(input.where + ": the respins play the free scene, so no free game beside them");
    ReadLockRespin(input.value, input.where, input.names, math);
    math.free = ReadStrips(Member(input.file, "free", top), top + ".free", input.names, math.reels, math.rows);
}

const MechanicRegistration registration({"lockRespin", MechanicStage::AfterFreeGame, 10, &Parse});

// The best paying group of a screen, the first of equals; none when nothing pays.
template <class InGroup>
CountWin BestCount(const std::vector<std::vector<int32_t>>& pays, const InGroup& inGroup, const auto& screen,
                   int32_t cells, int64_t totalBet) {
    CountWin best;
    for (size_t group = 0; group < pays.size(); ++group) {
        int32_t count = 0;
        for (int32_t cell = 0; cell < cells; ++cell)
            count += inGroup(static_cast<int32_t>(group), int32_t{screen[static_cast<size_t>(cell)]});
        // Widened before multiplying: with a multiple of 1,000,000, a total bet of 2,148 already
        // passes the int32 range. Example: a count of 4 whose entry is 5 pays 500 at a total bet
        // of 100; a later group that also comes to 500 does not replace it.
        const int64_t win = int64_t{pays[group][static_cast<size_t>(count)]} * totalBet;
        if (win > best.win) best = {static_cast<int32_t>(group), count, win};
    }
    return best;
}

// The respins of a base screen: its count win and, when enough lock symbols show, every respin
// until the counter runs out or every cell is locked.
void PlayRespin(const SlotGame& game, SpinRandom& random, const Stake& stake, const Round& base, RespinGame& respin) {
    const SlotMath& math = game.Math();
    const LockRespin& feature = *math.parameters.Find<LockRespin>();
    const int32_t cells = math.Cells();
    const int64_t totalBet = game.TotalBet(stake);
    const auto inBaseGroup = [&](int32_t group, int32_t symbol) {
        const auto& ids = feature.countGroups[static_cast<size_t>(group)];
        return std::find(ids.begin(), ids.end(), symbol) != ids.end();
    };
    // The base count win is paid on every base screen, whether or not the respins trigger.
    respin.baseCount = BestCount(feature.countPays, inBaseGroup, base.screen, cells, totalBet);
    respin.total = respin.baseCount.win;
    // A locked cell keeps the id of its symbol and an unlocked one 0; the loops below and MarkBase
    // test for 0 to tell them apart.
    for (int32_t cell = 0; cell < cells; ++cell) {
        const int32_t symbol = base.screen[static_cast<size_t>(cell)];
        respin.initLocks[static_cast<size_t>(cell)] = feature.Locks(symbol) ? symbol : 0;
        respin.initLocked += feature.Locks(symbol);
    }
    respin.triggered = respin.initLocked >= feature.triggerCount;
    // Without the trigger `total` is the base count win alone and `rounds` stays empty; Scene then
    // gives no scene.
    if (!respin.triggered) return;

    // The respins work on copies, since BaseRecord and MarkBase still need the locks as the base
    // screen set them.
    std::array<int32_t, kMaxCells> locks = respin.initLocks;
    int32_t locked = respin.initLocked;
    int32_t respins = feature.respins;
    // A screen already locked whole still plays one round: the client reads its final record.
    do {
        RespinRound& round = respin.rounds.emplace_back();
        round.round = game.Evaluation().NewRound();
        // The table is drawn before the stops, as it is an argument of the call that draws them.
        // No locks are passed: the round's screen is what the strips show, and the locks are kept
        // apart in `locks`.
        game.DrawStops(random, game.FreeStrips(), game.DrawTable(random, math.free), round.round);
        bool newLock = false;
        for (int32_t cell = 0; cell < cells; ++cell) {
            const auto at = static_cast<size_t>(cell);
            // A locked cell keeps the symbol it locked with, even if the other lock symbol lands
            // there later, and it does not count as a new lock.
            if (locks[at] != 0 || !feature.Locks(round.round.screen[at])) continue;
            locks[at] = round.round.screen[at];
            ++locked;
            newLock = true;
        }
        // With 3 respins, a round without a new lock takes the counter from 3 to 2, and a new lock
        // in the next one puts it back to 3. A full screen sets it to 0 at once. The loop must
        // end, because each reset uses up an unlocked cell.
        respins = locked == cells ? 0 : newLock ? feature.respins : respins - 1;
        round.respinsLeft = respins;
        round.locks = locks;
        round.locked = locked;
    } while (respins > 0);

    RespinRound& last = respin.rounds.back();
    // The round's record keeps the locks as they stood; the client recolours them from the wheel.
    // The wheel turns unless every cell already holds the first lock symbol.
    const bool allFirst =
        std::all_of(locks.begin(), locks.begin() + cells, [&](int32_t lock) { return lock == feature.lockSymbols[0]; });
    if (!allFirst) {
        // The layout is drawn first and the segment second; swapping the two draws would change
        // the outcome of a given random sequence.
        last.wheel = static_cast<int32_t>(random.Below(static_cast<uint32_t>(feature.wheels.size())));
        last.wheelStop = static_cast<int32_t>(random.Below(LockRespin::kWheelSegments));
        // Example: with four locks of the first symbol and two of the second, value 0 makes all
        // six the first, value 1 makes all six the second, and value 2 keeps four and two.
        // Unlocked cells are not touched.
        const int32_t value = feature.wheels[static_cast<size_t>(last.wheel)][static_cast<size_t>(last.wheelStop)];
        if (value != LockRespin::kWheelNoChange)
            for (int32_t cell = 0; cell < cells; ++cell)
                if (locks[static_cast<size_t>(cell)] != 0)
                    locks[static_cast<size_t>(cell)] = feature.lockSymbols[static_cast<size_t>(value)];
    }
    // Uses the locks as the wheel left them, so this has to follow the turn; an unlocked cell
    // shows what the last respin stopped on.
    for (int32_t cell = 0; cell < cells; ++cell) {
        const auto at = static_cast<size_t>(cell);
        respin.finalScreen[at] = locks[at] != 0 ? locks[at] : last.round.screen[at];
    }
    // The third group counts both lock symbols and the wilds, so its count is never below that of
    // the first two. Which group wins still depends on its pays, and only one is paid.
    last.count = BestCount(
        feature.finalPays,
        [&](int32_t group, int32_t symbol) { return feature.InFinalGroup(group, symbol, math.wild); },
        respin.finalScreen, cells, totalBet);
    // Only the last round pays, so its running total goes from 0 to the final count win.
    last.before = 0;
    last.after = last.count.win;
    // `total` now holds the base count win and the final one; SceneRecord takes the base part off
    // again.
    respin.total += last.count.win;
}

// Starts from an empty RespinGame, because PlayRespin adds to `initLocked` and appends to
// `rounds`.
void PlayBase(SpinPlay& play) {
    play.outcome.respin = RespinGame();
    PlayRespin(play.game, play.random, play.stake, play.outcome.base, play.outcome.respin);
}

// The records: from here on Json is the reply's, not the math file's.
using wire::CellsHit;
using wire::DisplayInfo;
using wire::Grid;
using wire::Json;
using wire::kNoSpecialHit;
using wire::LineGameResult;
using wire::SpecialFeatureResult;

constexpr const char* kLockRespinTrigger = "baseGameReSpin";

// A locked-symbol record as the base spin and every respin round carry it.
Json RespinRecord(const SlotMath& math, const std::array<int32_t, kMaxCells>& locks, int32_t locked,
                  int32_t roundNumber, int32_t respinsLeft, const CountWin& count, int32_t wheel, int32_t wheelStop) {
    Json record = Json::object();
    record["extendPlayerWin"] = count.win;
    record["specialFeatureIndex"] = 0;
    record["lockScreen"] = Grid(math, [&](int32_t cell) { return locks[static_cast<size_t>(cell)]; });
    record["respinRound"] = Json::array({roundNumber, respinsLeft});
    record["numberOfM1M2"] = locked;
    record["winSymbolIdx"] = count.group;
    record["winSymbolCount"] = count.count;
    record["bigWheelInfo"] = wheel;
    record["bigWheelResultPos"] = wheelStop;
    return record;
}

// Writes the respins in the form of free game rounds. `baseWin` is the whole win of the base
// screen and only shifts the running totals that include it.
Json SceneRecord(const SlotGame& game, const RespinGame& respin, int64_t baseWin) {
    const SlotMath& math = game.Math();
    Json rounds = Json::array();
    const auto total = static_cast<int32_t>(respin.rounds.size());
    for (int32_t number = 1; number <= total; ++number) {
        const RespinRound& respinRound = respin.rounds[static_cast<size_t>(number - 1)];
        const Round& round = respinRound.round;
        Json one = Json::object();
        one["playerWin"] = respinRound.count.win;
        one["usedTableIndex"] = round.table;
        one["screenSymbol"] =
            Grid(math, [&](int32_t cell) { return int32_t{round.screen[static_cast<size_t>(cell)]}; });
        // A respin pays nothing but its count win, so the line and special results are made from
        // an empty Round and not from the one on screen.
        one["lineGameResult"] = LineGameResult(Round());
        one["waysGameResult"] = nullptr;
        one["specialFeatureResult"] = SpecialFeatureResult(math, Round(), kNoSpecialHit, Json::array());
        Json logic = Json::object();
        logic["maxTriggerCountFlag"] = false;
        logic["beforeAccumulateWinWithoutBaseGameWin"] = respinRound.before;
        logic["afterAccumulateWinWithoutBaseGameWin"] = respinRound.after;
        // Example for the last round: a base win of 50 and a final count win of 200 give 0 to 200
        // without the base game and 50 to 250 with it.
        logic["beforeAccumulateWinWithBaseGameWin"] = respinRound.before + baseWin;
        logic["afterAccumulateWinWithBaseGameWin"] = respinRound.after + baseWin;
        one["displayLogicInfo"] = std::move(logic);
        // The feature is already played to its end, so each round carries the final number of
        // rounds and `addRound` stays 0 even where a lock set the respins back.
        one["roundInfo"] = {{"roundNumber", number}, {"totalRound", total}, {"addRound", 0}};
        one["displayInfo"] = DisplayInfo(math, math.free, round);
        one["extendInfoForFreeGameResult"] =
            RespinRecord(math, respinRound.locks, respinRound.locked, number, respinRound.respinsLeft,
                         respinRound.count, respinRound.wheel, respinRound.wheelStop);
        rounds.push_back(std::move(one));
    }
    Json result = Json::object();
    // The base count win is left out here because MarkBase has put it into the base game's total.
    result["freeGameTotalWin"] = respin.total - respin.baseCount.win;
    result["totalRound"] = total;
    result["freeGameOneRoundResult"] = std::move(rounds);
    return result;
}

// The base screen's count win is its own; the lock symbols that start the respins are the trigger's cells.
void MarkBase(const SlotGame& game, const SpinOutcome& outcome, ReplyJson& result) {
    const SlotMath& math = game.Math();
    const RespinGame& respin = outcome.respin;
    // Set before the trigger is tested, since the count win belongs to the base total on spins
    // without respins too.
    result["baseGameTotalWin"] = outcome.base.Win() + respin.baseCount.win;
    if (!respin.triggered) return;
    // A hit that is already marked keeps its mark, but its cells are still replaced below by the
    // locked ones.
    if (!wire::HitMarked(result)) wire::MarkHit(result, kLockRespinTrigger);
    // One bit per cell: locks on cells 0 and 3 give 1 + 8 = 9.
    uint64_t cells = 0;
    for (int32_t cell = 0; cell < math.Cells(); ++cell)
        if (respin.initLocks[static_cast<size_t>(cell)] != 0) cells |= uint64_t{1} << cell;
    result["specialFeatureResult"][0]["specialScreenHitData"] = CellsHit(math, cells);
}

// Written for spins without the trigger too, with 0 respins left. The round number is 0 and the
// wheel -1, as no respin has been played and no wheel turned at this point.
Json BaseRecord(const SlotGame& game, const SpinOutcome& outcome) {
    const RespinGame& respin = outcome.respin;
    return RespinRecord(game.Math(), respin.initLocks, respin.initLocked, 0,
                        respin.triggered ? game.Math().parameters.Find<LockRespin>()->respins : 0, respin.baseCount, -1,
                        0);
}

Json Scene(const SlotGame& game, const SpinOutcome& outcome) {
    if (!outcome.respin.triggered) return nullptr;
    // The same sum that MarkBase writes as the base game's total; the two must stay equal for the
    // running totals to join up.
    return SceneRecord(game, outcome.respin, outcome.base.Win() + outcome.respin.baseCount.win);
}

// As the pay table on the wire, entry i of a group's count pays is for i + 1 of its symbols.
Json BaseSetting(const SlotMath& math) {
    // Drops the entry for a count of 0: {0, 0, 0, 5} goes out as {0, 0, 5}, whose third entry pays
    // three symbols. The test for an empty list keeps the start from passing its end.
    Json counts = Json::array();
    for (const std::vector<int32_t>& pays : math.parameters.Find<LockRespin>()->countPays)
        counts.push_back(std::vector<int32_t>(pays.begin() + (pays.empty() ? 0 : 1), pays.end()));
    return {{"countPayTableMultiple", std::move(counts)},
            {"countSymboId", math.parameters.Find<LockRespin>()->countGroups}};
}

// The wheel and stop numbers in the respin records are indexes into these layouts, so their order
// must stay as it was read.
Json FreeSetting(const SlotMath& math) { return {{"bigWheelPos", math.parameters.Find<LockRespin>()->wheels}}; }

// The hooks use the result of Find<LockRespin>() without testing it, so they depend on `active`
// being true for the title.
const MechanicPlayRegistration play({
    .name = "lockRespin",
    .active = [](const SlotMath& math) { return math.parameters.Find<LockRespin>() != nullptr; },
    .spinSteps = {{SpinPoint::SpinEnd, 20, &PlayBase}},
    .baseRecord = {0, &BaseRecord},
    .markBase = &MarkBase,
    .scene = &Scene,
    .baseSetting = {0, &BaseSetting},
    .freeSetting = {0, &FreeSetting},
});

}  // namespace slotmath::mechanics::lockrespin
