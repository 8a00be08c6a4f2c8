#pragma once

#include "slot/framework/cellreels/CellLockWildView.h"

#include <memory>

namespace Korvane::Slot::Hollquist {

class LockWildMediator;

// One overlay wild per cell, drawn in front of the reels, that stays while the reel under it spins.
class LockWildView : public CellLockWildView {
public:
    std::shared_ptr<LockWildMediator> mediator;  // injected

protected:
    IMediator* Mediator() const override;
};

}  // namespace Korvane::Slot::Hollquist
