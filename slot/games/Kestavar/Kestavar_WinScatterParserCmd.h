#pragma once

#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// The base game's trigger: "freeGame_01" to "freeGame_03" start round 1.
class Kestavar_WinScatterParserCmd : public WinScatterParserCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Kestavar
