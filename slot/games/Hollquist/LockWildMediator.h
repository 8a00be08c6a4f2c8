#pragma once

#include "slot/framework/cellreels/CellLockWildMediator.h"
#include "slot/games/Hollquist/FeatureProxy.h"
#include "slot/games/Hollquist/LockWildView.h"

#include <memory>

namespace Korvane::Slot::Hollquist {

// Shows the overlay wilds of a spin's cells locked earlier as soon as its grid is read.
class LockWildMediator : public CellLockWildMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void OnDataSetup();
    void OnFreeGameComplete();
};

}  // namespace Korvane::Slot::Hollquist
