#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

class RoundStageOnGameUIView;

// Raises the bottom bar's stage number at each stage change.
class RoundStageOnGameUIMediator : public KeptViewMediator<IMediator, RoundStageOnGameUIView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void ChangeRoundStageOnGameUI();
    // A free game left in play comes back in the stage its rounds reached.
    void OnFreeGameResume();
};

}  // namespace Korvane::Slot::Ellowyn
