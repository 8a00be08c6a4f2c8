#include "tools/devserver/slotmath/MechanicPlay.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace slotmath {

namespace {

// Built on first use: registrations run from other sources' static initialisation.
std::vector<MechanicPlay>& PlayRegistry() {
    static std::vector<MechanicPlay> plays;
    return plays;
}

}  // namespace

const std::vector<MechanicPlay>& MechanicPlays() { return PlayRegistry(); }

std::vector<const MechanicPlay*> PlaysOf(const SlotMath& math) {
    std::vector<const MechanicPlay*> plays;
    for (const MechanicPlay& play : PlayRegistry())
        if (play.active(math)) plays.push_back(&play);
    // By name, not by the order the files registered in: the marks of a reply run in this order.
    std::sort(plays.begin(), plays.end(),
              [](const MechanicPlay* a, const MechanicPlay* b) { return std::strcmp(a->name, b->name) < 0; });
    return plays;
}

bool Holds(const SlotMath& math, const char* play) {
    for (const MechanicPlay& registered : PlayRegistry())
        if (std::strcmp(registered.name, play) == 0) return registered.active(math);
    throw std::logic_error(std::string("no slot mechanic plays \"") + play + "\"");
}

MechanicPlayRegistration::MechanicPlayRegistration(MechanicPlay play) { PlayRegistry().push_back(std::move(play)); }

}  // namespace slotmath
