#pragma once

#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Sabrethil {

// Turns every reversed reel back to normal.
class FreeResetReverseReelViewCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Sabrethil
