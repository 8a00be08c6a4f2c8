#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/WinProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

// Scatter pays of the hits that start or go with a feature, put ahead of the line or ways wins
// the parser of the same result listed.
class WinSpecialParserCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    int32_t scatterID = 1;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
