// "freeGame.reelReverse", "freeGame.risingMultiplier" and "freeGame.retriggerCount": free rounds
// whose reels may each run reversed, a multiplier that is the round's number, and fewer scatters
// to add rounds than to start the free game.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::reversingreels {

using namespace reader;

void ParseReelReverse(const MechanicInput& input, SlotMath& math) {
    math.reversingReels.emplace().reverseChance = Int(input.value, "chance", input.where, 0, 1000);
}

void ParseRisingMultiplier(const MechanicInput& input, SlotMath& math) {
    if (!input.value.is_boolean()) throw MathError(input.where + ": expected true or false");
    if (!input.value.get<bool>()) return;
    FreeMultiplier& changing = math.freeMultiplier ? *math.freeMultiplier : math.freeMultiplier.emplace();
    if (!changing.wheel.empty() || !changing.retrigger.empty() || !changing.rounds.empty())
        throw MathError(input.where + ": a free game's multiplier changes by one rule");
    changing.rising = true;
}

void ParseRetriggerCount(const MechanicInput& input, SlotMath& math) {
    math.retriggerCount = static_cast<int32_t>(Integer(input.value, input.where, 1, math.reels * math.rows));
}

const MechanicRegistration reelReverse({"reelReverse", MechanicStage::FreeGame, 40, &ParseReelReverse});
const MechanicRegistration risingMultiplier({"risingMultiplier", MechanicStage::FreeGame, 23, &ParseRisingMultiplier});
const MechanicRegistration retriggerCount({"retriggerCount", MechanicStage::FreeGame, 41, &ParseRetriggerCount});

}  // namespace slotmath::mechanics::reversingreels
