/*
 * Declares the link between the feature's messages and the arrow view, with its models filled by
 * injection.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Zellarine/ArrowAnimationView.h"
#include "slot/games/Zellarine/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Zellarine {

// The view registers itself when enabled and deregisters when disabled; the handlers reach it
// through the base class's `view`.
class ArrowAnimationMediator : public KeptViewMediator<IMediator, ArrowAnimationView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    // Supplies the count of new locks that decides how strongly the arrow holds.
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void OnHobrevinHolding();
    void OnHobrevinShot();
    void OnPlayArrow();
    void Show();
    void Hide();
};

}  // namespace Korvane::Slot::Zellarine
