/*
 * Declares the mediator between the scatter view and the proxies, whose handlers are called by
 * messages rather than directly.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Fennick/FeatureModel.h"
#include "slot/games/Fennick/ScatterView.h"

#include <memory>

namespace Korvane::Slot::Fennick {

class ScatterMediator : public KeptViewMediator<IMediator, ScatterView> {
public:
    std::shared_ptr<SpinProxy> spinProxy;                // injected
    std::shared_ptr<ReelProxy> reelProxy;                // injected
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected
    // PlaySound reads this without a null check, so it must be injected before the scatter trigger
    // message arrives.
    std::shared_ptr<WinProxy> winProxy;                  // injected

    void InitViewSymbol();
    void PlaySound();
    void ShowBallAndMove();
    void RetriggerComplete();
};

}  // namespace Korvane::Slot::Fennick
