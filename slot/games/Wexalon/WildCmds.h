#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Wexalon {

// Base game: holds the state while the wild multiplier shows, when a winning line holds a wild
// and the multiplier is above 1.
class BaseWildMultiplierCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnShowComplete() { SetisJobComplete(true); }
};

// Free game: holds the state while this spin's new locked wilds play their lock.
class FreeIdleShowWildCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnShowNewLockWildComplete() { SetisJobComplete(true); }

protected:
    void ShowNewLockWild(bool clearWin);
};

// The same after the win display, which it clears first.
class FreeShowNewWildCmd : public FreeIdleShowWildCmd {
public:
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Wexalon
