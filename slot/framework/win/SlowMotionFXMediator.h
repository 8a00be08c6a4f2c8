#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

namespace Korvane::Slot {

class SlowMotionFX;

// Plays the slow-motion effects as the reels stop one by one.
class SlowMotionFXMediator : public KeptViewMediator<IMediator, SlowMotionFX> {
public:
    void ShowSlowMotionFX();
    void ShowEndFX();
    void ShowEndSlowMotionFX();
};

}  // namespace Korvane::Slot
