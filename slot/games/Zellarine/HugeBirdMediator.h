#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Zellarine/FeatureProxy.h"
#include "slot/games/Zellarine/HugeBirdView.h"

#include <memory>

namespace Korvane::Slot::Zellarine {

class HugeBirdMediator : public IMediator {
public:
    engine::Ref<HugeBirdView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void FinishHugeBirdAnimation();
    void Show();
    void Hide();
};

}  // namespace Korvane::Slot::Zellarine
