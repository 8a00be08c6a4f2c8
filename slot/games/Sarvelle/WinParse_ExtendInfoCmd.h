#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Sarvelle/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Sarvelle {

// Reads the round's special feature and strip cut once the spin's data are in.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot::Sarvelle
