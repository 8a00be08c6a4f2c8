#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Sarvelle/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Sarvelle {

// Starts the wild flight and the counter; complete when the flight has landed.
class BallsFlyAndExtendCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected, not read

    void Execute(engine::Behaviour* host) override;
    void OnFlyAndExtendCompleted();
};

}  // namespace Korvane::Slot::Sarvelle
