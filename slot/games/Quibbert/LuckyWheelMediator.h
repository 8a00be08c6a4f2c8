#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/LuckyWheelView.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

class LuckyWheelMediator : public KeptViewMediator<IMediator, LuckyWheelView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void StartShowWheel();
    void ChangeSymbolCompleted();
    void ChangeToDefault();
    // The wheel has gone: recolour the locks, or report the wheel done.
    void AfterHideWheel();
};

}  // namespace Korvane::Slot::Quibbert
