#pragma once

#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// After the win show the reels that locked in the round show their lock again.
class ShowWinHideLockWildCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ferrowen
