#pragma once

#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Crullen {

// After a free round's wins, waits while the picture turns to the coming round's multiplier.
class MultiplierFeatureCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnMultiplierComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Crullen
