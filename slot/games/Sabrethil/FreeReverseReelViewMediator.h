#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "slot/games/Sabrethil/FreeReverseReelView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Sabrethil {

// Turns the free game's reels as each free spin's record says, and now and then asks for the
// reverse sound: the more reels turn, the likelier.
class FreeReverseReelViewMediator : public KeptViewMediator<IMediator, FreeReverseReelView> {
public:
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;        // injected

    void SetReverse();
    void OnReverseViewReset();
    // Whether a draw of 0 to 9 asks for the reverse sound with `reversed` reels turned.
    static bool SoundsAt(int32_t reversed, int32_t draw);
};

}  // namespace Korvane::Slot::Sabrethil
