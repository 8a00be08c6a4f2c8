#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/reels/ReelProxy.h"

#include <memory>

namespace Korvane::Slot::Quastel {

// Drops the gold screen of the last door, so the next refresh of the reels does not redraw it.
class SetRefreshSymbolNullCmd : public ICommand {
public:
    std::shared_ptr<ReelProxy> reelProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Quastel
