/*
 * Declares the go-between through which the archer's view reports its animation steps and reads
 * how many wilds will drop, without touching the models itself.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Zellarine/FeatureProxy.h"
#include "slot/games/Zellarine/HeroAndBowView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Zellarine {

class HeroAndBowMediator : public KeptViewMediator<IMediator, HeroAndBowView> {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    void PlayHeroHolding();
    void PlayFireBird();
    void PlayHeroShot();
    void CompleleHeroAnimation();
    void HideOriginC2();
    // Ends the first show by clearing isFirstShoot, so call it once per show, after HideOriginC2.
    void ShowOriginC2();
    int32_t GetNewLockSymbolCount() const;
    void Show();
    void Hide();

private:
    // Does nothing while there is no listener.
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot::Zellarine
