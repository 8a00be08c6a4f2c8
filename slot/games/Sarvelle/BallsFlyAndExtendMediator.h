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
};

}  // namespace Korvane::Slot::Sarvelle
