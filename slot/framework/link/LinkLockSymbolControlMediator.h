#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class CameraProxy;
class GameStateProxy;
class LinkLockSymbolControlView;
class LinkProxy;
class ReelProxy;
class SpinProxy;

// Puts the lock grid on the bus: the cells' positions, every spin's record, the reels' stops and
// the feature's switches between the normal and the hold-and-spin look.
class LinkLockSymbolControlMediator : public KeptViewMediator<IMediator, LinkLockSymbolControlView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected
    std::shared_ptr<CameraProxy> cameraProxy;        // injected

    virtual void FirstLockComplete();
    void RequestSwitchSpinTimes();
    void SwitchDone();
    void RequestActiveEmgStop(bool active);
    void EmgStopWhenHitGrand();
    void SetIsMiGrand(bool flag);
    bool CheckIsEMGStop() const;

    void OnSymbolSetup();
    void OnLinkDataSetup();
    void ParseLockSymbol();
    void ResetLockState();
    void OnRequestSpin();
    void OnSingleReelStop();
    void OnReelStartRolling();
    void FirstLock();
    void SwitchToLinkGame();
    void SwitchToNormal();

private:
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
