// "wildMultiplier": one multiplier per round, drawn by weight, for the line wins a wild takes part in.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::wildmultiplier {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& multiplierWhere = input.where;
    if (math.hitPattern != SlotMath::HitPattern::LeftToRight || math.symbols.empty() || !math.wild[0])
        throw MathError(multiplierWhere + ": multiplies line wins through the wild of id 0");
    const Json& object = input.value;
    const Json& values = Array(Member(object, "values", multiplierWhere), multiplierWhere + ".values");
    const Json& weights =
        Array(Member(object, "weights", multiplierWhere), multiplierWhere + ".weights", values.size());
    if (weights.size() != values.size()) throw MathError(multiplierWhere + ".weights: one weight per value");
    WildMultiplier& multiplier = math.wildMultiplier.emplace();
    int64_t total = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        multiplier.values.push_back(static_cast<int32_t>(Integer(values[i], multiplierWhere + ".values", 1, 100)));
        multiplier.weights.push_back(
            static_cast<int32_t>(Integer(weights[i], multiplierWhere + ".weights", 0, 1'000'000)));
        total += multiplier.weights.back();
    }
    if (total <= 0) throw MathError(multiplierWhere + ".weights: no value has a weight");
}

const MechanicRegistration registration({"wildMultiplier", MechanicStage::BeforeFreeGame, 0, &Parse});

}  // namespace slotmath::mechanics::wildmultiplier
