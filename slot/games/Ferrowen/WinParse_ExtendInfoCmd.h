#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// Reads the free round's locks and strip cut once the spin's data are in, and starts the second
// free-game music in the first round with three or more reels locked.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot::Ferrowen
