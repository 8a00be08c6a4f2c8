#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

class ScatterView;

class ScatterMediator : public IMediator {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<ScatterView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetScatter();
    void ScatterTriggered();
    void OnAllReelStop();
    void OnScatterShowEnd();
};

}  // namespace Korvane::Slot::Ellowyn
