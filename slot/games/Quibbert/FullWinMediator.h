#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/FullWinView.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

class FullWinMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<FullWinView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowBaseFullWin();
    void HideFullWin();
    void PlayFullSeven();
};

}  // namespace Korvane::Slot::Quibbert
