#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"

#include <memory>

namespace Korvane::Slot {

// Marks a spin's treasure drop for the reels, which carry it down on a symbol: a collection chip
// before an item when the reply holds both.
class CheckGetItemCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;  // injected

    // Works when the reply arrives, not when its state runs it.
    void Execute(engine::Behaviour* host) override;
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot
