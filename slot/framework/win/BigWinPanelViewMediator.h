#pragma once

#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <memory>
#include <optional>

namespace Korvane::Slot {

class CBWViewMediator;
class SpecialWinView;

// Chooses the big-win tier of the whole spin's win, starts its panel, tells the host which tier
// was reached and hands the end of the presentation to the credit bar.
class SpecialWinViewMediator : public KeptViewMediator<IMediator, SpecialWinView> {
public:
    std::shared_ptr<ScrollingProxy> scrollingProxy;                       // injected
    std::shared_ptr<BalanceProxy> balanceProxy;                           // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;                       // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;                       // injected
    std::shared_ptr<SpinProxy> spinProxy;                                 // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;                         // injected
    std::shared_ptr<CBWViewMediator> cbwViewMediator;                     // injected: the bar the panel counts with
    std::optional<WinScrollingSetting::ScrollingSetting> currentSetting;  // of the presentation running

    bool GetIsAutoPlaying() const { return autoPlayProxy && autoPlayProxy->isAutoPlaying(); }
    bool GetIsAutoPlayEmgStop() const { return autoPlayProxy && autoPlayProxy->isAutoPlayEmgStop; }

    void OnRequestScrolling();
    void OnStopScrolling();
    void PlayFiveOfAKindAnimation();
    void RequestShare();
    // A press on the panel counts as the spin press while there is something to skip or end.
    void OnClick();
    void SkipScrolling();
    void OnCompleteScrolling();
    void OnFiveOfAKindComplete();
    void RequestScreenshot();
    void OnEnterAnimationComplete();
    void OnExitAnimationComplete() {}

private:
    void Raise(const char* event, const engine::Any& param = {});
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
