#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class WinView;

// Joins the win display to the bus and the win model: the show-all and show-win requests, the
// layer's build when the reels have placed their symbols, clears, the scatter trigger, and the
// notices the reels and the flow commands wait for.
class WinViewMediator : public IMediator {
public:
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    engine::Ref<WinView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // Games override it to change what the trigger shows.
    virtual void OnScatterTrigger();

    void DoShowAllWin();
    void OnShowAllWinComplete();
    // No completion follows: the show-win state ends with the win count-up.
    void DoShowWin();
    void OnReelSymbolSetup();
    void ClearWin();
    void OnShowWinSymbol(engine::Vector2 pos);
    void OnHideWinSymbol(engine::Vector2 pos);
    void OnShowWinRecurring(int32_t index);
    void OnTriggerScatterComplete();

private:
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
