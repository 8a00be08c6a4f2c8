#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"
#include "slot/games/Sabrethil/FreeMaxRoundUpdateView.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

class FreeMaxRoundUpdateViewMediator : public IMediator {
public:
    static constexpr size_t kFewestScatters = 2;

    engine::Ref<FreeMaxRoundUpdateView> view;
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;                  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetFreeSpinTimes();
    void FreeSpinMax();
    void OnAddRoundCountComplete();
};

}  // namespace Korvane::Slot::Sabrethil
