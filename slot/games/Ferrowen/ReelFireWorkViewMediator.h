#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ferrowen {

class ReelFireWorkView;

// Drives the reel fireworks. Without a firework view in the scene each open reel's second M1 is
// reported at once and the celebration ends at once, so the flow never waits for a missing view.
class ReelFireWorkViewMediator : public IMediator {
public:
    engine::Ref<ReelFireWorkView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;

    void RequestShowReelEffect();
    void RequestPlayFireWork();
    void RequestAddSymbol();
    void RequestHideView();
    void RequestShowFireWork();
    void RequestShowAllReelLockFireWork();
    void OnAddSymbolComplete(int32_t index);
    void OnFireWorkReachTarget(int32_t reelIndex);
};

}  // namespace Korvane::Slot::Ferrowen
