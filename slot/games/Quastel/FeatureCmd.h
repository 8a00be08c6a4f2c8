#pragma once

#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Quastel {

// Replays the spin's collection and waits until it, and any door it fills, has played.
class FeatureCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnFeatureComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Quastel
