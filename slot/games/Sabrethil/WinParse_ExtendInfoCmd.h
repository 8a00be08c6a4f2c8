#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// Reads the spin's record, which turns the reels, and where its scatters stand.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    static constexpr int32_t kScatter = 1;

    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;                    // injected
    std::shared_ptr<ReelProxy> reelProxy;                  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();

private:
    RoundRecord RecordInView();
    void CollectScatters();
};

}  // namespace Korvane::Slot::Sabrethil
