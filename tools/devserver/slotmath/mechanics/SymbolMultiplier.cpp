// "freeGame.symbolMultiplier": a free game that starts at a drawn multiplier, raised in each round
// by every raising symbol on its screen, up to a top; it fills the one FreeMultiplier.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/mechanics/FreeMultiplier.h"

namespace slotmath::mechanics::symbolmultiplier {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    FreeMultiplier& changing = ChangingMultiplier(math);
    if (!changing.wheel.empty() || !changing.retrigger.empty() || !changing.rounds.empty())
        throw MathError(where + ": a free game's multiplier changes by one rule");
    const Json& object = input.value;
    changing.raiseSymbol = input.names.Id(Member(object, "symbol", where), where + ".symbol");
    if (changing.raiseSymbol == math.scatter || math.wild[static_cast<size_t>(changing.raiseSymbol)])
        throw MathError(where + ".symbol: the scatter and the wilds raise nothing");
    changing.raiseStep = Int(object, "step", where, 1, 100);
    changing.raiseTop = Int(object, "top", where, 1, 1000);
    const Json& values = Array(Member(object, "startValues", where), where + ".startValues");
    const Json& weights = Array(Member(object, "startWeights", where), where + ".startWeights");
    if (weights.size() != values.size()) throw MathError(where + ".startWeights: one weight per start value");
    int64_t total = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        changing.startValues.push_back(
            static_cast<int32_t>(Integer(values[i], where + ".startValues", 1, changing.raiseTop)));
        changing.startWeights.push_back(
            static_cast<int32_t>(Integer(weights[i], where + ".startWeights", 0, 1'000'000)));
        total += changing.startWeights.back();
    }
    if (total <= 0) throw MathError(where + ".startWeights: no start value has a weight");
}

// After the wheel and the retrigger steps, which it cannot stand beside.
const MechanicRegistration registration({"symbolMultiplier", MechanicStage::FreeGame, 23, &Parse});

}  // namespace slotmath::mechanics::symbolmultiplier
