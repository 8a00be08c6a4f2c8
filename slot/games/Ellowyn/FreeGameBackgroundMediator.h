#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

class FreeGameBackgroundView;

class FreeGameBackgroundMediator : public KeptViewMediator<IMediator, FreeGameBackgroundView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void ChangeFreeGameBackground();
};

}  // namespace Korvane::Slot::Ellowyn
