#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

class Kestavar_R1TR2TransitionView;

// Round 1 to round 2 on the bus: the scene change that follows round 1 plays this animation, and
// its end lets the scene change. Without the view the change goes on at once.
class Kestavar_R1TR2TransitionMediator : public IMediator {
public:
    engine::Ref<Kestavar_R1TR2TransitionView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnR1TR2Transition();
    void OnComplete();
};

}  // namespace Korvane::Slot::Kestavar
