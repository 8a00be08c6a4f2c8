/*
 * Declares the mediator through which the huge bird reports its end.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Zellarine/FeatureProxy.h"
#include "slot/games/Zellarine/HugeBirdView.h"

#include <memory>

namespace Korvane::Slot::Zellarine {

class HugeBirdMediator : public KeptViewMediator<IMediator, HugeBirdView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected

    // Called by HugeBirdView::Hide, so a Hide through this mediator reports the end as well.
    void FinishHugeBirdAnimation();
    void Show();
    void Hide();
};

}  // namespace Korvane::Slot::Zellarine
