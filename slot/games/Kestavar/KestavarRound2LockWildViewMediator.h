#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/KestavarRound2LockWildView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's figures on the bus: each spin's multiply, jump-out and jump-in phases, the full
// grid's hit, the wild written into the reels and the marked figures' win animation.
class KestavarRound2LockWildViewMediator : public KeptViewMediator<IMediator, KestavarRound2LockWildView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    bool isRecovery = false;

    void OnRound2Start();
    void OnReelSymbolSetup();
    void ShowNewLockWild();
    void OnSingleReelStop();
    void OnAllReelStop();
    void OnRequestShowAllWin();
    void Recovery();
    void OnRequestShowStartBoard();
    void PlayAllWinWild();
    void OnWinWildComplete();
    void OnMultiplyKestavarComplete();
    void OnJumpOutComplete();
    void OnJumpInComplete();
    void OnJumpInEffect();
    void RequestChangeAllSymbol();
    void PlayFX(const char* name);
    // The multiply sound of a grid of `figures` figures.
    static const char* MultiplySound(int32_t figures);

protected:
    void AfterRegister() override;
};

}  // namespace Korvane::Slot::Kestavar
