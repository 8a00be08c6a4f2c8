/*
 * Declares the mediator between the full-win messages and FullWinView; the handlers read their
 * choice of presentation from the injected FeatureProxy and also answer when no view is
 * registered.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/FullWinView.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

class FullWinMediator : public KeptViewMediator<IMediator, FullWinView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void ShowBaseFullWin();
    void HideFullWin();
    void PlayFullSeven();
};

}  // namespace Korvane::Slot::Quibbert
