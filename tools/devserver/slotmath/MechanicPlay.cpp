#include "tools/devserver/slotmath/MechanicPlay.h"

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
    return plays;
}

MechanicPlayRegistration::MechanicPlayRegistration(MechanicPlay play) { PlayRegistry().push_back(std::move(play)); }

}  // namespace slotmath
