/*
 * Links the added-spins view to the scatter positions and round data it presents; both proxies
 * must be injected before a presentation can start.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "slot/games/Sabrethil/FreeMaxRoundUpdateView.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

class FreeMaxRoundUpdateViewMediator : public KeptViewMediator<IMediator, FreeMaxRoundUpdateView> {
public:
    // With 0 or 1 positions SetFreeSpinTimes reports completion without playing the view.
    static constexpr size_t kFewestScatters = 2;

    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;                  // injected

    void SetFreeSpinTimes();
    void FreeSpinMax();
    void OnAddRoundCountComplete();
};

}  // namespace Korvane::Slot::Sabrethil
