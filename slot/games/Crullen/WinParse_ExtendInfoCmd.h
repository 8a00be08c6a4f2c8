#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Crullen {

// Reads the round taken with the round after it, whose multiplier shows before it is played.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot::Crullen
