#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <queue>

namespace Korvane::Slot::Brevanor {

class UISwordView;

// The sword row at each stage start, and the presentation of stages that scatters add.
class UISwordViewMediator : public IMediator {
public:
    engine::Ref<UISwordView> view;               // the registered view
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::queue<int32_t> roundQueue;              // added stage numbers still to announce

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void RequestShowRoundUISword();
    void RequestShowSwordRoundFeature();
    void OnAddRoundNumberComplete();

private:
    void ShowSwordRoundFeatureComplete();
};

}  // namespace Korvane::Slot::Brevanor
