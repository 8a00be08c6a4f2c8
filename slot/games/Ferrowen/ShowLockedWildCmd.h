#pragma once

#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// Once the round is parsed, the locked reels show their lock and the locks before rolling play.
class ShowLockedWildCmd : public ICommand {
public:
    void Execute(engine::Behaviour*) override {}
    void OnDataSetUp();
};

}  // namespace Korvane::Slot::Ferrowen
