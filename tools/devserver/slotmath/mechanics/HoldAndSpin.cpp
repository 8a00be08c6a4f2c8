// "holdAndSpin": value symbols lock and the fifteen cells respin one by one, with doubling and
// sharing cells.
#include "tools/devserver/slotmath/mechanics/HoldAndSpin.h"
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpinRecord.h"

#include <array>

namespace slotmath {

// Plays a respin feature on a fifteen-cell grid and turns it into the reply's records. A parser
// fills one HoldAndSpin from the math file; at the end of a base spin or free round PlayLink draws
// the whole feature into a LinkGame, and the record and mark functions later read that LinkGame
// without drawing again. A cell is a code plus a multiple: a negative code is an empty cell, a
// jackpot code pays its jackpot, and a symbol pays its multiple, both times the total bet. The
// play's total and the records share this pricing, so they agree as long as both get the same
// total bet.
int64_t LinkGame::CellAmount(const HoldAndSpin& feature, int32_t code, int32_t multiple, int64_t totalBet) {
    if (HoldAndSpin::IsJackpot(code))
        return feature.jackpots[static_cast<size_t>(code - HoldAndSpin::kGrand)] * totalBet;
    return code >= 0 ? int64_t{multiple} * totalBet : 0;
}

namespace mechanics::holdandspin {

using namespace reader;

// A value strip's entries: multiples of the total bet (1 to 100000) or the names of the jackpots a
// cell may hold ("Major", "Minor", "Mini"; the Grand is the full grid's).
std::vector<int32_t> ReadValues(const Json& values, const std::string& where) {
    // Multiples and jackpot codes end up in the same list of integers, and the play tells them
    // apart by IsJackpot alone. The jackpot codes must therefore stay outside 1 to 100000, or a
    // plain multiple would be taken for a jackpot.
    std::vector<int32_t> strip;
    for (const Json& value : Array(values, where)) {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            if (name == "Major")
                strip.push_back(HoldAndSpin::kMajor);
            else if (name == "Minor")
                strip.push_back(HoldAndSpin::kMinor);
            else if (name == "Mini")
                strip.push_back(HoldAndSpin::kMini);
            else
                throw MathError(where + ": \"" + name + "\" is no jackpot a cell holds (Major, Minor, Mini)");
        } else {
            strip.push_back(static_cast<int32_t>(Integer(value, where, 1, 100000)));
        }
    }
    return strip;
}

// Fills the feature from its object, throwing MathError on the first bad value. The order matters:
// the grid size, symbols, wilds and scatter must already be in `math`, and the value symbols are
// read before the cell strip and the doubling and sharing symbols, which are checked against them.
void ReadHoldAndSpin(const Json& object, const std::string& where, const SymbolNames& names, SlotMath& math) {
    if (math.reels != HoldAndSpin::kReels || math.rows != HoldAndSpin::kRows)
        throw MathError(where + ": the feature plays fifteen cells, five reels of three rows");
    HoldAndSpin& feature = math.parameters.Add<HoldAndSpin>();
    // One flag per symbol id, so the symbol list must be complete by now; naming a symbol twice
    // just sets its flag again.
    feature.valueSymbol.assign(math.symbols.size(), false);
    for (const Json& name : Array(Member(object, "valueSymbols", where), where + ".valueSymbols")) {
        const int32_t symbol = names.Id(name, where + ".valueSymbols");
        if (math.wild[static_cast<size_t>(symbol)] || math.IsScatter(symbol))
            throw MathError(where + ".valueSymbols: a wild or the scatter cannot carry a value");
        feature.valueSymbol[static_cast<size_t>(symbol)] = true;
    }
    feature.triggerCount = Int(object, "triggerCount", where, 1, HoldAndSpin::kCells);
    // Left out, the counter starts at 3. It is also the value the counter returns to whenever a
    // respin locks a cell.
    feature.respins = object.contains("respins") ? Int(object, "respins", where, 1, 100) : 3;
    feature.baseValues = ReadValues(Member(object, "baseValues", where), where + ".baseValues");
    feature.respinValues = ReadValues(Member(object, "respinValues", where), where + ".respinValues");
    bool valueOnStrip = false;
    for (const Json& name : Array(Member(object, "cellStrip", where), where + ".cellStrip", 2)) {
        feature.cellStrip.push_back(names.Id(name, where + ".cellStrip"));
        valueOnStrip = valueOnStrip || feature.IsValueSymbol(feature.cellStrip.back());
    }
    if (!valueOnStrip) throw MathError(where + ".cellStrip: no value symbol, so no cell would ever lock");
    const Json& jackpots = Member(object, "jackpots", where);
    const char* jackpotNames[] = {"Grand", "Major", "Minor", "Mini"};
    // Stored in the order of the jackpot codes, since CellAmount finds the entry by `code -
    // kGrand`. Reordering the names without the codes would pay the wrong jackpot.
    for (size_t i = 0; i < feature.jackpots.size(); ++i)
        feature.jackpots[i] = Int(jackpots, jackpotNames[i], where + ".jackpots", 1, 1'000'000);
    // Optional. Only value symbols lock, so any other symbol here could never set off a doubling;
    // the sharing symbol below is held to the same rule.
    if (object.contains("doublingSymbol")) {
        feature.doublingSymbol = names.Id(object["doublingSymbol"], where + ".doublingSymbol");
        if (!feature.IsValueSymbol(feature.doublingSymbol))
            throw MathError(where + ".doublingSymbol: not one of the value symbols");
    }
    if (object.contains("sharingSymbol")) {
        feature.sharingSymbol = names.Id(object["sharingSymbol"], where + ".sharingSymbol");
        if (!feature.IsValueSymbol(feature.sharingSymbol))
            throw MathError(where + ".sharingSymbol: not one of the value symbols");
        if (feature.sharingSymbol == feature.doublingSymbol)
            throw MathError(where + ".sharingSymbol: it cannot double as well");
    }
}

void Parse(const MechanicInput& input, SlotMath& math) { ReadHoldAndSpin(input.value, input.where, input.names, math); }

const MechanicRegistration registration({"holdAndSpin", MechanicStage::AfterFreeGame, 30, &Parse});

// Applies the doublings of one respin to `multiples` in place. Say a plain cell holds 5 and
// doubling cells 2 and 7 lock together with 3 and 4. Cell 2 goes first: the plain cell becomes 10,
// and cell 7 is skipped as it has not gone off. Then cell 7 makes the plain cell 20 and cell 2 6,
// and itself stays at 4.
void DoubleValues(const HoldAndSpin& feature, const std::array<bool, HoldAndSpin::kCells>& doublesNow,
                  const std::array<int32_t, HoldAndSpin::kCells>& codes,
                  std::array<int32_t, HoldAndSpin::kCells>& multiples, std::array<bool, HoldAndSpin::kCells>& doubled) {
    // One doubling per new doubling cell, in cell order: it reaches every locked value cell but
    // itself; a doubling cell takes part only once its own doubling has gone off.
    for (size_t origin = 0; origin < codes.size(); ++origin) {
        if (!doublesNow[origin]) continue;
        for (size_t cell = 0; cell < codes.size(); ++cell) {
            const int32_t code = codes[cell];
            // Jackpot cells keep multiple 0 and pay by their code, so they are left out, as are
            // empty cells.
            if (cell == origin || code < 0 || HoldAndSpin::IsJackpot(code)) continue;
            if (code == feature.doublingSymbol && !doubled[cell]) continue;
            multiples[cell] *= 2;
        }
        doubled[origin] = true;
    }
}

// Works as DoubleValues does, but adds the origin's value instead of doubling. With a plain 5 and
// sharing cells 1 and 6 locking together with 4 and 2, cell 1 makes the plain cell 9 and skips
// cell 6; cell 6 then makes the plain cell 11 and cell 1 6, and itself stays at 2.
void ShareValues(const HoldAndSpin& feature, const std::array<bool, HoldAndSpin::kCells>& sharesNow,
                 const std::array<int32_t, HoldAndSpin::kCells>& codes,
                 std::array<int32_t, HoldAndSpin::kCells>& multiples, std::array<bool, HoldAndSpin::kCells>& shared) {
    for (size_t origin = 0; origin < codes.size(); ++origin) {
        if (!sharesNow[origin]) continue;
        // Its own value: nothing has reached it yet, since a sharing cell takes part once it shared.
        const int32_t value = multiples[origin];
        for (size_t cell = 0; cell < codes.size(); ++cell) {
            const int32_t code = codes[cell];
            if (cell == origin || code < 0 || HoldAndSpin::IsJackpot(code)) continue;
            if (code == feature.sharingSymbol && !shared[cell]) continue;
            multiples[cell] += value;
        }
        shared[origin] = true;
    }
}

// The feature of a screen: its value symbols' values and, when enough of them show, every
// respin until the counter runs out or the grid is full.
void PlayLink(const SlotGame& game, SpinRandom& random, const Stake& stake, const Round& base, bool mayTrigger,
              LinkGame& link) {
    const HoldAndSpin& feature = *game.Math().parameters.Find<HoldAndSpin>();
    const auto below = [&random](size_t size) {
        return static_cast<int32_t>(random.Below(static_cast<uint32_t>(size)));
    };
    // A value cell takes a value strip's entry: a jackpot code stays the cell's code.
    const auto lock = [&](const std::vector<int32_t>& values, int32_t symbol, int32_t& code, int32_t& multiple) {
        // Each entry of the strip is equally likely, so an entry listed twice comes up twice as
        // often. A jackpot replaces the symbol in the code, so a doubling or sharing symbol that
        // draws one neither doubles nor shares.
        const int32_t value = values[static_cast<size_t>(below(values.size()))];
        code = HoldAndSpin::IsJackpot(value) ? value : symbol;
        multiple = HoldAndSpin::IsJackpot(value) ? 0 : value;
    };
    int32_t locked = 0;
    for (int32_t cell = 0; cell < HoldAndSpin::kCells; ++cell) {
        const auto at = static_cast<size_t>(cell);
        const int32_t symbol = base.screen[at];
        // Cells without a value symbol keep -1 and 0, which the respins take as free to lock.
        link.initCodes[at] = -1;
        link.initMultiples[at] = 0;
        if (!feature.IsValueSymbol(symbol)) continue;
        lock(feature.baseValues, symbol, link.initCodes[at], link.initMultiples[at]);
        ++locked;
    }
    // Drawn whether or not the feature triggers, and independent of the values locked above.
    // Moving or skipping these draws would shift the random numbers of whatever is drawn next.
    for (int32_t& start : link.baseValueStarts) start = below(feature.baseValues.size());
    link.triggered = mayTrigger && locked >= feature.triggerCount;
    if (!link.triggered) return;

    // The respins work on copies, so the LinkGame keeps the triggering screen as it was for the
    // record.
    std::array<int32_t, HoldAndSpin::kCells> codes = link.initCodes;
    std::array<int32_t, HoldAndSpin::kCells> multiples = link.initMultiples;
    // Doubling cells that have set off their doubling; those of the triggering screen never do.
    std::array<bool, HoldAndSpin::kCells> doubled{};
    std::array<bool, HoldAndSpin::kCells> shared{};  // sharing cells that have shared
    int32_t respins = feature.respins;
    // A screen that locks every cell still plays one respin: the feature shows its grid and pays it.
    do {
        LinkRound& round = link.rounds.emplace_back();
        bool newLock = false;
        std::array<bool, HoldAndSpin::kCells> doublesNow{};
        std::array<bool, HoldAndSpin::kCells> sharesNow{};
        // Every cell draws a stop and a value start, even a locked one, so the record has a full
        // grid for each respin. The value of a newly locked cell is a further draw of its own and
        // need not match its value start.
        for (size_t cell = 0; cell < codes.size(); ++cell) {
            round.stops[cell] = below(feature.cellStrip.size());
            round.shown[cell] = feature.cellStrip[static_cast<size_t>(round.stops[cell])];
            round.valueStarts[cell] = below(feature.respinValues.size());
            // A locked cell keeps its code and value whatever its strip now shows.
            if (codes[cell] >= 0 || !feature.IsValueSymbol(round.shown[cell])) continue;
            lock(feature.respinValues, round.shown[cell], codes[cell], multiples[cell]);
            doublesNow[cell] = codes[cell] == feature.doublingSymbol;
            sharesNow[cell] = codes[cell] == feature.sharingSymbol;
            ++locked;
            newLock = true;
        }
        // All cells of the respin are locked before any value changes, so cells that land together
        // affect each other. Doubling comes before sharing: with a plain 5, a new sharing cell of
        // 3 and a new doubling cell of 2, doubling gives 10, 6 and 2, and sharing the 6 then gives
        // 16, 6 and 8.
        DoubleValues(feature, doublesNow, codes, multiples, doubled);
        ShareValues(feature, sharesNow, codes, multiples, shared);
        // From 3, three respins without a lock count 2, 1, 0 and end the feature; a lock at any
        // point sets it back to 3. The loop must end, since each reset fills at least one of the
        // fifteen cells.
        respins = newLock ? feature.respins : respins - 1;
        round.codes = codes;
        round.multiples = multiples;
        round.respinsLeft = respins;
    } while (respins > 0 && locked < HoldAndSpin::kCells);
    link.full = locked == HoldAndSpin::kCells;
    const int64_t totalBet = game.TotalBet(stake);
    // Paid once, from the final grid, after all doubling and sharing. A full grid adds the Grand
    // on top of its cells' amounts.
    for (size_t cell = 0; cell < codes.size(); ++cell)
        link.total += LinkGame::CellAmount(feature, codes[cell], multiples[cell], totalBet);
    if (link.full) link.total += LinkGame::CellAmount(feature, HoldAndSpin::kGrand, 0, totalBet);
}

// A base screen that starts the free game shows its values but plays no respin: the client
// follows one trigger of a spin, and the free game's comes first.
void PlayBase(SpinPlay& play) {
    // Starts from an empty LinkGame, since PlayLink appends rounds and adds to the total.
    play.outcome.link = LinkGame();
    PlayLink(play.game, play.random, play.stake, play.outcome.base, !play.outcome.triggered, play.outcome.link);
}

// A free round's screen plays the feature as a base screen does; its win is the round's.
void PlayFreeRound(FreePlay& play, MechanicState&) {
    // One LinkGame is added per free round, triggered or not, because the records look it up by
    // the round's index.
    LinkGame& link = play.free.links.emplace_back();
    PlayLink(play.game, play.random, play.stake, play.round->round, true, link);
    play.free.total += link.total;
}

// The records: from here on Json is the reply's, not the math file's.
using wire::Json;
using wire::StopValue;

constexpr const char* kLinkTrigger = "reSpin_01";

// The hold-and-spin cells: grids [reel][row]; lists in the respins' cell order (row * 5 + reel),
// one inner array per cell.
constexpr int32_t kLinkReels = HoldAndSpin::kReels;
constexpr int32_t kLinkRows = HoldAndSpin::kRows;

// Turns a flat list in cell order (reel * 3 + row) into one inner array per reel; cell 5 becomes
// reel 1, row 2.
template <class Cells>
Json LinkGrid(const Cells& cells) {
    Json reels = Json::array();
    for (int32_t reel = 0; reel < kLinkReels; ++reel) {
        Json rows = Json::array();
        for (int32_t row = 0; row < kLinkRows; ++row)
            rows.push_back(cells[static_cast<size_t>(reel * kLinkRows + row)]);
        reels.push_back(std::move(rows));
    }
    return reels;
}

// Calls `value` with the grid's cell index but writes row by row: cell 5, at reel 1 and row 2,
// comes out at position 11.
template <class Value>
Json LinkCellList(const Value& value) {
    Json cells = Json::array();
    for (int32_t row = 0; row < kLinkRows; ++row)
        for (int32_t reel = 0; reel < kLinkReels; ++reel)
            cells.push_back(Json::array({value(static_cast<size_t>(reel * kLinkRows + row))}));
    return cells;
}

Json LinkDisplayInfo(const HoldAndSpin& feature, const LinkRound& round) {
    const int64_t length = static_cast<int64_t>(feature.cellStrip.size());
    Json info = Json::object();
    info["screenLabel"] = LinkGrid(round.shown);
    info["tableIdx"] = 0;
    // The symbol just before each stop on the strip. Adding the length before the remainder keeps
    // stop 0 from going negative: on a strip of 20 it wraps to 19.
    info["dampInfo"] = LinkCellList(
        [&](size_t cell) { return feature.cellStrip[static_cast<size_t>((round.stops[cell] + length - 1) % length)]; });
    info["rngInfo"] = LinkCellList([&](size_t cell) { return StopValue(round.stops[cell], length); });
    return info;
}

// Carried by every spin of a title with the feature.
Json LinkRecord(const SlotGame& game, const LinkGame& link, int64_t totalBet) {
    const HoldAndSpin& feature = *game.Math().parameters.Find<HoldAndSpin>();
    Json result = Json::object();
    result["extendPlayerWin"] = link.total;
    result["extendGameFeature"] = link.triggered ? 1 : 0;
    result["baseWheelMutiple"] = link.baseValueStarts;
    Json valueStarts = Json::array();
    for (const LinkRound& round : link.rounds)
        valueStarts.push_back(LinkCellList([&](size_t cell) { return round.valueStarts[cell]; }));
    result["respinWheelMutiple"] = std::move(valueStarts);
    result["totalRespinRound"] = link.rounds.size();
    // The jackpots of the final grid reel by reel, row by row, then the Grand of a full one.
    Json jpSymbols = Json::array();
    Json jpWins = Json::array();
    if (!link.rounds.empty()) {
        // Codes carry over from respin to respin, so the last round holds every jackpot locked
        // during the feature, including those of the triggering screen.
        const LinkRound& last = link.rounds.back();
        for (size_t cell = 0; cell < last.codes.size(); ++cell) {
            if (!HoldAndSpin::IsJackpot(last.codes[cell])) continue;
            jpSymbols.push_back(last.codes[cell]);
            jpWins.push_back(LinkGame::CellAmount(feature, last.codes[cell], 0, totalBet));
        }
        if (link.full) {
            jpSymbols.push_back(HoldAndSpin::kGrand);
            jpWins.push_back(LinkGame::CellAmount(feature, HoldAndSpin::kGrand, 0, totalBet));
        }
    }
    // The lists sit inside one outer array, which is there even when no jackpot was won.
    result["jpSymbolInRound"] = Json::array({std::move(jpSymbols)});
    result["jpWinInRound"] = Json::array({std::move(jpWins)});
    result["initLockScreen"] = LinkGrid(link.initCodes);
    result["initScreenMultiple"] = LinkGrid(link.initMultiples);
    Json lockScreen = Json::array();
    Json screenMultiple = Json::array();
    Json respinRound = Json::array();
    Json respinResult = Json::array();
    for (const LinkRound& round : link.rounds) {
        lockScreen.push_back(LinkGrid(round.codes));
        screenMultiple.push_back(LinkGrid(round.multiples));
        respinRound.push_back(round.respinsLeft);
        respinResult.push_back(LinkDisplayInfo(feature, round));
    }
    result["lockScreen"] = std::move(lockScreen);
    result["screenMultiple"] = std::move(screenMultiple);
    result["respinRound"] = std::move(respinRound);
    result["respinResult"] = std::move(respinResult);
    Json pools = Json::array();
    for (int32_t code = HoldAndSpin::kGrand; code <= HoldAndSpin::kMini; ++code)
        pools.push_back(LinkGame::CellAmount(feature, code, 0, totalBet));
    // Both fields hold the same amounts, as the jackpots are fixed multiples of the bet. The copy
    // has to come before the move.
    result["jpPoolInitValue"] = pools;
    result["jpPoolCurrentValue"] = std::move(pools);
    return result;
}

// A trigger names the value symbols that started it.
uint64_t ValueCells(const HoldAndSpin& feature, const Round& round) {
    uint64_t cells = 0;
    for (int32_t cell = 0; cell < HoldAndSpin::kCells; ++cell)
        if (feature.IsValueSymbol(round.screen[static_cast<size_t>(cell)])) cells |= uint64_t{1} << cell;
    return cells;
}

// Leaves a reply alone that already carries a hit mark, so an earlier trigger keeps its mark and
// its cells.
void MarkBase(const SlotGame& game, const SpinOutcome& outcome, ReplyJson& result) {
    if (!outcome.link.triggered || wire::HitMarked(result)) return;
    wire::MarkHit(result, kLinkTrigger);
    result["baseGameTotalWin"] = outcome.base.Win() + outcome.link.total;
    result["specialFeatureResult"][0]["specialScreenHitData"] =
        wire::CellsHit(game.Math(), ValueCells(*game.Math().parameters.Find<HoldAndSpin>(), outcome.base));
}

// A round that plays the feature pays its win with the round's.
void MarkFree(const SlotGame& game, const FreeGame& free, size_t index, ReplyJson& one) {
    const FreeRound& round = free.rounds[index];
    const LinkGame& link = free.links[index];
    // Set before the early return, so a round that also retriggers still reports the feature's
    // win, though it gets no hold-and-spin mark.
    one["playerWin"] = round.round.Win() + link.total;
    if (round.retriggered || !link.triggered) return;
    wire::MarkHit(one, kLinkTrigger);
    one["specialFeatureResult"][0]["specialScreenHitData"] =
        wire::CellsHit(game.Math(), ValueCells(*game.Math().parameters.Find<HoldAndSpin>(), round.round));
}

Json BaseRecord(const SlotGame& game, const SpinOutcome& outcome) {
    return LinkRecord(game, outcome.link, outcome.totalBet);
}

Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    return LinkRecord(game, free.links[index], free.totalBet);
}

// Hands out the strips as parsed, so jackpot entries appear as their codes among the multiples.
Json BaseSetting(const SlotMath& math) {
    const HoldAndSpin& feature = *math.parameters.Find<HoldAndSpin>();
    return {{"baseWheelMultipleOfC2", feature.baseValues},
            {"respinWheelMultipleOfC2C3", feature.respinValues},
            {"wheelData", feature.cellStrip}};
}

const MechanicPlayRegistration play({
    .name = "holdAndSpin",
    .active = [](const SlotMath& math) { return math.parameters.Find<HoldAndSpin>() != nullptr; },
    .freeSteps = {{FreePoint::RoundEnd, 10, &PlayFreeRound}},
    .spinSteps = {{SpinPoint::SpinEnd, 10, &PlayBase}},
    .baseRecord = {30, &BaseRecord},
    .freeRecord = {0, &FreeRecord},
    .markBase = &MarkBase,
    .markFree = &MarkFree,
    .baseSetting = {10, &BaseSetting},
});

}  // namespace mechanics::holdandspin

}  // namespace slotmath
