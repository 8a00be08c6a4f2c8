#pragma once

#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Kestavar {

// Round 2's FeatureStart: the two half-boards show.
class Kestavar_Round2_FeatureStartCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnDoorOpen() {}
};

}  // namespace Korvane::Slot::Kestavar
