#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// Takes the column the added-symbol overlay starts from while the reels still show the last
// result: M1 on top of each reel's visible rows.
class FeatureScreenSymbolCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ferrowen
