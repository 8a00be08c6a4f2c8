#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/RespinTimesView.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

class RespinTimesMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<RespinTimesView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowPanel();
    void SwitchSpinTime();
    void HidePanel();
};

}  // namespace Korvane::Slot::Quibbert
