#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Larrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Larrowen {

// Reads the free round's strip cut once the spin's data are in.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot::Larrowen
