#include "tools/devserver/slotmath/SlotWire.h"

#include <algorithm>
#include <bit>

namespace slotmath::wire {

namespace {

constexpr const char* kNoSpecialHit = "noSpecialHit";
constexpr const char* kWaitingForClient = "waitingForClient";
constexpr const char* kLinkTrigger = "reSpin_01";
constexpr const char* kLockRespinTrigger = "baseGameReSpin";
constexpr const char* kPotRespinTrigger = "baseGameReSpin";
constexpr const char* kStageTrigger = "reSpin_01";  // a free round's scatters that add a stage
// A reel's or a cell's lock in a free round's extend info.
constexpr int32_t kNotLocked = 0;
constexpr int32_t kLocksNow = 1;
constexpr int32_t kLockedEarlier = 2;
constexpr int32_t kGivenAtStart = -1;  // a wild the free game starts with

Json Grid(const SlotMath& math, const auto& cell) {
    Json reels = Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        Json rows = Json::array();
        for (int32_t row = 0; row < math.rows; ++row) rows.push_back(cell(reel * math.rows + row));
        reels.push_back(std::move(rows));
    }
    return reels;
}

Json CellsHit(const SlotMath& math, uint64_t cells) {
    return Grid(math, [&](int32_t cell) { return ((cells >> cell) & 1u) != 0; });
}

Json WheelData(const StripSet& strips) {
    Json tables = Json::array();
    for (const auto& table : strips.tables) {
        Json reels = Json::array();
        for (const auto& strip : table) {
            Json wheel = Json::object();
            wheel["wheelLength"] = strip.size();
            wheel["wheelData"] = strip;
            reels.push_back(std::move(wheel));
        }
        tables.push_back(std::move(reels));
    }
    return tables;
}

Json GameSetting(const SlotMath& math, const StripSet& strips, bool free) {
    Json setting = Json::object();
    setting["screenRow"] = math.rows;
    setting["screenColumn"] = math.reels;
    setting["symbolCount"] = math.symbols.size();
    setting["maxBetLine"] = math.lineWays;
    setting["specialFeatureCount"] = math.choices.size();
    // On the wire entry i of a symbol's table pays i + 1 of it: the table starts at one symbol.
    Json payTable = Json::array();
    for (const std::vector<int32_t>& odds : math.payTable)
        payTable.push_back(std::vector<int32_t>(odds.begin() + (odds.empty() ? 0 : 1), odds.end()));
    setting["payTable"] = std::move(payTable);
    setting["lineTable"] = math.lines;
    setting["vlineTable"] = Json::array();
    Json attributes = Json::array();
    for (size_t s = 0; s < math.symbols.size(); ++s)
        attributes.push_back(math.wild[s] ? "wild" : static_cast<int32_t>(s) == math.scatter ? "scatter" : "normal");
    setting["symbolAttribute"] = std::move(attributes);
    setting["gameHitPattern"] = math.hitPattern == SlotMath::HitPattern::WaysGame ? "WaysGame" : "LeftToRight";
    setting["wheelUsePattern"] = "weightedTable";
    Json special = Json::object();
    special["scatter"] = math.scatter;
    special["triggerCount"] = math.triggerCount;
    Json choices = Json::array();
    for (const FreeGameChoice& choice : math.choices)
        choices.push_back({{"operation", choice.operation},
                           {"rounds", choice.rounds},
                           {"multiplier", choice.multiplier},
                           {"retriggerRounds", choice.retriggerRounds}});
    special["choices"] = std::move(choices);
    special["luckyDraw"] = math.luckyDraw;
    setting["specialHitInfo"] = std::move(special);
    setting["mixGroupCount"] = 0;
    setting["mixGroupSetting"] = nullptr;
    setting["tableCount"] = strips.tables.size();
    if (free) {
        Json probabilities = Json::array();
        for (int32_t weight : strips.weights)
            probabilities.push_back(
                strips.totalWeight > 0 ? static_cast<float>(weight) / static_cast<float>(strips.totalWeight) : 0.0f);
        setting["tableHitProbability"] = std::move(probabilities);
    } else {
        setting["tableHitProbability"] = strips.weights;
    }
    setting["wheelData"] = WheelData(strips);
    if (free && math.lockRespin)
        setting["freeGameExtendSetting"] = {{"bigWheelPos", math.lockRespin->wheels}};
    else if (free)
        setting["freeGameExtendSetting"] = {{"maxRound", math.maxRound}};
    else if (math.lockRespin)
        setting["baseGameExtendSetting"] = {{"countPayTableMultiple", math.lockRespin->countPays},
                                            {"countSymboId", math.lockRespin->countGroups}};
    else if (math.holdAndSpin)
        setting["baseGameExtendSetting"] = {{"baseWheelMultipleOfC2", math.holdAndSpin->baseValues},
                                            {"respinWheelMultipleOfC2C3", math.holdAndSpin->respinValues},
                                            {"wheelData", math.holdAndSpin->cellStrip}};
    else
        setting["baseGameExtendSetting"] = nullptr;
    return setting;
}

}  // namespace

