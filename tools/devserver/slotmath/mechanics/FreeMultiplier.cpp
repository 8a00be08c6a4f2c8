// "freeGame.multiplierWheel" and "freeGame.retriggerMultipliers": the free game's multiplier
// changes between rounds, by a wheel or by retriggers; both fill the one FreeMultiplier.
#include "tools/devserver/slotmath/mechanics/FreeMultiplier.h"
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/WheelTurn.h"

#include <algorithm>

namespace slotmath::mechanics::freemultiplier {

using namespace reader;

std::vector<int32_t> ReadMultiples(const Json& values, const std::string& valuesWhere) {
    std::vector<int32_t> multiples;
    for (const Json& value : Array(values, valuesWhere))
        multiples.push_back(static_cast<int32_t>(Integer(value, valuesWhere, 1, 1000)));
    return multiples;
}

void ParseWheel(const MechanicInput& input, SlotMath& math) {
    FreeMultiplier& changing = ChangingMultiplier(math);
    changing.wheel = ReadMultiples(Member(input.value, "values", input.where), input.where + ".values");
    changing.wheelChance = Int(input.value, "chance", input.where, 0, 1000);
}

void ParseRetrigger(const MechanicInput& input, SlotMath& math) {
    ChangingMultiplier(math).retrigger = ReadMultiples(input.value, input.where);
}

const MechanicRegistration wheel({"multiplierWheel", MechanicStage::FreeGame, 20, &ParseWheel});
const MechanicRegistration retrigger({"retriggerMultipliers", MechanicStage::FreeGame, 21, &ParseRetrigger});

struct Retriggers {
    int32_t count = 0;
};

// The multiplier the free game starts at; with a multiplier per round the choice's pays on the total.
void Start(FreePlay& play, MechanicState& state) {
    state.Start<Retriggers>();
    const FreeMultiplier& changing = *play.math.parameters.Find<FreeMultiplier>();
    play.payTotal = !changing.rounds.empty();
    play.multiplier = changing.retrigger.empty() ? 1 : changing.retrigger.front();
    if (changing.raiseSymbol >= 0)
        play.multiplier = changing.startValues[static_cast<size_t>(DrawWeighted(play.random, changing.startWeights))];
}

// The round's multiplier: the wheel's where it turns, the round's own, its number, or the one its
// raising symbols reach.
void ChangeMultiplier(FreePlay& play, MechanicState&) {
    const FreeMultiplier& changing = *play.math.parameters.Find<FreeMultiplier>();
    FreeRound& free = *play.round;
    WheelTurn& turn = free.records.Start<WheelTurn>();
    int32_t& multiplier = play.multiplier;
    if (!changing.wheel.empty() && play.random.Below(1000) < static_cast<uint32_t>(changing.wheelChance)) {
        turn.index = static_cast<int32_t>(play.random.Below(static_cast<uint32_t>(changing.wheel.size())));
        multiplier = changing.wheel[static_cast<size_t>(turn.index)];
    }
    if (!changing.rounds.empty())
        multiplier = changing.rounds[std::min(static_cast<size_t>(play.number - 1), changing.rounds.size() - 1)];
    if (changing.rising) multiplier = play.number;
    if (changing.raiseSymbol >= 0) {
        const auto raisers =
            std::count(free.shown.begin(), free.shown.begin() + play.math.Cells(), changing.raiseSymbol);
        multiplier = static_cast<int32_t>(
            std::min<int64_t>(changing.raiseTop, int64_t{multiplier} + int64_t{changing.raiseStep} * raisers));
    }
}

// The next round pays at the multiplier of one more retrigger.
void StepOnRetrigger(FreePlay& play, MechanicState& state) {
    const std::vector<int32_t>& steps = play.math.parameters.Find<FreeMultiplier>()->retrigger;
    if (steps.empty()) return;
    int32_t& retriggers = state.Of<Retriggers>().count;
    play.multiplier = steps[std::min(static_cast<size_t>(++retriggers), steps.size() - 1)];
}

// A free round's changing multiplier: the one its raising symbols reached with the free game's
// start, the round's own with the choice's, the wheel's record with the cycle and where it lands,
// or the retrigger multiplier the round pays at.
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeMultiplier& changing = *game.Math().parameters.Find<FreeMultiplier>();
    const FreeGameChoice& choice = game.Math().choices.at(static_cast<size_t>(free.choice));
    const FreeRound& round = free.rounds[index];
    wire::Json extend = wire::Json::object();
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
        const int32_t wheelIndex = round.records.Of<WheelTurn>().index;
        extend["IsHitBonusFlag"] = wheelIndex >= 0;
        extend["BonusOdds"] = round.multiplier;
        extend["BonusOddsIndex"] = std::max(wheelIndex, 0);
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

// The one play of every key that fills the FreeMultiplier.
const MechanicPlayRegistration play({
    .name = "freeMultiplier",
    .active = [](const SlotMath& math) { return math.parameters.Find<FreeMultiplier>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 40, &Start},
                  {FreePoint::AfterStops, 40, &ChangeMultiplier},
                  {FreePoint::Retriggered, 40, &StepOnRetrigger}},
    .freeRecord = {90, &FreeRecord},
});

}  // namespace slotmath::mechanics::freemultiplier
