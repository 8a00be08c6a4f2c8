/*
 * Declares the mediator that turns a show request into a call on the view, and the clip's end into
 * a broadcast.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Wexalon/FeatureProxy.h"
#include "slot/games/Wexalon/WildMultiplierView.h"

#include <memory>

namespace Korvane::Slot::Wexalon {

// The view pointer its methods test comes from KeptViewMediator and is not declared here.
class WildMultiplierViewMediator : public KeptViewMediator<IMediator, WildMultiplierView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void OnSymbolSetup();
    void ShowWildMultiplier();
    void OnWildMultiplierComplete();
};

}  // namespace Korvane::Slot::Wexalon
