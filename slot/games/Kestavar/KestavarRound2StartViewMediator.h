#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Kestavar {

class KestavarRound2StartView;

// Round 2's half-boards on the bus, and the round counter of round 2's spins.
class KestavarRound2StartViewMediator : public IMediator {
public:
    engine::Ref<KestavarRound2StartView> view;
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnShowBoard();
    void OnStartComplete();
    void RoundStart();
    void UpdateCBWUI(int32_t roundNumber);
    void OnFreeGameDataSetUp();
    void OnHideBoard();
};

}  // namespace Korvane::Slot::Kestavar
