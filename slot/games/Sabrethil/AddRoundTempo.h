#pragma once

#include <cstdint>

namespace Korvane::Slot::Sabrethil {

// From this many added spins on, the count-up takes this long per spin.
struct AddRoundTempo {
    int32_t addRound = 0;
    float freeTimesAddDuration = 0;
};

}  // namespace Korvane::Slot::Sabrethil
