// "cascade" and "freeGame.stages": winning cells that clear and refill until a screen pays
// nothing, and a free game whose scatters collect the rounds of a next stage at higher odds.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/StagedRound.h"

#include <algorithm>
#include <array>

namespace slotmath::mechanics::cascade {

using namespace reader;

// A free game in stages, each paying at its odds. Scatters landing in a stage's rounds collect
// rounds for the next stage, which starts once the stage's rounds are used up and some are
// collected; the last stage collects none.
struct StagedFreeGame {
    std::vector<int32_t> odds;           // per stage, the first stage's first
    std::vector<int32_t> scatterRounds;  // [scatters on a round's first screen] rounds collected, the last holding on
    int32_t maxStageRounds = 0;          // the most rounds one stage collects
};

// Cascades: the cells of a screen's wins clear and new symbols drop into those cells from the
// reel's strip, read upward from above the screen; the new screen pays again, until one pays
// nothing. Scatters count on a round's first screen only.
struct Cascade {
    int32_t maxSteps = 50;  // a chain that long ends there, its last screen paying nothing
};

void ParseCascade(const MechanicInput& input, SlotMath& math) {
    // A line win's cells are not kept, so only a ways game knows which cells clear.
    if (math.hitPattern != SlotMath::HitPattern::WaysGame) throw MathError(input.where + ": cascades a ways game");
    Cascade& cascade = math.parameters.Add<Cascade>();
    cascade.maxSteps = Int(input.value, "maxSteps", input.where, 1, 1000);
}

void ParseStages(const MechanicInput& input, SlotMath& math) {
    StagedFreeGame& stages = math.parameters.Add<StagedFreeGame>();
    const std::string oddsWhere = input.where + ".odds";
    for (const Json& value : Array(Member(input.value, "odds", input.where), oddsWhere))
        stages.odds.push_back(static_cast<int32_t>(Integer(value, oddsWhere, 1, 1024)));
    const std::string roundsWhere = input.where + ".scatterRounds";
    for (const Json& value : Array(Member(input.value, "scatterRounds", input.where), roundsWhere))
        stages.scatterRounds.push_back(static_cast<int32_t>(Integer(value, roundsWhere, 0, 100)));
    if (stages.scatterRounds.front() != 0) throw MathError(roundsWhere + ": a round without scatters collects none");
    // Every round of every stage is one record; the free game keeps room for them all.
    stages.maxStageRounds =
        Int(input.value, "maxStageRounds", input.where, 1, math.maxRound / static_cast<int64_t>(stages.odds.size()));
}

// The chain of screens after `round`'s, each cleared of the last one's wins and refilled from
// `strips`, paid at `multiplier`.
void PayOn(const SlotGame& game, const FlatStrips& strips, const Stake& stake, int32_t multiplier, Round& round) {
    const SlotMath& math = game.Math();
    round.cascade.clear();
    round.cascadeWin = 0;
    const int32_t rows = math.rows;
    const size_t first = static_cast<size_t>(round.table * strips.reels);
    // Per reel the strip index of the next symbol to drop: the one above the screen, then on up
    // the strip, wrapping past its start.
    std::array<uint32_t, kMaxReels> above{};
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const auto stop = static_cast<uint32_t>(round.stops[static_cast<size_t>(reel)]);
        above[static_cast<size_t>(reel)] = (stop == 0 ? strips.lengths[first + static_cast<size_t>(reel)] : stop) - 1;
    }
    while (true) {
        Round& paid = round.cascade.empty() ? round : round.cascade.back();
        if (paid.wayWins.empty() && paid.lineWins.empty()) return;
        if (static_cast<int32_t>(round.cascade.size()) == math.parameters.Find<Cascade>()->maxSteps) {
            round.cascadeWin -= paid.wayWin + paid.lineWin;
            paid.wayWins.clear();
            paid.lineWins.clear();
            paid.wayWin = paid.lineWin = 0;
            return;
        }
        uint64_t cleared = 0;
        for (const WayWin& win : paid.wayWins) cleared |= win.cells;
        // Adding a screen may move the chain's rounds, `paid` among them.
        const int32_t table = paid.table;
        const std::array<uint8_t, kMaxCells> screen = paid.screen;
        Round& next = round.cascade.Add();
        next.table = table;
        next.stops = round.stops;
        next.screen = screen;
        for (int32_t reel = 0; reel < math.reels; ++reel) {
            const uint8_t* strip = &strips.symbols[strips.offsets[first + static_cast<size_t>(reel)]];
            const uint32_t length = strips.lengths[first + static_cast<size_t>(reel)];
            uint32_t& position = above[static_cast<size_t>(reel)];
            // From the bottom up, so the reel reads as its strip going on above the screen.
            for (int32_t row = rows - 1; row >= 0; --row) {
                const int32_t cell = reel * rows + row;
                if (!((cleared >> cell) & 1u)) continue;
                next.screen[static_cast<size_t>(cell)] = strip[position];
                position = (position == 0 ? length : position) - 1;
            }
        }
        game.Evaluation().Evaluate(next, stake.Unit(), game.TotalBet(stake), multiplier);
        next.scatterWin = 0;
        next.scatterCount = 0;
        next.scatterCells = 0;
        round.cascadeWin += next.wayWin + next.lineWin;
    }
}

