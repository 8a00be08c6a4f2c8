#pragma once

#include "slot/framework/link/LinkLockSymbolControlMediator.h"

#include <memory>

namespace Korvane::Slot::Norvessa_Fire {

class FeatureProxy;

// The grid on the bus with the game's names, and its first lock's completion after a pause.
class LockSymbolControlMediator : public LinkLockSymbolControlMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void FirstLockComplete() override;
    void FirstLockFire();
    void ParseLockSymbolFire();
    void OnLinkDataSetupFire();
    void OnWaveSymbol();
    // The respins ran out: every cell's one-short-of-grand effect goes out.
    void HideMiGrandEffect();
    void C3ShakeCamera();
    void Ignore() {}
};

}  // namespace Korvane::Slot::Norvessa_Fire