int64_t StopValue(int64_t topRow, int64_t length) { return topRow == 0 ? length : topRow; }

int64_t TopRowOf(int64_t stopValue, int64_t length) { return stopValue % length; }

namespace {

Json DisplayInfo(const SlotMath& math, const StripSet& strips, const Round& round) {
    const auto& reels = strips.tables[static_cast<size_t>(round.table)];
    Json damp = Json::array();
    Json rng = Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const auto& strip = reels[static_cast<size_t>(reel)];
        const int64_t length = static_cast<int64_t>(strip.size());
        const int64_t stop = round.stops[static_cast<size_t>(reel)];
        // The symbols just above and just below the screen, seen while the reel damps.
        damp.push_back({strip[static_cast<size_t>((stop + length - 1) % length)],
                        strip[static_cast<size_t>((stop + math.rows) % length)]});
        rng.push_back({StopValue(stop, length)});
    }
    Json info = Json::object();
    info["displayMetod"] = nullptr;
    info["bigWinType"] = "";
    info["dampInfo"] = std::move(damp);
    info["rngInfo"] = std::move(rng);
    return info;
}

Json LineGameResult(const Round& round) {
    Json lines = Json::array();
    for (const LineWin& win : round.lineWins) {
        Json line = Json::object();
        line["lineID"] = win.line;
        line["lineWin_LR"] = win.win;
        line["hitSymbol_LR"] = win.symbol;
        line["hitWay_LR"] = win.count;
        line["hitOdds_LR"] = win.odds;
        line["lineWin_RL"] = 0;
        line["hitSymbol_RL"] = 0;
        line["hitWay_RL"] = 0;
        line["hitOdds_RL"] = 0;
        lines.push_back(std::move(line));
    }
    Json result = Json::object();
    result["playerWin"] = round.lineWin;
    result["lineResult"] = std::move(lines);
    return result;
}

Json WayGameResult(const SlotMath& math, const Round& round) {
    Json ways = Json::array();
    for (const WayWin& win : round.wayWins) {
        Json way = Json::object();
        way["symbolID"] = win.symbol;
        way["hitNumber"] = win.reels;
        way["count"] = win.ways;
        way["hitOdds"] = win.odds;
        way["symbolWin"] = win.win;
        way["screenHitData"] = CellsHit(math, win.cells);
        ways.push_back(std::move(way));
    }
    Json result = Json::object();
    result["playerWin"] = round.wayWin;
    result["waysResult"] = std::move(ways);
    return result;
}

Json SpecialFeatureResult(const SlotMath& math, const Round& round, const std::string& hit, const Json& operations) {
    Json feature = Json::object();
    feature["specialHitInfo"] = hit;
    feature["specialOperations"] = operations;
    feature["specialScreenHitData"] = CellsHit(math, round.scatterCells);
    feature["specialScreenWin"] = round.scatterWin;
    return Json::array({std::move(feature)});
}

