/*
 * Ends the ShowWin step as soon as it starts, marking the job complete first and then requesting
 * AfterShowWin, with nothing waited for in between.
 */
#include "slot/framework/link/LinkShowWinCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void LinkShowWinCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::AfterShowWin);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkShowWinCmd, "Korvane.Slot.LinkShowWinCmd") {
    using Korvane::Slot::LinkShowWinCmd;
    type.Base<Korvane::ICommand>().Field("gameStateProxy", &LinkShowWinCmd::gameStateProxy, {{"inject"}});
}
