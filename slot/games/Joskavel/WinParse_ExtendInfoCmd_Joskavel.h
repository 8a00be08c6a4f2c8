#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Joskavel/FeatureProxy_Joskavel.h"

#include <memory>

namespace Korvane::Slot::Joskavel {

// Reads the free round's face change, and holds its win back from the round's totals until the
// change is shown.
class WinParse_ExtendInfoCmd_Joskavel : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                 // injected
    std::shared_ptr<FeatureProxy_Joskavel> featureProxy;  // injected
    FreeRecord freeExtendInfo;                            // the record read last

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
    void FeatureDataProcess();
};

}  // namespace Korvane::Slot::Joskavel
