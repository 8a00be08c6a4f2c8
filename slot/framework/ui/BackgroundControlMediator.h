#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/BackgroundControlView.h"

#include <memory>

namespace Korvane::Slot {

// Switches the registered background from the scene just left to the current one on request.
class BackgroundControlMediator : public IMediator {
public:
    engine::Ref<BackgroundControlView> view;
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SwitchBackground();
};

}  // namespace Korvane::Slot
