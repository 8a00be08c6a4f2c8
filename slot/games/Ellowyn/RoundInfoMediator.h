#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ellowyn {

class RoundInfoView;

// Drives the free game's board from the staged flow.
class RoundInfoMediator : public KeptViewMediator<IMediator, RoundInfoView> {
public:
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;    // injected

    void SetStartParameter();
    void SubRemainRound();
    void AddNextRound();
    void ChangeRoundInfoToNextLevel();
    // A free game left in play comes back with the stage the rounds before reached, and the bar's
    // win those rounds left.
    void OnFreeGameResume();
    // The first stage's rounds by the trigger's scatters.
    int32_t GetRemainRound() const;
    void OnChangeRoundInfoToNextLevelEnd();

protected:
    void AfterRegister() override;
};

}  // namespace Korvane::Slot::Ellowyn
