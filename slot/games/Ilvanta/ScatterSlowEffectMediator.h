#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot::Ilvanta {

class ScatterSlowEffect;

// Starts the slow-motion effect as the third reel damps when the fourth will turn slowly, and
// stops it as the fourth damps.
class ScatterSlowEffectMediator : public KeptViewMediator<IMediator, ScatterSlowEffect> {
public:
    static constexpr int32_t SLOW_REEL = 3;

    std::shared_ptr<ReelProxy> reelProxy;  // injected

    void OnSingleReelDamping();
};

}  // namespace Korvane::Slot::Ilvanta
