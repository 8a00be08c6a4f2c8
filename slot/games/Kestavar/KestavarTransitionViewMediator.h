#pragma once

#include "engine/anim/AnimatorController.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/KestavarTransitionView.h"
#include "slot/games/Kestavar/Kestavar_R1TR2TransitionMediator.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Kestavar {

// The curtain on the bus: it closes on every scene change but the one from round 1 to round 2,
// which the round-1-to-round-2 animation plays instead.
class KestavarTransitionViewMediator : public KeptViewMediator<IMediator, KestavarTransitionView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;                            // injected
    std::shared_ptr<Kestavar_R1TR2TransitionMediator> roundTwoTransition;  // injected

    void ShowTransition();
    void HideTransition();
    void OnShowComplete();
    void OnHideComplete();
    void OnFreeGameR1Start();
    void OnFreeGameR2Start();
    void SetViewAnimator(const std::shared_ptr<engine::RuntimeAnimatorController>& controller);
    void SetTransitViewLayer(const std::string& layer);
    void SetTransitViewSortingOrder(int32_t order);
    void ResetAnimator();
};

}  // namespace Korvane::Slot::Kestavar
