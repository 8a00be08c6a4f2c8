/*
 * Turns a title's settings and its played rounds into the ordered JSON records a client reads.
 * Small builders make the grids, line or way wins, feature entry and display data; BaseGameResult
 * and FreeGameResult assemble them per round, and SpinResult and SpinResponseEntity wrap finished
 * records without looking inside. Wins, stops and cells are read from the structures passed in,
 * not worked out again. Members are written in the order they are first assigned, so moving an
 * assignment changes the output. A title's mechanics add their parts through optional MechanicPlay
 * hooks, tested before they are called.
 */
#include "tools/devserver/slotmath/SlotWire.h"

#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

#include <algorithm>

namespace slotmath::wire {

// Bit i of the mask stands for cell i, so a mask of 5 marks cells 0 and 2. Cell numbers must stay
// below 64, or the shift is undefined.
Json CellsHit(const SlotMath& math, uint64_t cells) {
    return Grid(math, [&](int32_t cell) { return ((cells >> cell) & 1u) != 0; });
}

// The braces widen the stored symbol to a plain number and would refuse to compile if the
// conversion could lose a value.
Json ScreenOf(const SlotMath& math, const Round& round) {
    return Grid(math, [&](int32_t cell) { return int32_t{round.screen[static_cast<size_t>(cell)]}; });
}

bool Ways(const SlotMath& math) { return math.hitPattern == SlotMath::HitPattern::WaysGame; }

// Overwrites the marker in the first feature entry, so it belongs after SpecialFeatureResult's
// array has been stored in the record.
void MarkHit(Json& result, const char* hit) { result["specialFeatureResult"][0]["specialHitInfo"] = hit; }

// Reads through at(), which throws when the feature entry is missing instead of reporting an
// unmarked record.
bool HitMarked(const Json& result) {
    return result.at("specialFeatureResult").at(0).at("specialHitInfo") != kNoSpecialHit;
}

namespace {

// Tables keep the order of the strip set, because a round's usedTableIndex is an index into that
// same order.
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

// Writes one scene's settings. Both scenes share the title's pays, lines and symbols; the strips,
// the form of the table weights and the mechanic's extra settings depend on the scene.
Json GameSetting(const SlotMath& math, const std::vector<const MechanicPlay*>& plays, const StripSet& strips,
                 bool free) {
    Json setting = Json::object();
    setting["screenRow"] = math.rows;
    setting["screenColumn"] = math.reels;
    setting["symbolCount"] = math.symbols.size();
    setting["maxBetLine"] = math.lineWays;
    setting["specialFeatureCount"] = math.choices.size();
    // On the wire entry i of a symbol's table pays i + 1 of it: the table starts at one symbol.
    Json payTable = Json::array();
    // Entry 0, the pay for no symbols, is dropped: 0, 0, 5, 20 goes out as 0, 5, 20. An empty
    // table has no entry to skip and stays empty.
    for (const std::vector<int32_t>& odds : math.payTable)
        payTable.push_back(std::vector<int32_t>(odds.begin() + (odds.empty() ? 0 : 1), odds.end()));
    setting["payTable"] = std::move(payTable);
    setting["lineTable"] = math.lines;
    setting["vlineTable"] = Json::array();
    Json attributes = Json::array();
    // Wild is tested first, so a symbol that is both wild and the scatter is sent as wild.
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
    // The two scenes send weights differently. Weights 1 and 3 go out as 0.25 and 0.75 for the
    // free game but as 1 and 3 for the base game. A total of 0 gives 0.0 for each table instead of
    // a division by zero.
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
    if (free) {
        // Without a mechanic's writer the free scene still sends an object holding the round
        // limit, whereas the base scene sends null.
        const auto write = ChosenWriter(plays, &MechanicPlay::freeSetting);
        setting["freeGameExtendSetting"] = write ? write(math) : Json{{"maxRound", math.maxRound}};
    } else {
        const auto write = ChosenWriter(plays, &MechanicPlay::baseSetting);
        setting["baseGameExtendSetting"] = write ? write(math) : Json(nullptr);
    }
    return setting;
}

}  // namespace

// On a strip of 30, top row 0 is sent as 30 and rows 1 to 29 go unchanged, so a valid row never
// gives 0.
int64_t StopValue(int64_t topRow, int64_t length) { return topRow == 0 ? length : topRow; }

// Undoes StopValue: 30 on a strip of 30 gives 0 again, and 7 stays 7. The length must not be 0.
int64_t TopRowOf(int64_t stopValue, int64_t length) { return stopValue % length; }

// The strips must be those of the scene the round was played on, since round.table and the stops
// are indexes into them.
Json DisplayInfo(const SlotMath& math, const StripSet& strips, const Round& round) {
    const auto& reels = strips.tables[static_cast<size_t>(round.table)];
    Json damp = Json::array();
    Json rng = Json::array();
    // With 10 symbols, 3 rows and a stop of 8 the window shows 8, 9 and 0, so the neighbours are 7
    // and 1. Adding the length before subtracting 1 keeps a stop of 0 from going negative: it
    // gives 9.
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const auto& strip = reels[static_cast<size_t>(reel)];
        const int64_t length = static_cast<int64_t>(strip.size());
        const int64_t stop = round.stops[static_cast<size_t>(reel)];
        // The symbols just above and just below the screen, seen while the reel damps.
        damp.push_back({strip[static_cast<size_t>((stop + length - 1) % length)],
                        strip[static_cast<size_t>((stop + math.rows) % length)]});
        // The braces make each reel's entry an array of one number, not a bare number.
        rng.push_back({StopValue(stop, length)});
    }
    Json info = Json::object();
    info["displayMetod"] = nullptr;
    info["bigWinType"] = "";
    info["dampInfo"] = std::move(damp);
    info["rngInfo"] = std::move(rng);
    return info;
}

