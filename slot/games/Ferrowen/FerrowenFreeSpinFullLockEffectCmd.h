#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// In a round with every reel already locked, the spin waits for the full-lock effect of the last reel.
class FerrowenFreeSpinFullLockEffectCmd : public ICommand {
public:
    bool autoSpinDataSetup = false;
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected, not read
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
    void OnAllLockSymbolEffectComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Ferrowen
