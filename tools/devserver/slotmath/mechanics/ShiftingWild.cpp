// "freeGame.shiftingWild": the symbol landing on the first reel turns into a wild that moves one
// reel to the right each round.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::shiftingwild {

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    math.shiftingWild = input.names.Id(input.value, where);
    if (math.wild[static_cast<size_t>(math.shiftingWild)] || math.IsScatter(math.shiftingWild))
        throw MathError(where + ": a wild or the scatter cannot turn into a wild");
    if (!math.HasWild()) throw MathError(where + ": the title has no wild to turn it into");
    if (math.lockingWild >= 0) throw MathError(where + ": reels that lock leave no wild to shift");
}

const MechanicRegistration registration({"shiftingWild", MechanicStage::FreeGame, 30, &Parse});

}  // namespace slotmath::mechanics::shiftingwild
