/*
 * Declares a mediator that KeptViewMediator ties to LockSymbolControlView: it shares ownership of
 * four injected proxies, and its handlers take no arguments and return nothing, so whatever one of
 * them acts on has to come from those proxies, the base classes or the view.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/LockSymbolControlView.h"

#include <memory>

namespace Korvane::Slot {
// A shared_ptr member can hold an incomplete type, so the full headers are needed only where these
// proxies are used.
class GameStateProxy;
class ReelProxy;
class SpinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

class LockSymbolMediator : public KeptViewMediator<IMediator, LockSymbolControlView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void OnSymbolSetup();
    void OnFirstLock();
    void OnLockSymbol();
    void OnChangeSymbol();
    void OnResetLockState();
    void OnSwitchForFreeGame();
    void OnSwitchForBaseGame();
    void OnShowAfterRespinSymbol();
    void OnSingleReelStop();
    void OnAllReelStop();
};

}  // namespace Korvane::Slot::Quibbert
