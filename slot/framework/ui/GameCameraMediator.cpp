#include "slot/framework/ui/GameCameraMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/CameraEvent.h"

namespace Korvane::Slot {

void GameCameraMediator::Register(IView* registered) {
    IMediator::Register(registered);
    if (auto* sub = dynamic_cast<SubGameCameraView*>(registered)) {
        subView_ = sub;
        if (view) view->SetSubCamera(sub);
    } else if (auto* camera = dynamic_cast<GameCamera*>(registered)) {
        view = camera;
    }
}

void GameCameraMediator::Deregister(IView* leaving) {
    if (auto* sub = dynamic_cast<SubGameCameraView*>(leaving)) {
        if (subView_.Get() == sub) subView_ = nullptr;
        if (view) view->SetSubCamera(nullptr);
    } else if (auto* camera = dynamic_cast<GameCamera*>(leaving)) {
        if (view.Get() == camera) view = nullptr;
    }
    // A feature scene's views leaving must not silence the rig that stays.
    if (!view && !subView_) IMediator::Deregister(leaving);
}

void GameCameraMediator::RequestShake() {
    if (view && cameraProxy) return view->StartShake(cameraProxy->ShakeType());
    // Only a feature scene's sub view is here: no rig shakes, and a requester waiting goes on.
    OnShakeComplete();
}

void GameCameraMediator::OnShakeComplete() {
    if (listener) listener->Broadcast(CameraEvent::ON_SHAKE_COMPLETE);
}

void GameCameraMediator::DummyRequest() {
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GameCameraMediator, "Korvane.Slot.GameCameraMediator") {
    using Korvane::Slot::GameCameraMediator;
    type.Base<Korvane::IMediator>()
        .Field("cameraProxy", &GameCameraMediator::cameraProxy, {{"inject"}})
        .Method("RequestShake", &GameCameraMediator::RequestShake,
                {MessageListenerAttribute(Korvane::Slot::CameraEvent::REQUEST_SHAKE)});
}
