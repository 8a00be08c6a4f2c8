#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// Puts the win to count into the balance: the free game's win so far in the Free scene, the
// spin's total in the Base scene; other scenes keep theirs.
class WinBalanceCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