// The locks of a free round: per reel 0 free, 1 locks in this round, 2 locked in an earlier one;
// and the reels locked when the round began.
Json LockedReels(const SlotMath& math, const FreeRound& round) {
    Json lockColumn = Json::array();
    Json initLock = Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const uint32_t bit = uint32_t{1} << reel;
        lockColumn.push_back((round.lockedBefore & bit) ? kLockedEarlier
                             : (round.lockedNow & bit)  ? kLocksNow
                                                        : kNotLocked);
        initLock.push_back((round.lockedBefore & bit) ? 1 : 0);
    }
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["lockColumn"] = std::move(lockColumn);
    extend["specialFeatureInitLockColumn"] = std::move(initLock);
    return extend;
}

// A free round's changing multiplier: the one its raising symbols reached with the free game's
// start, the round's own with the choice's, the wheel's record with the cycle and where it lands,
// or the retrigger multiplier the round pays at.
Json FreeMultiplierRecord(const FreeMultiplier& changing, const FreeGameChoice& choice, const FreeGame& free,
                          const FreeRound& round) {
    Json extend = Json::object();
    if (changing.raiseSymbol >= 0) {
        // The round's multiplier after its own raising symbols, and the one the free game started at.
        extend["extendPlayerWin"] = round.round.Win();
        extend["specialFeatureIndex"] = 0;
        extend["odds"] = round.multiplier;
        extend["initOdds"] = free.startMultiplier;
    } else if (!changing.rounds.empty()) {
        // The round's multiplier, and the choice's, which the client applies to the total at the end.
        extend["roundOdds"] = round.multiplier;
        extend["freeGameOdds"] = choice.multiplier;
        extend["extendPlayerWin"] = round.round.Win();
        extend["specialFeatureIndex"] = 0;
    } else if (!changing.wheel.empty()) {
        extend["IsHitBonusFlag"] = round.wheelIndex >= 0;
        extend["BonusOdds"] = round.multiplier;
        extend["BonusOddsIndex"] = std::max(round.wheelIndex, 0);
        extend["extendPlayerWin"] = round.round.Win();
        extend["specialFeatureIndex"] = 0;
        extend["BonusCycleData"] = changing.wheel;
    } else {
        extend["extendPlayerWin"] = round.round.Win();
        extend["multiper"] = round.multiplier;
        extend["specialFeatureIndex"] = 0;
    }
    return extend;
}

// A round's reel directions (1: normal, 0: reversed; the base game's all normal) with the
// multiplier it pays at.
Json ReelDirectionRecord(const SlotMath& math, uint32_t reversed, int32_t multiplier, int64_t win) {
    Json directions = Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) directions.push_back(((reversed >> reel) & 1u) ? 0 : 1);
    Json extend = Json::object();
    extend["roundMultiper"] = multiplier;
    extend["extendPlayerWin"] = win;
    extend["specialFeatureIndex"] = 0;
    extend["reelDirection"] = std::move(directions);
    return extend;
}

// The shifting wilds of a free round: where they stand after this round's move (the wilds that
// land on the first reel in this round are not among them).
Json ShiftedWilds(const SlotMath& math, const FreeRound& round) {
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["wildPosition"] = CellsHit(math, round.shiftedWilds);
    extend["specialFeatureIndex"] = 0;
    return extend;
}

// The wild multipliers after a free round, by wild in the math's order.
Json WildMultipliers(const FreeRound& round) {
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    extend["featureWildMultiplier"] = round.wildMultipliers;
    return extend;
}

// The card pick's free round: the locked wilds (held from earlier cards, or locked by this round's
// card and paid from the next round on), the row's cards in dealing order and how many are dealt.
Json CardPickRecord(const SlotMath& math, const FreeGame& free, const FreeRound& round) {
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    extend["lockWildPosition"] = Grid(math, [&](int32_t cell) {
        return ((round.heldWilds >> cell) & 1u)     ? kLockedEarlier
               : ((round.pickedWilds >> cell) & 1u) ? kLocksNow
                                                    : kNotLocked;
    });
    extend["clientHitData"] = free.cards;
    extend["hitDataLength"] = round.cardsDealt;
    extend["wildMultiper"] = round.wildMultiplier;
    return extend;
}

