#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Crullen {

// Puts the scatter lines of a paid feature hit at the front of the round's wins, each with the
// hit's credit. A trigger that no payline passes through shows its plain scatter win instead.
class Crullen_WinSpecialParserCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;

protected:
    // The credit a hit shows; false when the hit adds no win.
    virtual bool CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const;
    virtual const std::vector<WinInfo>& Lines() const { return featureProxy->scatterWinInfos; }
};

}  // namespace Korvane::Slot::Crullen
