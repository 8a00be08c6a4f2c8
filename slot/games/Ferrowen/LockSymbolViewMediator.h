#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ferrowen {

class LockSymbolView;

// Drives the lock layer from the bus. The messages the flow waits for are raised also without a
// lock layer in the scene, so that a round never waits for a view that is not there.
class LockSymbolViewMediator : public IMediator {
public:
    static constexpr float kLockBeforeRollingSeconds = 1.0f;

    engine::Ref<LockSymbolView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    LockSymbolViewMediator() = default;
    ~LockSymbolViewMediator() override;

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;

    void OnRequestShowNewLockWild();
    void OnRequestShowLockedWild();
    void PlayLockReelBeforeRolling();
    void OnRequestHideLockWild();
    void OnLockAllReel();
    void OnReelDamping();
    void OnReelCanStop();
    void OnSingleReelStop();
    void OnFinalLockComplete();
    void OnAllLockReelEffectComplete();

private:
    engine::Tween beforeRolling_;
};

}  // namespace Korvane::Slot::Ferrowen