// The archer's wilds of a free round: per cell 0 none, 1 locked by this round's shot, 2 locked by
// an earlier shot, -1 given when the free game started; and whether the archer shot.
Json ArcherWildRecord(const SlotMath& math, const FreeRound& round) {
    const auto has = [](uint64_t cells, int32_t cell) { return ((cells >> cell) & 1u) != 0; };
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["lockWildPosition"] = Grid(math, [&](int32_t cell) {
        return has(round.entryWilds, cell)  ? kGivenAtStart
               : has(round.newWilds, cell)  ? kLocksNow
               : has(round.heldWilds, cell) ? kLockedEarlier
                                            : kNotLocked;
    });
    extend["isTriggerC2"] = round.archerShot;
    extend["specialFeatureInitLockWildNum"] = std::popcount(round.entryWilds);
    return extend;
}

// A bout's free round: the rounds its bout has collected for the next bout, and the bout, from 1.
Json BoutRecord(const FreeRound& round) {
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    extend["nextBoutSpinTime"] = round.nextBoutRounds;
    extend["currentBout"] = round.bout;
    return extend;
}
// The ball doors of a free round: the balls collected up to and including it, those it added, and
// per door symbol 0 plain, 1 gold from this round on, 2 gold since an earlier round.
Json BallDoorRecord(const BallDoors& doors, const FreeRound& round) {
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    extend["featureSymbolCount"] = round.balls;
    extend["addFeatureSymbolCount"] = round.ballsNow;
    Json gold = Json::array();
    for (size_t i = 0; i < doors.doorSymbols.size(); ++i) gold.push_back(round.gold[i]);
    extend["mSymbolToWild"] = std::move(gold);
    return extend;
}
// A free round of stages: the stages granted and added, those played once the round is over, and
// per reel whether the block of wilds covers it.
Json StageRecord(const SlotMath& math, const FreeRound& round) {
    Json lockColumn = Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) lockColumn.push_back(((round.lockedNow >> reel) & 1u) != 0);
    Json extend = Json::object();
    extend["totalStage"] = round.stagesGranted;
    extend["addStage"] = round.stagesAdded;
    extend["currentStage"] = round.stagesPlayed;
    extend["lockColumn"] = std::move(lockColumn);
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    return extend;
}

bool Ways(const SlotMath& math) { return math.hitPattern == SlotMath::HitPattern::WaysGame; }

// The hold-and-spin cells: grids [reel][row]; lists in the respins' cell order (row * 5 + reel),
// one inner array per cell.
constexpr int32_t kLinkReels = HoldAndSpin::kReels;
constexpr int32_t kLinkRows = HoldAndSpin::kRows;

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
    info["dampInfo"] = LinkCellList(
        [&](size_t cell) { return feature.cellStrip[static_cast<size_t>((round.stops[cell] + length - 1) % length)]; });
    info["rngInfo"] = LinkCellList([&](size_t cell) { return StopValue(round.stops[cell], length); });
    return info;
}

// The feature's record of a spin: carried by every spin of a title with the feature, with no
// rounds when it did not trigger.
Json LinkRespinGameResult(const SlotGame& game, const LinkGame& link, int64_t totalBet) {
    const HoldAndSpin& feature = *game.Math().holdAndSpin;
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
    result["jpPoolInitValue"] = pools;
    result["jpPoolCurrentValue"] = std::move(pools);
    return result;
}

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

