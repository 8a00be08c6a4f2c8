#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/ui/GameCamera.h"
#include "slot/framework/ui/SubGameCameraView.h"

#include <memory>

namespace Korvane::Slot {

// Plays the requested shake on the registered rig and lends it a feature scene's placement while
// that scene's sub view is registered. It hears the bus while any of its views is registered.
class GameCameraMediator : public IMediator {
public:
    engine::Ref<GameCamera> view;
    std::shared_ptr<CameraProxy> cameraProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void RequestShake();
    void OnShakeComplete();
    // Requests a shake of whatever type the model holds.
    void DummyRequest();

private:
    engine::Ref<SubGameCameraView> subView_;
};

}  // namespace Korvane::Slot
