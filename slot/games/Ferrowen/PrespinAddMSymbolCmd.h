#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// Before the free spin, two M1 on top of every open reel: the overlay pushes the first in, a
// firework inserts the second, then the reels are rewritten with the result and shown again.
class PrespinAddMSymbolCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void Execute(engine::Behaviour*) override {}
    void OnFeatureDataSetUp();
    void OnShowMSymbolComplete();
    void OnAddMSymbolComplete();
    void ToggleAllScreenSymbol(bool visible);
};

}  // namespace Korvane::Slot::Ferrowen
