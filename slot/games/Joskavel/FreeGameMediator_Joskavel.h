#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Joskavel/FeatureProxy_Joskavel.h"
#include "slot/games/Joskavel/FreeGameView_Joskavel.h"

#include <memory>

namespace Korvane::Slot::Joskavel {

// Runs the face change on the face layer: the huge face first when the change wins 40 total bets
// or more, then each mask of the changed result's first win fans into the face on the reels.
class FreeGameMediator_Joskavel : public IMediator {
public:
    std::shared_ptr<ReelProxy> reelProxy;                 // injected
    std::shared_ptr<FeatureProxy_Joskavel> featureProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;           // injected
    std::shared_ptr<SoundService> soundService;           // injected
    engine::Ref<FreeGameView_Joskavel> view;

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;

    void OnReelSymbolSetup();
    void OnFeaturStart();
    void OnFaceFadeOutAnim_Huge();
    void OnFaceFadeInAnimComplete_Huge();
    void OnFaceFadeOutAnimComplete_Huge(const FreeGameView_Joskavel::Grid& symbolShow,
                                        const FreeGameView_Joskavel::Hits& screenHitData);
    void OnFaceFadeInAnimComplete_Min(float x, float y, int32_t symbolChange);
    void OnFeaturComplete();

private:
    void TurnMasks(const FreeGameView_Joskavel::Grid& symbolShow, const FreeGameView_Joskavel::Hits& screenHitData);
    void Play(const std::string& name);
};

}  // namespace Korvane::Slot::Joskavel
