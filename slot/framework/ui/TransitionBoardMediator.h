#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/ui/TransitionBoardView.h"

#include <memory>

namespace Korvane::Slot {

// Writes the round's total of free spins on the board as soon as it registers: the board is
// enabled by the transition that leads into the free game.
class TransitionBoardMediator : public KeptViewMediator<IMediator, TransitionBoardView> {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected

protected:
    void AfterRegister() override;
};

}  // namespace Korvane::Slot
