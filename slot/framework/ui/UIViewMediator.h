#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/UIView.h"

#include <memory>

namespace Korvane::Slot {

// The mediator base of the state-driven controls: while a view is registered it hears every
// change of the game state and forwards it to the view.
class UIViewMediator : public IMediator {
public:
    engine::Ref<UIView> view;                        // the last view registered; none for another kind
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SoundService> soundService;      // injected

    void Register(IView* view) override;
    // Also forgets the view when it is the one kept, so nothing reaches a view that has gone.
    void Deregister(IView* view) override;
    // Hands the current state and scene to the view; a mediator with more views overrides it.
    virtual void DoStateChange();

    void OnStateChange();
};

}  // namespace Korvane::Slot
