#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/Delegate.h"

namespace Korvane::Slot::Sabrethil {

// Relays the end event of the added-spins board's animation.
class FreeAddRoundActionView : public engine::Behaviour {
public:
    engine::MulticastDelegate<void()> OnAnimationComplete;

    FreeAddRoundActionView() = default;
    FreeAddRoundActionView(const FreeAddRoundActionView& other) : engine::Behaviour(other) {}

    void OnAnimationCompleteFunction() { OnAnimationComplete(); }
};

}  // namespace Korvane::Slot::Sabrethil
