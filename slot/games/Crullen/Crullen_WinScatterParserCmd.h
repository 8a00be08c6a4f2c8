#pragma once

#include "slot/framework/models/InitProxy.h"
#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/games/Crullen/FeatureProxy.h"
#include "slot/games/Crullen/ScatterLines.h"

#include <memory>
#include <vector>

namespace Korvane::Slot::Crullen {

// The base game's trigger, with the scatter lines through its scatters.
class Crullen_WinScatterParserCmd : public WinScatterParserCmd {
public:
    std::shared_ptr<InitProxy> initProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    LineTable lineTable;

    WinInfo ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result) override;

protected:
    virtual void StoreLines(std::vector<WinInfo> lines) { featureProxy->scatterWinInfos = std::move(lines); }
};

}  // namespace Korvane::Slot::Crullen
