#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Varnholt/FeatureProxy.h"
#include "slot/games/Varnholt/TransitReelView.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Varnholt {

// Runs a reel swap on the transit reels: lights the special symbols, grows the named reel and the
// last, glides each into the other's place, shrinks them, then puts the resulting screen on the
// game's reels with its wins and totals and reports. The swap back does the same without the light.
class TransitReelViewMediator : public IMediator {
public:
    static constexpr int32_t kLastReel = FeatureExtendInfoForFreeGameResult::kLastReel;

    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<TransitReelView> view;

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;

    void DoShowSpecialSymbol();
    void SetReelSymbol();
    void DoFristReelChange();
    void DoReturnReelChange();

    void OnSpecialSymbolComplete();
    void PlayScaleEffect(bool isShrink, bool isReturn);
    void OnReelScaleFeatureComplete();
    void OnTransitComplete();
    void OnShrinkComplete(bool isChanged);
    void OnFeatureComplete() {}

    // What the console says of the round's swap; empty without one.
    std::string ConsoleLine() const;

private:
    void PlaySound(const std::string& name);
    // A completion step of a tween, dropped once the view has gone.
    TransitReelView::Done Then(void (TransitReelViewMediator::*step)());
};

}  // namespace Korvane::Slot::Varnholt
