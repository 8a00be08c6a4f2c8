/*
 * Declares the mediator between the link round's events and LinkC3ShareView. The proxies are
 * injected, and the view pointer comes from the KeptViewMediator base.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/win/WinViewMediator.h"
#include "slot/games/NorvessaWater/LinkC3ShareView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {
// Forward declarations are enough here because the header only holds shared_ptr members of these
// types. The source file includes the full definitions, which it needs to call into them.
class CameraProxy;
class ReelProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Water {

class FeatureProxy;

class LinkC3ShareViewMediator : public KeptViewMediator<IMediator, LinkC3ShareView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;        // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<CameraProxy> cameraProxy;    // injected

    void OnSymbolSetup();
    void ShowC3LockEffect();
    void OnLockEffectComplete();
    void ResetShareView() {}
    const LinkProxy::Grid* GetScreenLockState() const;
    void ShakeCamera(int32_t index);
};

}  // namespace Korvane::Slot::Norvessa_Water
