#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

class FreeGameBackgroundView;

class FreeGameBackgroundMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<FreeGameBackgroundView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ChangeFreeGameBackground();
};

}  // namespace Korvane::Slot::Ellowyn
