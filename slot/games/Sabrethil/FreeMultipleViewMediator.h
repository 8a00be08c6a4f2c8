#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "slot/games/Sabrethil/FreeMultipleView.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

class FreeMultipleViewMediator : public IMediator {
public:
    engine::Ref<FreeMultipleView> view;
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<SoundService> soundService;            // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnMultipleUpdate();
    void OnShowStartBoard();
    void OnMultiplesUpdateComplete();
};

}  // namespace Korvane::Slot::Sabrethil
