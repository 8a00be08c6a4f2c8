#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Quastel/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Quastel {

// Reads the free spin's collection and turns the M symbols of earlier doors gold on its strips.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot::Quastel
