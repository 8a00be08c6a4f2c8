#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// The round's wins animate M1 on locked reels.
class FeatureWinInfoParser : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnFeatureDataComplete();
};

}  // namespace Korvane::Slot::Ferrowen
