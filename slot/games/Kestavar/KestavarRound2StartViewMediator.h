#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/KestavarRound2StartView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's half-boards on the bus, and the round counter of round 2's spins.
class KestavarRound2StartViewMediator : public KeptViewMediator<IMediator, KestavarRound2StartView> {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void OnShowBoard();
    void OnStartComplete();
    void RoundStart();
    void UpdateCBWUI(int32_t roundNumber);
    void OnFreeGameDataSetUp();
    void OnHideBoard();
};

}  // namespace Korvane::Slot::Kestavar
