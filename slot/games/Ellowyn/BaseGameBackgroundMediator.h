/*
 * Declares the go-between for the background view and the bus; the view pointer its methods use
 * comes from the KeptViewMediator base.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ellowyn {

class BaseGameBackgroundView;

class BaseGameBackgroundMediator : public KeptViewMediator<IMediator, BaseGameBackgroundView> {
public:
    std::shared_ptr<CameraProxy> cameraProxy;  // injected

    void PlayLandingAnimation();
    // Called by the view, which passes its own cameraTypeIndex.
    void ShakeCamera(int32_t shakeType);
    void OnLandingAnimationEnd();
};

}  // namespace Korvane::Slot::Ellowyn
