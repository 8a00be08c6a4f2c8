#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/CameraProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ellowyn {

class BaseGameBackgroundView;

class BaseGameBackgroundMediator : public IMediator {
public:
    std::shared_ptr<CameraProxy> cameraProxy;  // injected
    engine::Ref<BaseGameBackgroundView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void PlayLandingAnimation();
    void ShakeCamera(int32_t shakeType);
    void OnLandingAnimationEnd();
};

}  // namespace Korvane::Slot::Ellowyn
