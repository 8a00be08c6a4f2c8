// "freeGame.multiplierWheel" and "freeGame.retriggerMultipliers": the free game's multiplier
// changes between rounds, by a wheel or by retriggers; both fill the one FreeMultiplier.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::freemultiplier {

using namespace reader;

std::vector<int32_t> ReadMultiples(const Json& values, const std::string& valuesWhere) {
    std::vector<int32_t> multiples;
    for (const Json& value : Array(values, valuesWhere))
        multiples.push_back(static_cast<int32_t>(Integer(value, valuesWhere, 1, 1000)));
    return multiples;
}

FreeMultiplier& Changing(SlotMath& math) {
    return math.freeMultiplier ? *math.freeMultiplier : math.freeMultiplier.emplace();
}

void ParseWheel(const MechanicInput& input, SlotMath& math) {
    FreeMultiplier& changing = Changing(math);
    changing.wheel = ReadMultiples(Member(input.value, "values", input.where), input.where + ".values");
    changing.wheelChance = Int(input.value, "chance", input.where, 0, 1000);
}

void ParseRetrigger(const MechanicInput& input, SlotMath& math) {
    Changing(math).retrigger = ReadMultiples(input.value, input.where);
}

const MechanicRegistration wheel({"multiplierWheel", MechanicStage::FreeGame, 20, &ParseWheel});
const MechanicRegistration retrigger({"retriggerMultipliers", MechanicStage::FreeGame, 21, &ParseRetrigger});

}  // namespace slotmath::mechanics::freemultiplier
