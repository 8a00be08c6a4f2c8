#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/agent/GameBridgeProxy.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class ReelView;

// Connects the reel set with the bus: starts the reels on a spin request, hands them the result's
// stop values and strips, forwards the player's stop, redraws on request, hides and shows cells
// while wins are shown; and turns every report of the reel set into a bus message.
class ReelViewMediator : public IMediator {
public:
    // The spin result, the init reply's strips, the speed-up, tutorial and win flags.
    std::shared_ptr<IReelDataSource> reelDataSource;  // injected
    engine::Ref<ReelView> view;
    std::shared_ptr<ReelProxy> reelProxy;              // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;    // injected
    std::shared_ptr<GameBridgeProxy> gameBridgeProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    virtual void DoSpin();
    void OnSpinDataSetup();
    void OnRefreshStrip();
    void OnSpinButtonDown();
    void GetAllSymbolPos();
    void ForceAllReelStop();
    void RefreshReelByStripPos();
    void RefreshReelByScreenSymbol();
    void SetCurrentStripPos();
    void OnChangeSymbol();
    void OnToggleSymbol();
    void OnForcePlaySymbol();
    void OnHideSymbol();
    void OnShowSymbol();
    void OnHideSymbolPos();
    void OnShowSymbolPos();
    void OnWinClear();
    void OnShowWin();
    void OnSuspend();
    void OnUnsuspend();

    // Reports of the reel set; the column concerned is in the rolling record's curReelIndex.
    void OnSingleReelSpin();
    void OnSingleReelCanStop();
    void OnSingleReelDamping();
    void OnSingleReelStop();
    void OnSymbolAppear(int32_t reelIndex, int32_t id);
    virtual void OnAllReelStop();
    void OnReelTouch();
    void OnItemDropPlayComplete();

protected:
    // The rolling record, shared with the reel set for as long as the reel model lives.
    std::shared_ptr<ReelRollingInfo> RollingInfo() const;

private:
    // Picks the landing cell of the spin's treasure drop and hands the drop to the reel set.
    void SetUpItemDrop();
    void Broadcast(const char* name);
    // The suspend key the lobby buffered with `call`, or empty.
    std::string BufferedKey(const char* call);
};

}  // namespace Korvane::Slot
