// "lockRespin": lock symbols hold and the other cells respin on the free strips; count wins pay.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::lockrespin {

using namespace reader;

// Pays by cells counted, 0 to every cell of the screen.
std::vector<std::vector<int32_t>> ReadCountPays(const Json& value, const std::string& where, size_t groups,
                                                int32_t cells) {
    const Json& pays = Array(value, where, groups);
    if (pays.size() != groups) throw MathError(where + ": one pay list per group");
    std::vector<std::vector<int32_t>> table;
    for (size_t g = 0; g < pays.size(); ++g) {
        const std::string payWhere = where + "[" + std::to_string(g) + "]";
        const Json& counts = Array(pays[g], payWhere, static_cast<size_t>(cells) + 1);
        if (counts.size() != static_cast<size_t>(cells) + 1)
            throw MathError(payWhere + ": one multiple per count, 0 to " + std::to_string(cells));
        auto& row = table.emplace_back();
        for (const Json& multiple : counts)
            row.push_back(static_cast<int32_t>(Integer(multiple, payWhere, 0, 1'000'000)));
    }
    return table;
}

LockRespin ReadLockRespin(const Json& object, const std::string& where, const SymbolNames& names,
                          const SlotMath& math) {
    LockRespin feature;
    const Json& locks = Array(Member(object, "lockSymbols", where), where + ".lockSymbols", 2);
    if (locks.size() != 2) throw MathError(where + ".lockSymbols: two symbols lock");
    for (size_t i = 0; i < 2; ++i) {
        feature.lockSymbols[i] = names.Id(locks[i], where + ".lockSymbols");
        if (math.wild[static_cast<size_t>(feature.lockSymbols[i])] || math.IsScatter(feature.lockSymbols[i]))
            throw MathError(where + ".lockSymbols: a wild or the scatter does not lock");
    }
    if (feature.lockSymbols[0] == feature.lockSymbols[1])
        throw MathError(where + ".lockSymbols: two different symbols");
    feature.triggerCount = Int(object, "triggerCount", where, 1, math.Cells());
    feature.respins = object.contains("respins") ? Int(object, "respins", where, 1, 100) : 3;
    for (const Json& group : Array(Member(object, "countGroups", where), where + ".countGroups")) {
        auto& ids = feature.countGroups.emplace_back();
        for (const Json& name : Array(group, where + ".countGroups"))
            ids.push_back(names.Id(name, where + ".countGroups"));
    }
    feature.countPays = ReadCountPays(Member(object, "countPays", where), where + ".countPays",
                                      feature.countGroups.size(), math.Cells());
    feature.finalPays =
        ReadCountPays(Member(object, "finalPays", where), where + ".finalPays", LockRespin::kFinalGroups, math.Cells());
    for (const Json& layout : Array(Member(object, "wheels", where), where + ".wheels")) {
        const std::string wheelWhere = where + ".wheels[" + std::to_string(feature.wheels.size()) + "]";
        if (!layout.is_array() || layout.size() != static_cast<size_t>(LockRespin::kWheelSegments))
            throw MathError(wheelWhere + ": six segments");
        auto& segments = feature.wheels.emplace_back();
        for (size_t k = 0; k < segments.size(); ++k)
            segments[k] = static_cast<int32_t>(
                Integer(layout[k], wheelWhere, LockRespin::kWheelFirst, LockRespin::kWheelNoChange));
    }
    return feature;
}

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& top = math.machineType;
    if (input.file.contains("freeGame"))
        throw MathError(input.where + ": the respins play the free scene, so no free game beside them");
    math.lockRespin = ReadLockRespin(input.value, input.where, input.names, math);
    math.free = ReadStrips(Member(input.file, "free", top), top + ".free", input.names, math.reels, math.rows);
}

const MechanicRegistration registration({"lockRespin", MechanicStage::AfterFreeGame, 10, &Parse});

}  // namespace slotmath::mechanics::lockrespin
