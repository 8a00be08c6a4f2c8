/*
 * Links the bus to the background view: a landing request starts the entrance, and the view calls
 * back here for the camera shake and for the end, which goes out as a completion message.
 */
#include "slot/games/Ellowyn/BaseGameBackgroundMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/games/Ellowyn/BaseGameBackgroundView.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

void BaseGameBackgroundMediator::PlayLandingAnimation() {
    if (view)
        view->PlayLandingAnimation();
    else
        OnLandingAnimationEnd();
}

void BaseGameBackgroundMediator::ShakeCamera(int32_t shakeType) {
    // The type is set before the broadcast, so a handler of the request finds it already in place.
    if (cameraProxy) cameraProxy->SetShakeType(shakeType);
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

void BaseGameBackgroundMediator::OnLandingAnimationEnd() {
    if (listener) listener->Broadcast(FeatureEvent::ON_PLAY_LANDING_ANIMATION_COMPLETED);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::BaseGameBackgroundMediator, "Korvane.Slot.Ellowyn.BaseGameBackgroundMediator") {
    using Korvane::Slot::Ellowyn::BaseGameBackgroundMediator;
    type.Base<Korvane::IMediator>()
        .Field("cameraProxy", &BaseGameBackgroundMediator::cameraProxy, {{"inject"}})
        .Method("PlayLandingAnimation", &BaseGameBackgroundMediator::PlayLandingAnimation,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::REQUEST_PLAY_LANDING_ANIMATION)});
}
