#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Crullen/FeatureProxy.h"
#include "slot/games/Crullen/MultiplyView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Crullen {

class MultiplyViewMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<MultiplyView> view;
    int32_t currentMultiply = 1;  // the multiplier the picture shows

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetMultiplier();
    void OnMultiplierComplete();
    // The picture of a multiplier: its base-2 logarithm, cut to a whole number.
    static int32_t PictureOf(int32_t multiplier);
};

}  // namespace Korvane::Slot::Crullen
