// "freeGame.ballDoors": balls collected on the last reel fill doors that add rounds and turn a
// symbol into its gold wild for the rest of the free game.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::balldoors {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    const Json& value = input.value;
    BallDoors& doors = math.ballDoors.emplace();
    doors.ball = input.names.Id(Member(value, "ball", where), where + ".ball");
    // A round's last reel lands no more balls than one door holds, so it fills one door at most.
    doors.perDoor = Int(value, "perDoor", where, math.rows, 64);
    const auto readIds = [&](const char* key) {
        const std::string idsWhere = where + "." + key;
        std::vector<int32_t> ids;
        for (const Json& name : Array(Member(value, key, where), idsWhere))
            ids.push_back(input.names.Id(name, idsWhere));
        if (ids.size() > BallDoors::kMostDoors)
            throw MathError(idsWhere + ": at most " + std::to_string(BallDoors::kMostDoors) + " doors");
        return ids;
    };
    doors.doorSymbols = readIds("doorSymbols");
    doors.goldSymbols = readIds("goldSymbols");
    if (doors.goldSymbols.size() != doors.doorSymbols.size())
        throw MathError(where + ".goldSymbols: one gold symbol for each door symbol");
    for (int32_t gold : doors.goldSymbols)
        if (!math.wild[static_cast<size_t>(gold)]) throw MathError(where + ".goldSymbols: every gold symbol is a wild");
    for (int32_t door : doors.doorSymbols)
        if (math.wild[static_cast<size_t>(door)] || math.IsScatter(door))
            throw MathError(where + ".doorSymbols: a wild or the scatter cannot turn gold");
    if (math.lockingWild >= 0 || math.shiftingWild >= 0)
        throw MathError(where + ": other wilds already lock in the free game");
}

const MechanicRegistration registration({"ballDoors", MechanicStage::FreeGame, 70, &Parse});

}  // namespace slotmath::mechanics::balldoors
