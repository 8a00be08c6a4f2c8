#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

// What the scatter commands that read the result screen when it arrives share: which cells hold
// a scatter and the models they read and mark.
class ScatterScreenCmd : public ICommand {
public:
    bool wildCanBeScatter = false;
    bool isSequence = false;  // a scatter reel without a scatter ends the chain
    int32_t scatterID = 0;
    int32_t wildID = 0;
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    bool IsContainScatter(int32_t symbol) const {
        return symbol == scatterID || (wildCanBeScatter && symbol == wildID);
    }
};

}  // namespace Korvane::Slot
