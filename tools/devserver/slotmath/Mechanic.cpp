/*
 * Keeps the program's mechanics in one list sorted by stage and then order, which registrations
 * fill and Mechanics() hands out by reference.
 */
#include "tools/devserver/slotmath/Mechanic.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace slotmath {

namespace {

// Built on first use: registrations run from other sources' static initialisation.
std::vector<Mechanic>& Registry() {
    static std::vector<Mechanic> mechanics;
    return mechanics;
}

}  // namespace

const std::vector<Mechanic>& Mechanics() { return Registry(); }

MechanicRegistration::MechanicRegistration(const Mechanic& mechanic) {
    std::vector<Mechanic>& mechanics = Registry();
    // The same key may stand in two stages; only a repeat within one is refused.
    for (const Mechanic& known : mechanics)
        if (known.stage == mechanic.stage && std::strcmp(known.key, mechanic.key) == 0)
            throw std::logic_error(std::string("slot mechanic \"") + mechanic.key + "\" is registered twice");
    const auto before = [](const Mechanic& a, const Mechanic& b) {
        return a.stage != b.stage ? a.stage < b.stage : a.order < b.order;
    };
    // An equal order goes after those already there: 20 into 10, 20, 30 lands before 30.
    mechanics.insert(std::upper_bound(mechanics.begin(), mechanics.end(), mechanic, before), mechanic);
}

}  // namespace slotmath
