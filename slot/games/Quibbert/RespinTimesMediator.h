/*
 * Declares the mediator between the respin counter's view and the feature proxy, from which it
 * takes the number to show; the view pointer comes from its base.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/RespinTimesView.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

class RespinTimesMediator : public KeptViewMediator<IMediator, RespinTimesView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void ShowPanel();
    void SwitchSpinTime();
    void HidePanel();
};

}  // namespace Korvane::Slot::Quibbert
