#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Varnholt/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Varnholt {

// RollComplete of a swap round: the swap the first time, the swap back the second; it waits for
// the transit reels to finish. A round without a swap goes on at once.
class Varnholt_SwitchReelCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnChangeReelComplete();
};

}  // namespace Korvane::Slot::Varnholt
