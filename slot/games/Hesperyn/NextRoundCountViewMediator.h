#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Hesperyn/FeatureProxy.h"
#include "slot/games/Hesperyn/NextRoundCountView.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

class NextRoundCountViewMediator : public IMediator {
public:
    engine::Ref<NextRoundCountView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnFeatureDataSetup();
    void OnUpdateNextRoundCount();
    void CompleteScatterFly();
};

}  // namespace Korvane::Slot::Hesperyn