Json RespinGameResult(const SlotGame& game, const RespinGame& respin, int64_t baseWin) {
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
        one["lineGameResult"] = LineGameResult(Round());
        one["waysGameResult"] = nullptr;
        one["specialFeatureResult"] = SpecialFeatureResult(math, Round(), kNoSpecialHit, Json::array());
        Json logic = Json::object();
        logic["maxTriggerCountFlag"] = false;
        logic["beforeAccumulateWinWithoutBaseGameWin"] = respinRound.before;
        logic["afterAccumulateWinWithoutBaseGameWin"] = respinRound.after;
        logic["beforeAccumulateWinWithBaseGameWin"] = respinRound.before + baseWin;
        logic["afterAccumulateWinWithBaseGameWin"] = respinRound.after + baseWin;
        one["displayLogicInfo"] = std::move(logic);
        one["roundInfo"] = {{"roundNumber", number}, {"totalRound", total}, {"addRound", 0}};
        one["displayInfo"] = DisplayInfo(math, math.free, round);
        one["extendInfoForFreeGameResult"] =
            RespinRecord(math, respinRound.locks, respinRound.locked, number, respinRound.respinsLeft,
                         respinRound.count, respinRound.wheel, respinRound.wheelStop);
        rounds.push_back(std::move(one));
    }
    Json result = Json::object();
    result["freeGameTotalWin"] = respin.total - respin.baseCount.win;
    result["totalRound"] = total;
    result["freeGameOneRoundResult"] = std::move(rounds);
    return result;
}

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
    const PotRespin& feature = *math.potRespin;
    for (int32_t row = 0; row < math.rows; ++row) {
        const int32_t cell = feature.wildReel * math.rows + row;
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

Json ScreenOf(const SlotMath& math, const Round& round) {
    return Grid(math, [&](int32_t cell) { return int32_t{round.screen[static_cast<size_t>(cell)]}; });
}

// The screens of a round's cascade, each with its ways and its own win under `winKey`.
Json CascadeList(const SlotMath& math, const Round& round, const char* winKey) {
    Json steps = Json::array();
    for (const Round& step : round.cascade) {
        Json one = Json::object();
        one[winKey] = step.Win();
        one["usedTableIndex"] = step.table;
        one["screenSymbol"] = ScreenOf(math, step);
        one["lineGameResult"] = nullptr;
        one["waysGameResult"] = WayGameResult(math, step);
        one["specialFeatureResult"] = Json::array();
        steps.push_back(std::move(one));
    }
    return steps;
}

// The chain's last screen, which the reels show when the round ends.
const Round& FinalScreen(const Round& round) { return round.cascade.empty() ? round : round.cascade.back(); }

Json CascadeBaseRecord(const SlotMath& math, const Round& round) {
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.Win();
    extend["baseGameResultList"] = CascadeList(math, round, "baseGameTotalWin");
    extend["screenSymbol"] = ScreenOf(math, FinalScreen(round));
    extend["baseGameTotalWin"] = round.Win();
    extend["waysGameResult"] = WayGameResult(math, FinalScreen(round));
    return extend;
}

// A free round's cascade with its stage: the stage from 0, the rounds collected for the next
// stage so far and the stage's odds.
Json CascadeFreeRecord(const SlotMath& math, const FreeRound& free) {
    const Round& round = free.round;
    Json extend = Json::object();
    extend["extendPlayerWin"] = round.Win();
    extend["currentStage"] = free.stage;
    extend["nextStageRound"] = free.nextStageRound;
    extend["odds"] = free.multiplier;
    extend["freeGameOneRoundResultList"] = CascadeList(math, round, "playerWin");
    extend["playerWin"] = round.Win();
    extend["screenSymbol"] = ScreenOf(math, FinalScreen(round));
    extend["waysGameResult"] = WayGameResult(math, FinalScreen(round));
    return extend;
}

// A hold-and-spin trigger names the value symbols that started it.
uint64_t ValueCells(const HoldAndSpin& feature, const Round& round) {
    uint64_t cells = 0;
    for (int32_t cell = 0; cell < HoldAndSpin::kCells; ++cell)
        if (feature.IsValueSymbol(round.screen[static_cast<size_t>(cell)])) cells |= uint64_t{1} << cell;
    return cells;
}

}  // namespace

