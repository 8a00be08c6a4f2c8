#pragma once

#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// After the spin the reels that locked in it show their lock again.
class ShowNewLockWildCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ferrowen
