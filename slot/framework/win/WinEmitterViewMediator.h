#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <memory>

namespace Korvane::Slot {

class WinEmitterView;

// Starts the emitter of the round's level when a count-up starts and stops every one at its end.
class WinEmitterViewMediator : public KeptViewMediator<IMediator, WinEmitterView> {
public:
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected

    void OnShowWinStart();
    void OnShowWinComplete();
};

}  // namespace Korvane::Slot
