#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"

namespace Korvane::Slot {

class SlowMotionFX;

// Plays the slow-motion effects as the reels stop one by one.
class SlowMotionFXMediator : public IMediator {
public:
    engine::Ref<SlowMotionFX> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void ShowSlowMotionFX();
    void ShowEndFX();
    void ShowEndSlowMotionFX();
};

}  // namespace Korvane::Slot
