#pragma once

#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/ui/UIViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// Turns every press of the spin or stop button, and a tap on the reels or the auto-play button,
// into the one spin press of a slot game; the commands bound in the current state decide what
// it means. Switching auto-play on presses spin once, which starts its first spin.
class SpinButtonViewMediator : public UIViewMediator {
public:
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected

    void OnSpinClick();
    void OnTouchReel();
    void OnAutoPlayStateChange();
};

}  // namespace Korvane::Slot
