#pragma once

#include "slot/framework/ui/UIViewMediator.h"

namespace Korvane::Slot {

// Turns every press of the spin or stop button, and a tap on the reels or the auto-play button,
// into the one spin press of a slot game; the commands bound in the current state decide what
// it means.
class SpinButtonViewMediator : public UIViewMediator {
public:
    void OnSpinClick();
    void OnTouchReel();
};

}  // namespace Korvane::Slot