// The screens of a round's cascade, each with its ways and its own win under `winKey`.
wire::Json CascadeList(const SlotMath& math, const Round& round, const char* winKey) {
    wire::Json steps = wire::Json::array();
    for (const Round& step : round.cascade) {
        wire::Json one = wire::Json::object();
        one[winKey] = step.Win();
        one["usedTableIndex"] = step.table;
        one["screenSymbol"] = wire::ScreenOf(math, step);
        one["lineGameResult"] = nullptr;
        one["waysGameResult"] = wire::WayGameResult(math, step);
        one["specialFeatureResult"] = wire::Json::array();
        steps.push_back(std::move(one));
    }
    return steps;
}

// The chain's last screen, which the reels show when the round ends.
const Round& FinalScreen(const Round& round) { return round.cascade.empty() ? round : round.cascade.back(); }

wire::Json BaseRecord(const SlotGame& game, const SpinOutcome& outcome) {
    const SlotMath& math = game.Math();
    const Round& round = outcome.base;
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = round.Win();
    extend["baseGameResultList"] = CascadeList(math, round, "baseGameTotalWin");
    extend["screenSymbol"] = wire::ScreenOf(math, FinalScreen(round));
    extend["baseGameTotalWin"] = round.Win();
    extend["waysGameResult"] = wire::WayGameResult(math, FinalScreen(round));
    return extend;
}

// A free round's cascade with its stage: the stage from 0, the rounds collected for the next
// stage so far and the stage's odds.
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const SlotMath& math = game.Math();
    const FreeRound& freeRound = free.rounds[index];
    const Round& round = freeRound.round;
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = round.Win();
    const StageRound& stage = freeRound.records.Of<StageRound>();
    extend["currentStage"] = stage.stage;
    extend["nextStageRound"] = stage.nextStageRound;
    extend["odds"] = freeRound.multiplier;
    extend["freeGameOneRoundResultList"] = CascadeList(math, round, "playerWin");
    extend["playerWin"] = round.Win();
    extend["screenSymbol"] = wire::ScreenOf(math, FinalScreen(round));
    extend["waysGameResult"] = wire::WayGameResult(math, FinalScreen(round));
    return extend;
}

// Each stage pays at its odds.
void BeginStage(FreePlay& play, MechanicState&) {
    const std::vector<int32_t>& odds = play.math.parameters.Find<StagedFreeGame>()->odds;
    if (static_cast<size_t>(play.stage) >= odds.size()) {
        play.rounds = 0;
        return;
    }
    play.multiplier = odds[static_cast<size_t>(play.stage)];
}

// Scatters on a round's first screen collect rounds for the next stage; the last stage collects none.
void CollectRounds(FreePlay& play, MechanicState&) {
    const StagedFreeGame& stages = *play.math.parameters.Find<StagedFreeGame>();
    FreeRound& free = *play.round;
    const auto lastStage = static_cast<int32_t>(stages.odds.size()) - 1;
    if (play.stage < lastStage && free.round.scatterCount > 0) {
        const size_t count = std::min(static_cast<size_t>(free.round.scatterCount), stages.scatterRounds.size() - 1);
        play.nextRounds = std::min(play.nextRounds + stages.scatterRounds[count], stages.maxStageRounds);
    }
    StageRound& kept = free.records.Start<StageRound>();
    kept.stage = play.stage;
    kept.nextStageRound = play.nextRounds;
}

const MechanicPlayRegistration cascadePlay({
    .name = "cascade",
    .active = [](const SlotMath& math) { return math.parameters.Find<Cascade>() != nullptr; },
    .payOn = &PayOn,
    .baseRecord = {20, &BaseRecord},
    .freeRecord = {20, &FreeRecord},
    .readsWins = true,
});

const MechanicPlayRegistration stagesPlay({
    .name = "stages",
    .active = [](const SlotMath& math) { return math.parameters.Find<StagedFreeGame>() != nullptr; },
    .freeSteps = {{FreePoint::Stage, 20, &BeginStage}, {FreePoint::Retrigger, 20, &CollectRounds}},
});

const MechanicRegistration cascadeRegistration({"cascade", MechanicStage::BeforeFreeGame, 40, &ParseCascade});
const MechanicRegistration stagesRegistration({"stages", MechanicStage::FreeGame, 30, &ParseStages});

}  // namespace slotmath::mechanics::cascade
