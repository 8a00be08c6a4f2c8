#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

class Kestavar_R1_TMP_View;

// The message line on the bus: the big message for the first scroll, the line following the
// filed scrolls, its fade at round 1's end and its place after a recovery.
class Kestavar_R1_TMP_Mediator : public IMediator {
public:
    engine::Ref<Kestavar_R1_TMP_View> view;
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnRequestShowBigActive();
    void OnShowBigActiveComplete();
    void OnRequestMoveLeft();
    void OnRound1Over();
    void OnRecovery();
};

}  // namespace Korvane::Slot::Kestavar
