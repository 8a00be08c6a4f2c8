#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/UIViewMediator.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <memory>
#include <optional>

namespace Korvane::Slot {

class CBWView;

// Joins the credit, bet and win bar to the bus and the models: the bet in Idle, the count-up the
// show-win state asks for, and the big-win tables the bar brings from the scene.
class CBWViewMediator : public UIViewMediator {
public:
    std::shared_ptr<BalanceProxy> balanceProxy;                              // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;                            // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;                          // injected
    std::shared_ptr<SpinProxy> spinProxy;                                    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;                          // injected
    std::optional<WinScrollingSetting::ScrollingSetting> usedScrollSetting;  // of the last count-up request

    bool isAutoPlay() const { return autoPlayProxy && autoPlayProxy->isAutoPlaying(); }
    // The registered bar, or none.
    CBWView* cbwView() const;
    // The bar already stands at the win the balance holds: a count-up of it counts nothing and
    // ends at once.
    bool ShowsWin() const;

    // Also hands the bar's big-win tables to the scrolling model.
    void Register(IView* view) override;

    void OnTotalBetPlus();
    void OnTotalBetDecrease();
    void OnTotalBetSubtract();
    // Every count-up ends here, whoever counted it.
    void OnScrollingEnd();
    engine::Coroutine DelayCheckUsingCard();

    void OnBetChange();
    void OnChangeBetSound();
    void OnRefreshCBW();
    void OnRequestScrolling();
    void OnRequestScrollEnd();
    void OnWinClear();
    void OnSpinGoodLuck();
    void OnSpinEndWithoutWin();
    void OnStopScrolling();
    void OnReelStartRolling();
    void OnAutoPlayStateChange();
    void OnGameStateChange();
    void OnSpinDataSetup();

private:
    bool InIdle() const;
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
