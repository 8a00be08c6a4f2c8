#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/FreeStripCut.h"
#include "slot/framework/reels/ReelProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

// Cuts the round's free strips (FreeStripCut) and hands them to the reels. A title derives it: its
// constructor sets `rule`, RoundCut names the round's count, and the title's type binds CutStrips
// to the message its parse raises.
class FreeStripCutCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;  // injected
    FreeStripCut rule;

    void Execute(engine::Behaviour*) override {}
    // Cuts SpinProxy.strips, broadcasts "ReelEvent.REFRESH_STRIP" and completes; a cut the strips
    // cannot take is logged and leaves them whole.
    void CutStrips();
    virtual int32_t RoundCut() const { return 0; }
};

}  // namespace Korvane::Slot
