#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Reads the round taken into the feature model: a base round's cascade, or a free round's
// cascade with its stage.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot::Ellowyn
