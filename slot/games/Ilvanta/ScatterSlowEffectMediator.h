#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"

#include <memory>

namespace Korvane::Slot::Ilvanta {

class ScatterSlowEffect;

// Starts the slow-motion effect as the third reel damps when the fourth will turn slowly, and
// stops it as the fourth damps.
class ScatterSlowEffectMediator : public IMediator {
public:
    static constexpr int32_t SLOW_REEL = 3;

    engine::Ref<ScatterSlowEffect> view;   // the registered view
    std::shared_ptr<ReelProxy> reelProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnSingleReelDamping();
};

}  // namespace Korvane::Slot::Ilvanta