Json InitResponseEntity(const SlotMath& math, int64_t credit, int32_t lv, Json recoveryDatas,
                        const std::string& machineLastResult) {
    Json entity = Json::object();
    entity["defaultDenomIdx"] = math.defaultDenomIdx;
    entity["lineWayInfoList"] =
        Json::array({{{"lineWayList", math.lineWays}, {"lineWayPayment", math.lineWayPayment}, {"extraBetType", ""}}});
    Json execute = Json::object();
    execute["baseGameSetting"] = GameSetting(math, math.base, false);
    execute["freeGameSetting"] =
        math.choices.empty() && !math.lockRespin ? Json(nullptr) : GameSetting(math, math.free, true);
    entity["executeSetting"] = std::move(execute);
    entity["denoms"] = math.denoms;
    entity["gambleTimes"] = math.gambleTimes;
    entity["gambleLimit"] = math.gambleLimit;
    entity["credit"] = credit;
    entity["lv"] = lv;
    entity["recoveryDatas"] = std::move(recoveryDatas);
    entity["buff"] = nullptr;
    Json levels = Json::array();
    Json validBetLevels = Json::object();
    for (const auto& [level, bet] : math.betLevels) {
        levels.push_back(level);
        validBetLevels[std::to_string(level)] = bet;
    }
    entity["betLevelList"] = std::move(levels);
    entity["machineLastResult"] = machineLastResult;
    entity["validBetLevels"] = std::move(validBetLevels);
    return entity;
}

Json BaseGameResult(const SlotGame& game, const SpinOutcome& outcome) {
    const SlotMath& math = game.Math();
    const Round& round = outcome.base;
    std::string hit = kNoSpecialHit;
    Json operations = Json::array();
    if (outcome.waitingForPick) {
        hit = kWaitingForClient;
        for (const FreeGameChoice& choice : math.choices) operations.push_back(choice.operation);
    } else if (outcome.triggered) {
        hit = math.choices.at(static_cast<size_t>(math.ChoiceFor(round.scatterCount))).operation;
    } else if (outcome.link.triggered) {
        hit = kLinkTrigger;
    } else if (outcome.respin.triggered) {
        hit = kLockRespinTrigger;
    } else if (outcome.pots.triggered) {
        hit = kPotRespinTrigger;
    }
    Json result = Json::object();
    result["usedTableIndex"] = round.table;
    result["screenSymbol"] = Grid(math, [&](int32_t cell) { return int32_t{round.screen[static_cast<size_t>(cell)]}; });
    result["baseGameTotalWin"] = round.Win();
    result["lineGameResult"] = Ways(math) ? Json(nullptr) : LineGameResult(round);
    result["waysGameResult"] = Ways(math) ? WayGameResult(math, round) : Json(nullptr);
    if (hit == kLinkTrigger) {
        result["baseGameTotalWin"] = round.Win() + outcome.link.total;
        Json feature = SpecialFeatureResult(math, round, hit, operations);
        feature[0]["specialScreenHitData"] = CellsHit(math, ValueCells(*math.holdAndSpin, round));
        result["specialFeatureResult"] = std::move(feature);
    } else {
        result["specialFeatureResult"] = SpecialFeatureResult(math, round, hit, operations);
    }
    result["displayInfo"] = DisplayInfo(math, math.base, round);
    if (math.lockRespin) {
        const RespinGame& respin = outcome.respin;
        result["baseGameTotalWin"] = round.Win() + respin.baseCount.win;
        // The sevens that lock are the trigger's cells.
        uint64_t cells = 0;
        for (int32_t cell = 0; cell < math.Cells(); ++cell)
            if (respin.initLocks[static_cast<size_t>(cell)] != 0) cells |= uint64_t{1} << cell;
        if (respin.triggered) result["specialFeatureResult"][0]["specialScreenHitData"] = CellsHit(math, cells);
        result["extendInfoForbaseGameResult"] =
            RespinRecord(math, respin.initLocks, respin.initLocked, 0, respin.triggered ? math.lockRespin->respins : 0,
                         respin.baseCount, -1, 0);
    } else if (math.potRespin) {
        // The wild that starts the respin is the trigger's cell.
        if (outcome.pots.triggered)
            result["specialFeatureResult"][0]["specialScreenHitData"] =
                CellsHit(math, PotWildCells(math, round.screen));
        PotRound pots;
        pots.showWild = game.ShowsPotWild(round.screen);
        pots.changed = outcome.pots.triggered
                           ? outcome.pots.pots.changed
                           : math.potRespin->potSymbols[static_cast<size_t>(math.potRespin->StartLevel())];
        result["extendInfoForbaseGameResult"] = PotRecord(pots, 0);
    } else {
        result["extendInfoForbaseGameResult"] =
            math.cascade          ? CascadeBaseRecord(math, round)
            : math.holdAndSpin    ? LinkRespinGameResult(game, outcome.link, outcome.totalBet)
            : math.wildMultiplier ? Json{{"wildMultiper", outcome.baseWildMultiplier}}
            : math.reversingReels ? ReelDirectionRecord(math, 0, 1, round.Win())
                                  : Json(nullptr);
    }
    return result;
}

