#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ferrowen {

class LanternHitView;

// At the third reel's stop, counts the C1 of the whole result: exactly three light the lantern.
class LanternHitViewMediator : public IMediator {
public:
    static constexpr int32_t kLanternReel = 2;
    static constexpr int32_t kLanternSymbol = 1;
    static constexpr int32_t kLanternCount = 3;

    engine::Ref<LanternHitView> view;
    std::shared_ptr<ReelProxy> reelProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;  // injected

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;
    void OnSingleReelDamping();
};

}  // namespace Korvane::Slot::Ferrowen
