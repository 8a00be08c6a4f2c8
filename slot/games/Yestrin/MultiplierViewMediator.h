#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Yestrin/FeatureProxy.h"
#include "slot/games/Yestrin/MultiplierView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Yestrin {

// Shows the multiplier in force from the start board on, and plays each raise before the round
// waiting for it goes on.
class MultiplierViewMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<MultiplierView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnStartBoardComplete();
    void OnCompleteBoardShow();
    void RequestPlayMultiplier();
    void RequestPlayPowerMultiplier();

private:
    void Raise(int32_t multiplier, const char* sound, const char* done);
};

}  // namespace Korvane::Slot::Yestrin
