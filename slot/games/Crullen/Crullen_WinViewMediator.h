#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/win/WinViewMediator.h"
#include "slot/games/Crullen/Crullen_WinLineView.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Crullen {

class Crullen_WinViewMediator : public WinViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<Crullen_WinLineView> lineView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // The scene's own scatter lines; a trigger no payline passes through shows its plain scatter win.
    void OnScatterTrigger() override;
};

}  // namespace Korvane::Slot::Crullen
