#pragma once

#include "core/ISetting.h"
#include "slot/games/Sabrethil/AddRoundTempo.h"

#include <vector>

namespace Korvane::Slot::Sabrethil {

// The count-up tempos of the added spins, fewest added spins first.
class FreeAddRoundTempoContainer : public ISetting {
public:
    std::vector<AddRoundTempo> addRoundTempo;

    FreeAddRoundTempoContainer() = default;
    FreeAddRoundTempoContainer(const FreeAddRoundTempoContainer&) = default;
};

}  // namespace Korvane::Slot::Sabrethil
