#pragma once

#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// A free round's scatters that add a stage: their trigger shows the stage scatter of the stages
// added so far, and the free game goes on in its own scene.
class Brevanor_WinScatterParserCmd_Free : public WinScatterParserCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void TriggerRespin(const WinInfo& win) override;
};

}  // namespace Korvane::Slot::Brevanor
