#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

class FreeGameBackgroundView;

class FreeGameBackgroundMediator : public KeptViewMediator<IMediator, FreeGameBackgroundView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void ChangeFreeGameBackground();
    // A free game left in play comes back on the background its last stage change turned to.
    void OnFreeGameResume();
};

}  // namespace Korvane::Slot::Ellowyn
