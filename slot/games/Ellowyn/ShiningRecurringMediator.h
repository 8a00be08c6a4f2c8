#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ellowyn {

class ShiningRecurringView;

// Outlines the base game's wins: all at once, then one win after another.
class ShiningRecurringMediator : public KeptViewMediator<IMediator, ShiningRecurringView> {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    int32_t recurringCount = 0;                      // the next win to outline

    void SetShiningSymbolPosition();
    void DoShiningAllWin();
    void DoShowWin();
    void ClearPlayingBoxs();
};

}  // namespace Korvane::Slot::Ellowyn
