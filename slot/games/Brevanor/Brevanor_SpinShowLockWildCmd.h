#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// In the free Spin, with the spin command not announcing the stop data: the newly locked reels'
// wilds show while the reels roll, then the reels may stop. The spin button cuts the show short
// and then stops the reels.
class Brevanor_SpinShowLockWildCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    bool isShowingWild = false;
    bool emgclicked = false;

    void Execute(engine::Behaviour* host) override;
    void OnSpinDown();
    void OnShowLockWildComplete();
};

}  // namespace Korvane::Slot::Brevanor
