#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

// Runs the wheel after the lock of the last round when the model asks for it.
class LuckyWheelStartCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void StartLuckyWheel();
    void WheelRollingCompleted();
};

}  // namespace Korvane::Slot::Quibbert
