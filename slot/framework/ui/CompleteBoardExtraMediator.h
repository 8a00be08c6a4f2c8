#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class CompleteBoardExtraView;

// Chooses the complete board by the free game's win when the complete chain comes on screen.
class CompleteBoardExtraMediator : public KeptViewMediator<IMediator, CompleteBoardExtraView> {
public:
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected

    bool GetFreeGameHasWin() const;

protected:
    void AfterRegister() override;
};

}  // namespace Korvane::Slot
