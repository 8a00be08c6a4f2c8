/*
 * Declares the link between the message bus and the group of archer, arrow and huge bird.
 */
#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Zellarine/FeatureProxy.h"
#include "slot/games/Zellarine/HobrevinShowEffectView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Zellarine {

// The view and listener used by the methods come from the base classes and may be null, so the
// methods test them before use.
class HobrevinShowEffectMediator : public KeptViewMediator<IMediator, HobrevinShowEffectView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected

    // Writes the entry cells and their count into featureProxy, and does nothing at all without
    // it.
    void OnStartShowAtFirstTimeEnterFreeGame();
    void OnPlayHeroAndBow();
    void OnPlayFireBird();
    void OnShowHugeFireBird();
    // Also called by the view when there is no bird to animate.
    void FinishHugeBird();
    void CompleleArrowAnimation();
    void RequestChangeSymbol(engine::Vector2 cell, int32_t symbol);
    void Show();
    void Hide();
};

}  // namespace Korvane::Slot::Zellarine
