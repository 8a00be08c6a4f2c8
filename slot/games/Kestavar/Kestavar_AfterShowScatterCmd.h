#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 1's AfterScatter: figures arrive on the new wilds; a hit figure's cell shows in the wins
// as the wild.
class Kestavar_AfterShowScatterCmd : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnFeatureComplete();
};

}  // namespace Korvane::Slot::Kestavar
