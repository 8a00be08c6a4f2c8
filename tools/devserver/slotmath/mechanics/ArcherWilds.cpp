// "freeGame.archerWilds": wilds the free game starts with, and more an archer on the last reel shoots.
#include "tools/devserver/slotmath/Mechanic.h"

#include <algorithm>

namespace slotmath::mechanics::archerwilds {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& archerWhere = input.where;
    const Json& archer = input.value;
    ArcherWilds& wilds = math.archerWilds.emplace();
    wilds.archer = input.names.Id(Member(archer, "archer", archerWhere), archerWhere + ".archer");
    if (math.wild[static_cast<size_t>(wilds.archer)] || math.IsScatter(wilds.archer))
        throw MathError(archerWhere + ".archer: a wild or the scatter cannot be the archer");
    if (!math.HasWild()) throw MathError(archerWhere + ": the title has no wild to lock");
    if (math.lockingWild >= 0 || math.shiftingWild >= 0)
        throw MathError(archerWhere + ": other wilds already lock in the free game");
    // Every draw locks at least one cell and never more than the cells left of the last reel.
    const int32_t cells = (math.reels - 1) * math.rows;
    const auto readWeights = [&](const char* key) {
        const std::string weightsWhere = archerWhere + "." + key;
        std::vector<int32_t> weights;
        for (const Json& weight : Array(Member(archer, key, archerWhere), weightsWhere))
            weights.push_back(static_cast<int32_t>(Integer(weight, weightsWhere, 0, 1'000'000)));
        if (static_cast<int32_t>(weights.size()) > cells)
            throw MathError(weightsWhere + ": at most one weight for each count from 1 to " + std::to_string(cells));
        if (std::all_of(weights.begin(), weights.end(), [](int32_t weight) { return weight == 0; }))
            throw MathError(weightsWhere + ": every weight is 0");
        return weights;
    };
    wilds.entryWeights = readWeights("entryWeights");
    wilds.shotWeights = readWeights("shotWeights");
}

const MechanicRegistration registration({"archerWilds", MechanicStage::FreeGame, 60, &Parse});

}  // namespace slotmath::mechanics::archerwilds
