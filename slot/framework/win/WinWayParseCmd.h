#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

// Ways games: one win per ways result, on every cell it marks.
class WinWayParseCmd : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot
