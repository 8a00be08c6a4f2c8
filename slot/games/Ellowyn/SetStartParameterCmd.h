#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Where the free game starts: the win of the base round that started it, and the round display
// and the cell backgrounds set for the first stage.
class SetStartParameterCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ellowyn