Json FeatureGameResult(const SlotGame& game, const SpinOutcome& outcome) {
    if (outcome.respin.triggered)
        return RespinGameResult(game, outcome.respin, outcome.base.Win() + outcome.respin.baseCount.win);
    if (outcome.free.choice >= 0) return FreeGameResult(game, outcome.free, outcome.base.Win());
    if (outcome.pots.triggered) return PotRespinGameResult(game, outcome.pots, outcome.base.Win());
    return nullptr;
}

Json FreeGameResult(const SlotGame& game, const FreeGame& free, int64_t baseWin) {
    const SlotMath& math = game.Math();
    const std::string& operation = math.choices.at(static_cast<size_t>(free.choice)).operation;
    Json rounds = Json::array();
    for (size_t index = 0; index < free.rounds.size(); ++index) {
        const FreeRound& freeRound = free.rounds[index];
        const Round& round = freeRound.round;
        const LinkGame* link = index < free.links.size() ? &free.links[index] : nullptr;
        Json one = Json::object();
        // A round that plays the feature pays its win with the round's.
        one["playerWin"] = round.Win() + (link ? link->total : 0);
        one["usedTableIndex"] = round.table;
        one["screenSymbol"] =
            Grid(math, [&](int32_t cell) { return int32_t{freeRound.shown[static_cast<size_t>(cell)]}; });
        one["lineGameResult"] = Ways(math) ? Json(nullptr) : LineGameResult(round);
        one["waysGameResult"] = Ways(math) ? WayGameResult(math, round) : Json(nullptr);
        // A card turned for wilds retriggers without adding rounds; a filled door adds rounds
        // without a trigger of its own.
        const bool retriggered = (freeRound.addRound > 0 && !math.ballDoors) || freeRound.picked;
        if (retriggered || !link || !link->triggered) {
            const std::string hit = freeRound.stageScatters ? kStageTrigger : retriggered ? operation : kNoSpecialHit;
            one["specialFeatureResult"] = SpecialFeatureResult(math, round, hit, Json::array());
        } else {
            Json feature = SpecialFeatureResult(math, round, kLinkTrigger, Json::array());
            feature[0]["specialScreenHitData"] = CellsHit(math, ValueCells(*math.holdAndSpin, round));
            one["specialFeatureResult"] = std::move(feature);
        }
        Json logic = Json::object();
        logic["maxTriggerCountFlag"] = freeRound.maxTrigger;
        logic["beforeAccumulateWinWithoutBaseGameWin"] = freeRound.before;
        logic["afterAccumulateWinWithoutBaseGameWin"] = freeRound.after;
        logic["beforeAccumulateWinWithBaseGameWin"] = freeRound.before + baseWin;
        logic["afterAccumulateWinWithBaseGameWin"] = freeRound.after + baseWin;
        one["displayLogicInfo"] = std::move(logic);
        one["roundInfo"] = {{"roundNumber", freeRound.roundNumber},
                            {"totalRound", freeRound.totalRound},
                            {"addRound", freeRound.addRound}};
        one["displayInfo"] = DisplayInfo(math, math.free, round);
        one["extendInfoForFreeGameResult"] =
            link                     ? LinkRespinGameResult(game, *link, free.totalBet)
            : math.bouts             ? BoutRecord(freeRound)
            : math.figureRounds      ? FigureRoundRecord(math, freeRound)
            : math.cascade           ? CascadeFreeRecord(math, freeRound)
            : math.lockingWild >= 0  ? LockedReels(math, freeRound)
            : math.shiftingWild >= 0 ? ShiftedWilds(math, freeRound)
            : math.reversingReels    ? ReelDirectionRecord(math, freeRound.reversed, freeRound.multiplier, round.Win())
            : math.stageWild >= 0    ? StageRecord(math, freeRound)
            : math.wildMultiplierCards ? WildMultipliers(freeRound)
            : math.archerWilds         ? ArcherWildRecord(math, freeRound)
            : math.freeMultiplier
                ? FreeMultiplierRecord(*math.freeMultiplier, math.choices.at(static_cast<size_t>(free.choice)), free,
                                       freeRound)
            : math.potRespin ? PotRecord(freeRound.pots, round.Win())
            : math.cardPick  ? CardPickRecord(math, free, freeRound)
            : math.ballDoors ? BallDoorRecord(*math.ballDoors, freeRound)
                             : Json(nullptr);
        rounds.push_back(std::move(one));
    }
    Json result = Json::object();
    result["freeGameTotalWin"] = free.total;
    result["totalRound"] = free.rounds.size();
    result["freeGameOneRoundResult"] = std::move(rounds);
    return result;
}

