#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Kestavar {

class KestavarRound2LockWildView;

// Round 2's figures on the bus: each spin's multiply, jump-out and jump-in phases, the full
// grid's hit, the wild written into the reels and the marked figures' win animation.
class KestavarRound2LockWildViewMediator : public IMediator {
public:
    engine::Ref<KestavarRound2LockWildView> view;
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    bool isRecovery = false;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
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
};

}  // namespace Korvane::Slot::Kestavar
