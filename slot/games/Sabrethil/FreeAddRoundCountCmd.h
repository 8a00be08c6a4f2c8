#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// After a free spin with scatters, waits while the added spins are shown; none at the free game's maximum.
class FreeAddRoundCountCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnAddRoundCountComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Sabrethil
