#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/ui/UIView.h"

#include <memory>

namespace Korvane::Slot {

// The mediator base of the state-driven controls: while a view is registered it hears every
// change of the game state and forwards it to the view.
class UIViewMediator : public KeptViewMediator<IMediator, UIView> {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SoundService> soundService;      // injected

    // Hands the current state and scene to the view; a mediator with more views overrides it.
    virtual void DoStateChange();

    void OnStateChange();
};

}  // namespace Korvane::Slot
