#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Fennick/MultipllierView.h"

#include <memory>

namespace Korvane::Slot::Fennick {

class MultipllierMediator : public IMediator {
public:
    engine::Ref<MultipllierView> view;
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;          // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;      // injected
    int32_t curMultiplier = 0;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnFreeGameInit();
    void CheckNeedUpdate();
    void UpdateComplete();
};

}  // namespace Korvane::Slot::Fennick
