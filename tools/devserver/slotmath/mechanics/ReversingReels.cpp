// "freeGame.reelReverse", "freeGame.risingMultiplier" and "freeGame.retriggerCount": free rounds
// whose reels may each run reversed, a multiplier that is the round's number, and fewer scatters
// to add rounds than to start the free game.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/FreeMultiplier.h"
#include "tools/devserver/slotmath/mechanics/ReelDirections.h"

namespace slotmath::mechanics::reversingreels {

using namespace reader;

// Reels that may run reversed in a free round: each reel by its own draw. The client turns such a
// reel upside down and reads its strip backwards; what the screen shows and pays is unchanged.
struct ReversingReels {
    int32_t reverseChance = 0;  // per reel, in a thousand free rounds
};

void ParseReelReverse(const MechanicInput& input, SlotMath& math) {
    math.parameters.Add<ReversingReels>().reverseChance = Int(input.value, "chance", input.where, 0, 1000);
}

void ParseRisingMultiplier(const MechanicInput& input, SlotMath& math) {
    if (!input.value.is_boolean()) throw MathError(input.where + ": expected true or false");
    if (!input.value.get<bool>()) return;
    FreeMultiplier& changing = ChangingMultiplier(math);
    if (!changing.wheel.empty() || !changing.retrigger.empty() || !changing.rounds.empty())
        throw MathError(input.where + ": a free game's multiplier changes by one rule");
    changing.rising = true;
}

void ParseRetriggerCount(const MechanicInput& input, SlotMath& math) {
    math.retriggerCount = static_cast<int32_t>(Integer(input.value, input.where, 1, math.reels * math.rows));
}

// Each reel by its own draw, in reel order.
void DrawDirections(FreePlay& play, MechanicState&) {
    const auto chance = static_cast<uint32_t>(play.math.parameters.Find<ReversingReels>()->reverseChance);
    uint32_t& reversed = play.round->records.Start<ReelDirections>().reversed;
    for (int32_t reel = 0; reel < play.math.reels; ++reel)
        if (play.random.Below(1000) < chance) reversed |= 1u << reel;
}

// A round's reel directions (1: normal, 0: reversed; the base game's all normal) with the
// multiplier it pays at.
wire::Json DirectionRecord(const SlotMath& math, uint32_t reversed, int32_t multiplier, int64_t win) {
    wire::Json directions = wire::Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) directions.push_back(((reversed >> reel) & 1u) ? 0 : 1);
    wire::Json extend = wire::Json::object();
    extend["roundMultiper"] = multiplier;
    extend["extendPlayerWin"] = win;
    extend["specialFeatureIndex"] = 0;
    extend["reelDirection"] = std::move(directions);
    return extend;
}

wire::Json BaseRecord(const SlotGame& game, const SpinOutcome& outcome) {
    return DirectionRecord(game.Math(), 0, 1, outcome.base.Win());
}

wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    return DirectionRecord(game.Math(), round.records.Of<ReelDirections>().reversed, round.multiplier,
                           round.round.Win());
}

const MechanicPlayRegistration play({
    .name = "reelReverse",
    .active = [](const SlotMath& math) { return math.parameters.Find<ReversingReels>() != nullptr; },
    .freeSteps = {{FreePoint::AfterStops, 10, &DrawDirections}},
    .baseRecord = {50, &BaseRecord},
    .freeRecord = {50, &FreeRecord},
});

const MechanicRegistration reelReverse({"reelReverse", MechanicStage::FreeGame, 40, &ParseReelReverse});
const MechanicRegistration risingMultiplier({"risingMultiplier", MechanicStage::FreeGame, 23, &ParseRisingMultiplier});
const MechanicRegistration retriggerCount({"retriggerCount", MechanicStage::FreeGame, 41, &ParseRetriggerCount});

}  // namespace slotmath::mechanics::reversingreels
