#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/Kestavar_R1_TMP_View.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// The message line on the bus: the big message for the first scroll, the line following the
// filed scrolls, its fade at round 1's end and its place after a recovery.
class Kestavar_R1_TMP_Mediator : public KeptViewMediator<IMediator, Kestavar_R1_TMP_View> {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected

    void OnRequestShowBigActive();
    void OnShowBigActiveComplete();
    void OnRequestMoveLeft();
    void OnRound1Over();
    void OnRecovery();
};

}  // namespace Korvane::Slot::Kestavar
