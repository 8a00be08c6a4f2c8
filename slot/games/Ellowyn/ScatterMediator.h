/*
 * Declares the go-between for the scatter flight: three handlers pass game messages to the view,
 * and OnScatterShowEnd goes the other way, called by the view when its flight is over.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

class ScatterView;

class ScatterMediator : public KeptViewMediator<IMediator, ScatterView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void SetScatter();
    void ScatterTriggered();
    void OnAllReelStop();
    void OnScatterShowEnd();
};

}  // namespace Korvane::Slot::Ellowyn
