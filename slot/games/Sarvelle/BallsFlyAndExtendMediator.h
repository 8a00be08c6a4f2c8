#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Sarvelle/BallsFlyAndExtendView.h"
#include "slot/games/Sarvelle/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Sarvelle {

class BallsFlyAndExtendMediator : public KeptViewMediator<IMediator, BallsFlyAndExtendView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    void CatchBallsFlyAndExtend();
    void SendBallsFlyAndExtend(int32_t roundNumber);
    void SendFeatureUIPosition();
    void SetReel();
    // The view's show has ended (or there is no view to show it).
    void OnComplete();
    std::string ConsoleLine() const;

protected:
    // A view enabled after the reels' set-up takes their cells at once.
    void AfterRegister() override {
        if (!reelProxy->allSymbols.empty()) SetReel();
    }
};

}  // namespace Korvane::Slot::Sarvelle
