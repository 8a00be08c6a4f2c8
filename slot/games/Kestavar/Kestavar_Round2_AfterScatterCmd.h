#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Kestavar/KestavarRound2LockWildViewMediator.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's AfterScatter: the winning figures play the wild's win animation.
class Kestavar_Round2_AfterScatterCmd : public ICommand {
public:
    std::shared_ptr<KestavarRound2LockWildViewMediator> kestavarRound2LockWildMediator;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnWinAnimationComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Kestavar
