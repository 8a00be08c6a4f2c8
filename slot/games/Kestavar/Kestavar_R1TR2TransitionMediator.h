#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/Kestavar_R1TR2TransitionView.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 1 to round 2 on the bus: the scene change that follows round 1 plays this animation, and
// its end lets the scene change. Without the view the change goes on at once.
class Kestavar_R1TR2TransitionMediator : public KeptViewMediator<IMediator, Kestavar_R1TR2TransitionView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void OnR1TR2Transition();
    void OnComplete();
};

}  // namespace Korvane::Slot::Kestavar
