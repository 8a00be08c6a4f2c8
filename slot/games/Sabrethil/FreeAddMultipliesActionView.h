#pragma once

#include "slot/games/Sabrethil/FreeAddRoundActionView.h"

namespace Korvane::Slot::Sabrethil {

// Relays the end event of the multiplier's animation.
class FreeAddMultipliesActionView : public FreeAddRoundActionView {
public:
    FreeAddMultipliesActionView() = default;
    FreeAddMultipliesActionView(const FreeAddMultipliesActionView& other) : FreeAddRoundActionView(other) {}
};

}  // namespace Korvane::Slot::Sabrethil
