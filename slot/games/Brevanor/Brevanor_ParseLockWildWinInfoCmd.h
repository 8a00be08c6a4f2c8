#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// Holds its state until the round's feature data is read.
class Brevanor_ParseLockWildWinInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Brevanor
