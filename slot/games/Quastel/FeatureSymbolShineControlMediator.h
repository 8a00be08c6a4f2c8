/*
 * Declares the link between the collection's messages and the shine view. The handlers take no
 * arguments: what they need they read from the injected proxies when the message arrives, so the
 * proxies must already hold the current spin.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quastel/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Quastel {

// The full type is included in the .cpp, where the view's methods are called.
class FeatureSymbolShineControlView;

// Runs the symbol shine layer on the collection's messages.
class FeatureSymbolShineControlMediator : public KeptViewMediator<IMediator, FeatureSymbolShineControlView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void SetReel();
    void SendFeatureBallShine();
    void OnRetriggerComplete();
    void SendShakeEvent();
    void TurnOffShineObject();
};

}  // namespace Korvane::Slot::Quastel
