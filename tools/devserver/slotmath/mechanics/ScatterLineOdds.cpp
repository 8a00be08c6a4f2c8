// "scatterLines" and "freeGame.roundMultipliers": scatters that count along the lines, and a
// multiplier per free round with the choice's multiplier paid on the free game's total.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/mechanics/FreeMultiplier.h"

namespace slotmath::mechanics::scatterlineodds {

using namespace reader;

void ParseScatterLines(const MechanicInput& input, SlotMath& math) {
    if (!input.value.is_boolean()) throw MathError(input.where + ": expected true or false");
    if (input.value.get<bool>() && (math.hitPattern != SlotMath::HitPattern::LeftToRight || math.scatter < 0))
        throw MathError(input.where + ": counts the scatter along the lines of a line game");
    math.scatterLines = input.value.get<bool>();
}

// The client shows a round's multiplier as one of its pictures of 1, 2, 4, 8 ...
void ParseRoundMultipliers(const MechanicInput& input, SlotMath& math) {
    FreeMultiplier& changing = ChangingMultiplier(math);
    if (!changing.wheel.empty() || !changing.retrigger.empty())
        throw MathError(input.where + ": a free game's multiplier changes by one rule");
    for (const Json& value : Array(input.value, input.where)) {
        const auto multiplier = static_cast<int32_t>(Integer(value, input.where, 1, 1024));
        if ((multiplier & (multiplier - 1)) != 0) throw MathError(input.where + ": expected powers of two");
        changing.rounds.push_back(multiplier);
    }
}

const MechanicRegistration scatterLines({"scatterLines", MechanicStage::BeforeFreeGame, 30, &ParseScatterLines});
const MechanicRegistration roundMultipliers({"roundMultipliers", MechanicStage::FreeGame, 22, &ParseRoundMultipliers});

}  // namespace slotmath::mechanics::scatterlineodds
