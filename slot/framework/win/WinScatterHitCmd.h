#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/WinProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// Marks, when the result arrives, which scatter cells play their landing: every scatter of the
// first three reels, the fourth reel's once one has landed, never the fifth or later; with
// `isSequence` a reel without a scatter ends the chain.
class WinScatterHitCmd : public ICommand {
public:
    bool wildCanBeScatter = false;
    bool isSequence = false;
    std::vector<bool> ReelWithScatter;  // scatters can land on that reel
    int32_t scatterID = 0;
    int32_t wildID = 0;
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void ParseScatterHitData();
    bool IsContainScatter(int32_t symbol) const;
};

}  // namespace Korvane::Slot
