#pragma once

#include "engine/tween/Tween.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/games/Sarvelle/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Sarvelle {

// In the free Spin: the reels roll from the end of the filler for a time that grows with the wilds
// added since the first round; then the filler goes, the special wilds become wilds and the stops
// are handed to the reels.
class FreeSpinDelayStopCmd : public ICommand {
public:
    // Reel 0 never starts inside these runs of its strip.
    static constexpr int32_t kBarredStarts[2][2] = {{13, 16}, {25, 28}};
    // Added wilds' worth of rolling that the delay is held to.
    static constexpr int32_t kMostAddedWilds = 15;
    static constexpr int32_t kWildSymbolID = 0;

    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelSetting> reelSetting;
    int32_t minRollingCount = 4;
    int32_t cloneShowWildCount = 0;

    // Seconds of rolling before the stops go to the reels: one symbol time (1 / normalSpeed) per
    // added wild, rolling symbol and filler symbol; `uncapped` before the hold to 15 added wilds.
    struct ReleaseDelay {
        float uncapped = 0;
        float seconds = 0;
    };
    static ReleaseDelay DelayTime(float normalSpeed, int32_t addedWilds, int32_t minRollingCount,
                                  int32_t cloneShowWildCount);
    // Reel 0's start: uniform over 0 to its length less 2, the barred runs left out; -1 when the
    // strip is shorter than two symbols.
    static int32_t FirstReelStart(int32_t stripLength);

    FreeSpinDelayStopCmd() = default;
    FreeSpinDelayStopCmd(const FreeSpinDelayStopCmd&) = delete;
    FreeSpinDelayStopCmd& operator=(const FreeSpinDelayStopCmd&) = delete;
    // A pending release calls back into the command: it goes with it.
    ~FreeSpinDelayStopCmd() override;

    void Execute(engine::Behaviour* host) override;
    void DoReset() override;

private:
    void Release();

    engine::Tween releaseTween_;
};

}  // namespace Korvane::Slot::Sarvelle
