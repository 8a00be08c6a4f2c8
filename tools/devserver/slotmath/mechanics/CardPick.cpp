// "freeGame.cardPick": a row of cards, one turned per retrigger, that add rounds or lock wilds.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::cardpick {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& pickWhere = input.where;
    if (math.lockingWild >= 0 || math.shiftingWild >= 0)
        throw MathError(pickWhere + ": its locked wilds leave no room for other wilds");
    if (math.symbols.empty() || !math.wild[0]) throw MathError(pickWhere + ": the cards lock the wild of id 0");
    CardPick& pick = math.cardPick.emplace();
    int64_t wilds = 0;
    for (const Json& card : Array(input.value, pickWhere)) {
        pick.deck.push_back(static_cast<int32_t>(Integer(card, pickWhere, 0, 3)));
        wilds += pick.deck.back();
    }
    if (wilds >= math.Cells()) throw MathError(pickWhere + ": more wilds than cells to lock them on");
}

const MechanicRegistration registration({"cardPick", MechanicStage::FreeGame, 50, &Parse});

}  // namespace slotmath::mechanics::cardpick
