// "freeGame.lockingWild": in a free round a reel this wild lands on locks as it to the end.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::lockingwild {

void Parse(const MechanicInput& input, SlotMath& math) {
    math.lockingWild = input.names.Id(input.value, input.where);
    if (!math.wild[static_cast<size_t>(math.lockingWild)]) throw MathError(input.where + ": not one of the wilds");
}

const MechanicRegistration registration({"lockingWild", MechanicStage::FreeGame, 10, &Parse});

}  // namespace slotmath::mechanics::lockingwild