// The total comes from the round's own lineWin, not from a sum over the lines written here.
Json LineGameResult(const Round& round) {
    Json lines = Json::array();
    for (const LineWin& win : round.lineWins) {
        Json line = Json::object();
        line["lineID"] = win.line;
        line["lineWin_LR"] = win.win;
        line["hitSymbol_LR"] = win.symbol;
        line["hitWay_LR"] = win.count;
        line["hitOdds_LR"] = win.odds;
        // Line wins are reported from left to right, so the right-to-left members are present but
        // zero.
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

// Each way win carries its own hit grid, made from its cell mask, besides the symbol, reel count
// and number of ways.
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

// The feature is wrapped in an array of one, the entry that MarkHit and HitMarked reach at index
// 0. Scatter cells and scatter win are written whether or not a feature was triggered.
Json SpecialFeatureResult(const SlotMath& math, const Round& round, const std::string& hit, const Json& operations) {
    Json feature = Json::object();
    feature["specialHitInfo"] = hit;
    feature["specialOperations"] = operations;
    feature["specialScreenHitData"] = CellsHit(math, round.scatterCells);
    feature["specialScreenWin"] = round.scatterWin;
    return Json::array({std::move(feature)});
}

// Recorded rounds are moved in as they are, while the last result stays a string, so its JSON text
// is not parsed here.
Json InitResponseEntity(const SlotMath& math, int64_t credit, int32_t lv, Json recoveryDatas,
                        const std::string& machineLastResult) {
    Json entity = Json::object();
    entity["defaultDenomIdx"] = math.defaultDenomIdx;
    entity["lineWayInfoList"] =
        Json::array({{{"lineWayList", math.lineWays}, {"lineWayPayment", math.lineWayPayment}, {"extraBetType", ""}}});
    Json execute = Json::object();
    // There is no SlotGame at this point, so the mechanics are looked up from the math and shared
    // by both scenes' settings.
    const std::vector<const MechanicPlay*> plays = PlaysOf(math);
    execute["baseGameSetting"] = GameSetting(math, plays, math.base, false);
    // A title plays a free scene when it has free strips: its free game's, or a feature's.
    execute["freeGameSetting"] = math.free.tables.empty() ? Json(nullptr) : GameSetting(math, plays, math.free, true);
    entity["executeSetting"] = std::move(execute);
    entity["denoms"] = math.denoms;
    entity["gambleTimes"] = math.gambleTimes;
    entity["gambleLimit"] = math.gambleLimit;
    entity["credit"] = credit;
    entity["lv"] = lv;
    entity["recoveryDatas"] = std::move(recoveryDatas);
    entity["buff"] = nullptr;
    // Levels go out twice: as a list that keeps their order, and as an object keyed by the level's
    // text. Levels 1 and 2 with bets 25 and 50 give the list 1, 2 and the members "1": 25 and "2":
    // 50.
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

// Builds the complete standard record first and then lets the mechanics change it.
Json BaseGameResult(const SlotGame& game, const SpinOutcome& outcome) {
    const SlotMath& math = game.Math();
    const Round& round = outcome.base;
    std::string hit = kNoSpecialHit;
    Json operations = Json::array();
    // Waiting for a pick comes before triggered: the player is offered the operations of all
    // choices. Otherwise the scatter count settles the choice, its operation becomes the marker
    // and the operation list stays empty.
    if (outcome.waitingForPick) {
        hit = kWaitingForClient;
        for (const FreeGameChoice& choice : math.choices) operations.push_back(choice.operation);
    } else if (outcome.triggered) {
        hit = math.choices.at(static_cast<size_t>(math.ChoiceFor(round.scatterCount))).operation;
    }
    Json result = Json::object();
    result["usedTableIndex"] = round.table;
    result["screenSymbol"] = ScreenOf(math, round);
    result["baseGameTotalWin"] = round.Win();
    // Exactly one of the two win records is filled, by the title's hit pattern; the other is null.
    result["lineGameResult"] = Ways(math) ? Json(nullptr) : LineGameResult(round);
    result["waysGameResult"] = Ways(math) ? WayGameResult(math, round) : Json(nullptr);
    result["specialFeatureResult"] = SpecialFeatureResult(math, round, hit, operations);
    result["displayInfo"] = DisplayInfo(math, math.base, round);
    // Marking hooks run once the standard members exist, so they can alter them, and before the
    // extend info is added as the last member.
    for (const MechanicPlay* play : game.Plays())
        if (play->markBase) play->markBase(game, outcome, result);
    const auto write = ChosenWriter(game.Plays(), &MechanicPlay::baseRecord);
    result["extendInfoForbaseGameResult"] = write ? write(game, outcome) : Json(nullptr);
    return result;
}

// Mechanics are asked in play order and the first scene that is not null is returned; later ones
// are not asked.
Json FeatureGameResult(const SlotGame& game, const SpinOutcome& outcome) {
    // A base screen's feature plays instead of a free game, never beside one.
    for (const MechanicPlay* play : game.Plays())
        if (play->scene)
            if (Json scene = play->scene(game, outcome); !scene.is_null()) return scene;
    // A negative choice means no free game was played, and the result is then null.
    if (outcome.free.choice >= 0) return FreeGameResult(game, outcome.free, outcome.base.Win());
    return nullptr;
}

// The choice must be a valid index, as at() throws on a negative or too large one.
Json FreeGameResult(const SlotGame& game, const FreeGame& free, int64_t baseWin) {
    const SlotMath& math = game.Math();
    const std::string& operation = math.choices.at(static_cast<size_t>(free.choice)).operation;
    const auto write = ChosenWriter(game.Plays(), &MechanicPlay::freeRecord);
    Json rounds = Json::array();
    for (size_t index = 0; index < free.rounds.size(); ++index) {
        const FreeRound& freeRound = free.rounds[index];
        const Round& round = freeRound.round;
        Json one = Json::object();
        one["playerWin"] = round.Win();
        one["usedTableIndex"] = round.table;
        // Uses the cells as shown, which are kept apart from the screen in the round that the win
        // records come from.
        one["screenSymbol"] =
            Grid(math, [&](int32_t cell) { return int32_t{freeRound.shown[static_cast<size_t>(cell)]}; });
        one["lineGameResult"] = Ways(math) ? Json(nullptr) : LineGameResult(round);
        one["waysGameResult"] = Ways(math) ? WayGameResult(math, round) : Json(nullptr);
        one["specialFeatureResult"] =
            SpecialFeatureResult(math, round, freeRound.retriggered ? operation : kNoSpecialHit, Json::array());
        Json logic = Json::object();
        logic["maxTriggerCountFlag"] = freeRound.maxTrigger;
        logic["beforeAccumulateWinWithoutBaseGameWin"] = freeRound.before;
        logic["afterAccumulateWinWithoutBaseGameWin"] = freeRound.after;
        // Only this pair includes the triggering round's win: with 100 before, 150 after and a
        // base win of 20 it holds 120 and 170.
        logic["beforeAccumulateWinWithBaseGameWin"] = freeRound.before + baseWin;
        logic["afterAccumulateWinWithBaseGameWin"] = freeRound.after + baseWin;
        one["displayLogicInfo"] = std::move(logic);
        one["roundInfo"] = {{"roundNumber", freeRound.roundNumber},
                            {"totalRound", freeRound.totalRound},
                            {"addRound", freeRound.addRound}};
        // A free round's table index counts within the free strips, so the base strips would give
        // the wrong neighbours here.
        one["displayInfo"] = DisplayInfo(math, math.free, round);
        for (const MechanicPlay* play : game.Plays())
            if (play->markFree) play->markFree(game, free, index, one);
        one["extendInfoForFreeGameResult"] = write ? write(game, free, index) : Json(nullptr);
        rounds.push_back(std::move(one));
    }
    Json result = Json::object();
    result["freeGameTotalWin"] = free.total;
    // This is the number of rounds actually recorded, while roundInfo carries the total stored
    // with each round.
    result["totalRound"] = free.rounds.size();
    result["freeGameOneRoundResult"] = std::move(rounds);
    return result;
}

// Finished records are taken by value and moved in, so a caller can hand over large ones without a
// copy.
Json SpinResult(int64_t playerTotalWin, Json baseGameResult, Json freeGameResult, Json bonusGameResult) {
    Json result = Json::object();
    result["playerTotalWin"] = playerTotalWin;
    result["baseGameResult"] = std::move(baseGameResult);
    result["freeGameResult"] = std::move(freeGameResult);
    result["bonusGameResult"] = std::move(bonusGameResult);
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
    // Repeats the credit, as no other bonus is added here.
    entity["creditAfterOtherBonus"] = credit;
    entity["extendRounds"] = nullptr;
    entity["allRoundBaseAndFreeGameTotalWin"] = allRoundBaseAndFreeGameTotalWin;
    entity["taskChangeInfo"] = nullptr;
    return entity;
}

// Keeps the reply both as an object and, for its spin result, as JSON text.
Json GameRecoveryData(int32_t betLevel, int64_t totalBet, int64_t balanceBefore, int64_t balanceAfter,
                      const Json& spinResponse) {
    Json data = Json::object();
    data["betLevel"] = betLevel;
    data["totalBet"] = totalBet;
    data["balanceBefore"] = balanceBefore;
    data["balanceAfter"] = balanceAfter;
    data["spinResponse"] = spinResponse;
    // The contains test must come first: indexing a const object by a missing key is undefined.
    // Without a spin result the text is empty.
    data["spinResultInfo"] = spinResponse.contains("spinResult") ? spinResponse["spinResult"].dump() : std::string();
    return data;
}

const char* DoublePlayResult(GambleDeal::Outcome outcome) {
    switch (outcome) {
        case GambleDeal::Outcome::PlayerWin: return "playerWin";
        case GambleDeal::Outcome::Tie: return "tie";
        case GambleDeal::Outcome::BankWin: return "bankWin";
    }
    // Reached only by a value outside the listed outcomes, which then reads as a bank win.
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
