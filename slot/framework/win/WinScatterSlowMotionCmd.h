#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/WinProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// Marks, when the result arrives, the reels that slow down before they stop: every scatter reel
// after two that hold a scatter, while the chain holds (`isSequence`: a scatter reel without one
// breaks it). It only sets flags, never clears them.
class WinScatterSlowMotionCmd : public ICommand {
public:
    bool wildCanBeScatter = false;
    bool isSequence = false;
    std::vector<bool> reelWithScatter;
    std::vector<std::string> reelSlowMotionSound;
    int32_t scatterID = 0;
    int32_t wildID = 0;
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void ParseScatterDampingData();
};

}  // namespace Korvane::Slot
