/*
 * Turns the request event for the background effect into one animation on the registered view.
 * Register keeps that view and Deregister lets it go, and a request that arrives while no view is
 * kept does nothing.
 */
#include "slot/games/Varnholt/BackGroundEffectViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Varnholt/BackGroundEffectView.h"
#include "slot/games/Varnholt/FeatureEvent.h"

namespace Korvane::Slot::Varnholt {

void BackGroundEffectViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void BackGroundEffectViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void BackGroundEffectViewMediator::PlayBackGroundEffect() {
    if (view) view->PlayAnimation(BACKGROUND_EFFECT_ANIMATION);
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::BackGroundEffectViewMediator,
            "Korvane.Slot.Varnholt.BackGroundEffectViewMediator") {
    using Korvane::Slot::Varnholt::BackGroundEffectViewMediator;
    // Nothing in this class calls PlayBackGroundEffect directly, so this listener entry is what
    // ties it to the event.
    type.Base<Korvane::IMediator>().Method(
        "PlayBackGroundEffect", &BackGroundEffectViewMediator::PlayBackGroundEffect,
        {MessageListenerAttribute(Korvane::Slot::Varnholt::FeatureEvent::REQUEST_PLAY_BACKGROUND_EFFECT)});
}