Json SpinResult(int64_t playerTotalWin, Json baseGameResult, Json freeGameResult) {
    Json result = Json::object();
    result["playerTotalWin"] = playerTotalWin;
    result["baseGameResult"] = std::move(baseGameResult);
    result["freeGameResult"] = std::move(freeGameResult);
    result["bonusGameResult"] = nullptr;
    result["jPMiniGameResult"] = nullptr;
    return result;
}

Json SpinResponseEntity(Json spinResult, const std::string& gameSeq, int64_t credit, int64_t beforeCredit,
                        int64_t allRoundBaseAndFreeGameTotalWin) {
    Json entity = Json::object();
    entity["spinResult"] = std::move(spinResult);
    entity["gameSeq"] = gameSeq;
    entity["credit"] = credit;
    entity["beforeCredit"] = beforeCredit;
    entity["expInfo"] = nullptr;
    entity["treasureDropData"] = nullptr;
    entity["buff"] = nullptr;
    entity["useItemResult"] = nullptr;
    entity["creditAfterOtherBonus"] = credit;
    entity["extendRounds"] = nullptr;
    entity["allRoundBaseAndFreeGameTotalWin"] = allRoundBaseAndFreeGameTotalWin;
    entity["taskChangeInfo"] = nullptr;
    return entity;
}

Json GameRecoveryData(int32_t betLevel, int64_t totalBet, int64_t balanceBefore, int64_t balanceAfter,
                      const Json& spinResponse) {
    Json data = Json::object();
    data["betLevel"] = betLevel;
    data["totalBet"] = totalBet;
    data["balanceBefore"] = balanceBefore;
    data["balanceAfter"] = balanceAfter;
    data["spinResponse"] = spinResponse;
    data["spinResultInfo"] = spinResponse.contains("spinResult") ? spinResponse["spinResult"].dump() : std::string();
    return data;
}

const char* DoublePlayResult(GambleDeal::Outcome outcome) {
    switch (outcome) {
        case GambleDeal::Outcome::PlayerWin: return "playerWin";
        case GambleDeal::Outcome::Tie: return "tie";
        case GambleDeal::Outcome::BankWin: return "bankWin";
    }
    return "bankWin";
}

Json GambleResultEntity(const GambleDeal& deal, int32_t playerWin, int32_t spinCount) {
    Json entity = Json::object();
    entity["doublePlayResult"] = DoublePlayResult(deal.outcome);
    entity["playerWin"] = playerWin;
    entity["playInfo"] = deal.cards;
    entity["spinCount"] = spinCount;
    return entity;
}

}  // namespace slotmath::wire
