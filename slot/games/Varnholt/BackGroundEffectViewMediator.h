#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"

namespace Korvane::Slot::Varnholt {

class BackGroundEffectView;

// Plays the background's effect when a swap lights a high symbol.
class BackGroundEffectViewMediator : public IMediator {
public:
    static constexpr const char* BACKGROUND_EFFECT_ANIMATION = "BackGroundEffect";

    engine::Ref<BackGroundEffectView> view;

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;
    void PlayBackGroundEffect();
};

}  // namespace Korvane::Slot::Varnholt
