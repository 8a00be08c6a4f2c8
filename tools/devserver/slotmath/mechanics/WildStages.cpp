// "freeGame.stageWild": a free game of stages, a block of stacked wilds one reel wider each stage
// crossing the screen once per stage; scatters in a free round add a stage.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/ReelLocks.h"
#include "tools/devserver/slotmath/mechanics/WildStagesRound.h"

#include <algorithm>

namespace slotmath::mechanics::wildstages {

using reader::Int;

// A free game played in stages: stage s (from 1) spins reels + 1 - s rounds under a block of s
// reels of this wild, which starts on the first reel and moves one reel to the right each round,
// so it crosses the screen once per stage; a free round with triggerCount scatters adds a stage,
// up to one stage per reel.
struct StageWild {
    int32_t wild = -1;
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    StageWild& stage = math.parameters.Add<StageWild>();
    stage.wild = input.names.Id(input.value, where);
    if (!math.wild[static_cast<size_t>(stage.wild)]) throw MathError(where + ": not one of the wilds");
    if (Holds(math, "lockingWild") || Holds(math, "shiftingWild"))
        throw MathError(where + ": other wilds already lock in the free game");
    // Every stage played: reels + (reels - 1) + ... + 1 rounds.
    const int32_t rounds = math.reels * (math.reels + 1) / 2;
    if (math.maxRound < rounds)
        throw MathError(where + ": maxRound below the " + std::to_string(rounds) + " rounds of every stage");
}

// The stages a choice's trigger grants.
void ParseChoice(const MechanicInput& choice, const SlotMath& math, FreeGameChoice& rules) {
    rules.stages = Int(choice.value, "stages", choice.where, 1, math.reels);
}

const MechanicRegistration registration({"stageWild", MechanicStage::FreeGame, 40, &Parse, &ParseChoice});

// A free round's scatters that add a stage.
constexpr const char* kStageTrigger = "reSpin_01";

struct Stages {
    int32_t granted = 0;  // by the trigger
    int32_t added = 0;    // by free rounds' scatters so far
};

void Start(FreePlay& play, MechanicState& state) {
    state.Start<Stages>().granted = std::min(play.rules.stages, play.math.reels);
}

// Stage s (from 1) spins reels + 1 - s rounds; the rounds count within the stage: the client ends
// a stage on its last number.
void BeginStage(FreePlay& play, MechanicState& state) {
    const Stages& stages = state.Of<Stages>();
    const int32_t stage = play.stage + 1;
    play.rounds = stage <= stages.granted + stages.added ? play.math.reels + 1 - stage : 0;
}

// The block of s reels of the wild starts on the first reel and moves one reel right each round.
void LayBlock(FreePlay& play, MechanicState&) {
    const SlotMath& math = play.math;
    FreeRound& free = *play.round;
    const uint32_t block = ((uint32_t{1} << (play.stage + 1)) - 1) << (play.number - 1);
    ReelLocks& kept = free.records.Start<ReelLocks>();
    kept.before = play.number == 1 ? 0 : block >> 1;
    kept.now = block;
    for (int32_t reel = 0; reel < math.reels; ++reel)
        if ((block >> reel) & 1u) {
            uint8_t* cells = &free.round.screen[static_cast<size_t>(reel * math.rows)];
            std::fill(cells, cells + math.rows, static_cast<uint8_t>(math.parameters.Find<StageWild>()->wild));
        }
}

// Scatters reaching the trigger add a stage, up to one stage per reel; they still show their win
// once every stage is granted.
void AddStage(FreePlay& play, MechanicState& state) {
    Stages& stages = state.Of<Stages>();
    FreeRound& free = *play.round;
    const int32_t stage = play.stage + 1;
    free.addRound = 0;
    free.maxTrigger = stages.granted + stages.added >= play.math.reels;
    StagesRound& kept = free.records.Start<StagesRound>();
    kept.stageScatters = free.round.scatterCount >= play.math.triggerCount;
    if (kept.stageScatters && !free.maxTrigger) ++stages.added;
    kept.stagesGranted = stages.granted;
    kept.stagesAdded = stages.added;
    kept.stagesPlayed = play.number == play.rounds ? stage : stage - 1;
    free.multiplier = play.rules.multiplier;
}

void MarkRound(const SlotGame&, const FreeGame& free, size_t index, ReplyJson& one) {
    if (free.rounds[index].records.Of<StagesRound>().stageScatters) wire::MarkHit(one, kStageTrigger);
}

// The stages granted and added, those played once the round is over, and per reel whether the
// block of wilds covers it.
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    wire::Json lockColumn = wire::Json::array();
    for (int32_t reel = 0; reel < game.Math().reels; ++reel)
        lockColumn.push_back(((round.records.Of<ReelLocks>().now >> reel) & 1u) != 0);
    wire::Json extend = wire::Json::object();
    const StagesRound& kept = round.records.Of<StagesRound>();
    extend["totalStage"] = kept.stagesGranted;
    extend["addStage"] = kept.stagesAdded;
    extend["currentStage"] = kept.stagesPlayed;
    extend["lockColumn"] = std::move(lockColumn);
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    return extend;
}

const MechanicPlayRegistration play({
    .name = "stageWild",
    .active = [](const SlotMath& math) { return math.parameters.Find<StageWild>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 10, &Start},
                  {FreePoint::Stage, 30, &BeginStage},
                  {FreePoint::AfterStops, 2, &LayBlock},
                  {FreePoint::Retrigger, 30, &AddStage}},
    .freeRecord = {60, &FreeRecord},
    .markFree = &MarkRound,
});

}  // namespace slotmath::mechanics::wildstages
