#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// A released column jumps to its start position without redrawing, so the symbols that enter next
// are spliced onto those on screen. This edits the strip at each release so that a guarded symbol
// does not show twice in the window across the splice. It never holds up its state.
class ReelStripCutCmd : public ICommand {
public:
    std::shared_ptr<ReelProxy> reelProxy;             // injected
    std::shared_ptr<IReelDataSource> reelDataSource;  // injected: the result's screen rows
    std::vector<int32_t> checkIDs;
    bool customReplaceSymbolID = false;
    int32_t replaceSymbolID = 0;

    ReelStripCutCmd() { isLazy = true; }

    void Execute(engine::Behaviour* host) override;
    void OnSingleReelCanStop();
};

}  // namespace Korvane::Slot
