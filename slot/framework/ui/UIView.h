#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/state/GameState.h"

namespace Korvane::Slot {

// The base of the slot game's state-driven controls: its mediator hands it every change of the
// game state, and it passes the change to the hook of the current scene. Subclasses override
// only the hooks of the scenes they react to.
class UIView : public engine::Behaviour, public IView {
public:
    virtual void ProcessBaseSceneUI(GameState state);
    virtual void ProcessFreeSceneUI(GameState state);
    virtual void ProcessLinkSceneUI(GameState state);
    virtual void ProcessLuckyDrawSceneUI(GameState state);

    // Single scene values only: Init, Gamble, Bonus, None or a combination of flags reach no hook.
    void OnStateChange(GameState state, GameScene scene);

protected:
    UIView() = default;
    UIView(const UIView&) = default;
};

}  // namespace Korvane::Slot
