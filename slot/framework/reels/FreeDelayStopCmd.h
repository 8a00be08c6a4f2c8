#pragma once

#include "engine/tween/Tween.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/FreeStripCut.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelSetting.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

// The delayed stop of a cut free spin (FreeStripCut): sets the reels' start positions, draws the
// damping cells, then after the delay completes and broadcasts "ReelEvent.ON_SPIN_DATA_SETUP", on
// which the reels take the round's stops. It stands in the Spin state beside the free-spin request
// whose own data-setup broadcast is off. A title derives it: its constructor sets `rule`, and the
// two counts come from its feature model.
class FreeDelayStopCmd : public ICommand {
public:
    std::shared_ptr<ReelProxy> reelProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;      // injected
    std::shared_ptr<ReelSetting> reelSetting;  // scene data: its normalSpeed is read
    int32_t minRollingCount = 4;
    FreeStripCut rule;

    FreeDelayStopCmd() = default;
    FreeDelayStopCmd(const FreeDelayStopCmd&) = delete;
    FreeDelayStopCmd& operator=(const FreeDelayStopCmd&) = delete;
    // A pending release calls back into the command: it goes with it.
    ~FreeDelayStopCmd() override;

    void Execute(engine::Behaviour* host) override;
    void DoReset() override;
    void Sleep() override;
    // The damping cells above the window, when the rule draws them.
    void RefreshScreenSymbol();
    // The seconds of this round's delay.
    float DelaySeconds() const;

    virtual int32_t FirstRoundCut() const { return 0; }
    virtual int32_t RoundCut() const { return 0; }

private:
    void Release();

    engine::Tween delay_;
};

}  // namespace Korvane::Slot
