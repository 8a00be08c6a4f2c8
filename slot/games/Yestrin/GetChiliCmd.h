#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Yestrin/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Yestrin {

// After the reels stop in a round that raises the multiplier: the round's chilies fly to
// Yestrin, then the display shows the raised multiplier, before the round's wins.
class GetChiliCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnGetChiliComplete();
    void OnPlayMultiplierComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Yestrin
