#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

class KestavarTakeScrollView;

// The scroll takers on the bus: the scrolls placed from round 1's count, taken on round 2's
// start, the completion latched for a first spin that has not begun yet.
class KestavarTakeScrollViewMediator : public IMediator {
public:
    engine::Ref<KestavarTakeScrollView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void SetScroll();
    void OnTakeScroll();
    void OnTakeScrollComplete();
};

}  // namespace Korvane::Slot::Kestavar
