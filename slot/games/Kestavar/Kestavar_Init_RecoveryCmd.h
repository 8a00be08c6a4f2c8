#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Init scene: the free-game round a recovered spin was in, from the recovery record's extra info.
// A text that names neither round resumes round 1, so the free scene still has a root to show.
class Kestavar_Init_RecoveryCmd : public ICommand {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected

    void Execute(engine::Behaviour*) override {}
    void OnRecoveryDataSetup();
};

}  // namespace Korvane::Slot::Kestavar
