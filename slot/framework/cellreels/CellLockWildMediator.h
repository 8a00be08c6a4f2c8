#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/cellreels/CellLockWildView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

// The part of a title's one-cell lock-wild mediator that every such title plays alike: the
// overlays laid over the reels once they are set up, and the overlay stepping aside while the win
// display animates its cell's symbol.
class CellLockWildMediator : public KeptViewMediator<IMediator, CellLockWildView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;    // injected

    void OnReelSymbolSetup();
    void OnWinSymbolShow();
};

}  // namespace Korvane::Slot
