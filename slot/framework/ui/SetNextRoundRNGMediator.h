#pragma once

#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class SetNextRoundRNGView;

// Seeds the developer panel from the game's models and keeps its running credit per round.
class SetNextRoundRNGMediator : public KeptViewMediator<IMediator, SetNextRoundRNGView> {
public:
    std::shared_ptr<InitProxy> initProxy;            // injected: the game id
    std::shared_ptr<SpinProxy> spinProxy;            // injected: the round's random numbers and win
    std::shared_ptr<NetworkProxy> networkProxy;      // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;    // injected: switched off when the credit runs short
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected: the player's member id
    bool isSetup = false;

    void SetStartParameter();
    void CheckAutoPlay();
    void takeWin();
    void ChangeSkipButtonState();
    void AutoRepeat();
    void SkipFeature();

    bool CheckViewInject() const { return static_cast<bool>(view); }
    bool CheckSymbolSetupCompleted() const { return isSetup; }
    bool IsInBaseGame() const;
    void SubSpinBet();
    void CheckWhetherSwitchAutoPlayButton();
    void ShowCurrentRoundRNG();

private:
    int64_t PlayerTotalWin() const;
};

}  // namespace Korvane::Slot
