#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// Once per free spin, waits while the multiplier rises to the coming spin's.
class FreeAddMultipleCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnMultipleUpdateComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Sabrethil
