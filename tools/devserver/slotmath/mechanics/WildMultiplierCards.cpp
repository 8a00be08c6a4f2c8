// "freeGame.wildMultiplierCards": wilds on one reel whose multipliers grow by cards through the free game.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::wildmultipliercards {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& wildWhere = input.where;
    const Json& rules = input.value;
    WildMultiplierCards& carried = math.wildMultiplierCards.emplace();
    const Json& wilds = Array(Member(rules, "wilds", wildWhere), wildWhere + ".wilds");
    if (wilds.size() != carried.wilds.size()) throw MathError(wildWhere + ".wilds: three wilds");
    for (size_t i = 0; i < wilds.size(); ++i) {
        carried.wilds[i] = input.names.Id(wilds[i], wildWhere + ".wilds");
        if (!math.wild[static_cast<size_t>(carried.wilds[i])])
            throw MathError(wildWhere + ".wilds: not one of the wilds");
    }
    carried.reel = Int(rules, "reel", wildWhere, 0, math.reels - 1);
    carried.top = Int(rules, "top", wildWhere, 1, 1000);
    for (const Json& table : Array(Member(rules, "start", wildWhere), wildWhere + ".start")) {
        const std::string tableWhere = wildWhere + ".start[" + std::to_string(carried.start.size()) + "]";
        if (!table.is_array() || table.size() != carried.wilds.size())
            throw MathError(tableWhere + ": one multiplier per wild");
        auto& values = carried.start.emplace_back();
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<int32_t>(Integer(table[i], tableWhere, 1, carried.top));
    }
    const Json& weights = Array(Member(rules, "cardWeights", wildWhere), wildWhere + ".cardWeights");
    if (weights.size() != carried.cardWeights.size())
        throw MathError(wildWhere + ".cardWeights: one weight per card 1, 2, 4");
    for (size_t i = 0; i < weights.size(); ++i)
        carried.cardWeights[i] = static_cast<int32_t>(Integer(weights[i], wildWhere + ".cardWeights", 0, 1'000'000));
    if (carried.cardWeights[0] <= 0) throw MathError(wildWhere + ".cardWeights: the card 1 must be drawable");
    if (math.shiftingWild >= 0 || math.lockingWild >= 0)
        throw MathError(wildWhere + ": no other wild feature beside it");
}

const MechanicRegistration registration({"wildMultiplierCards", MechanicStage::FreeGame, 40, &Parse});

}  // namespace slotmath::mechanics::wildmultipliercards
