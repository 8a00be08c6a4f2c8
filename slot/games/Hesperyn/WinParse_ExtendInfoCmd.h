#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Hesperyn/FeatureProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Hesperyn {

// Reads the free spin's record with the one before it, finds the spin's scatters and numbers the
// landing sound of each reel that holds one.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::string scatterHitSoundName = "Sound_FreeHit0";
    FeatureExtendInfoForFreeGameResult dummyFreeExtendInfo;  // the spin before the first: all 0, never changed

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
    void CheckScatterPos();

private:
    static constexpr int32_t kScatter = 1;
};

}  // namespace Korvane::Slot::Hesperyn
