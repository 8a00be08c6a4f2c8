#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/BackgroundControlView.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// Switches the registered background from the scene just left to the current one on request.
class BackgroundControlMediator : public KeptViewMediator<IMediator, BackgroundControlView> {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void SwitchBackground();
};

}  // namespace Korvane::Slot
