#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Joskavel/BonusGameView_Joskavel.h"
#include "slot/games/Joskavel/FeatureProxy_Joskavel.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Joskavel {

// The bonus wheel's game on the bus: opens it, takes the spin press (by itself in a replay),
// spins to the server's multiplier and shows the board until it closes.
class BonusGameMediator_Joskavel : public IMediator {
public:
    engine::Ref<BonusGameView_Joskavel> view;
    std::shared_ptr<FeatureProxy_Joskavel> featureProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;           // injected
    std::shared_ptr<SoundService> soundService;           // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;         // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;       // injected
    bool isWaiting = false;

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;

    void OnBonusStart();
    void OnReelWaiting();
    void OnStartButtonClick();
    void OnSpinDamping();
    void OnSpinComplete();
    void OnBonusComplete();
    void PlaySuperFX(const std::string& name);

private:
    engine::Tween replay_;
};

}  // namespace Korvane::Slot::Joskavel
