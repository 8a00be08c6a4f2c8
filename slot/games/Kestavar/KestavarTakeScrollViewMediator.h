#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/KestavarTakeScrollView.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// The scroll takers on the bus: the scrolls placed from round 1's count, taken on round 2's
// start, the completion latched for a first spin that has not begun yet.
class KestavarTakeScrollViewMediator : public KeptViewMediator<IMediator, KestavarTakeScrollView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void SetScroll();
    void OnTakeScroll();
    void OnTakeScrollComplete();
};

}  // namespace Korvane::Slot::Kestavar
