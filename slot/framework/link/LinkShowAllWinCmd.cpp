/*
 * Ends the ShowAllWin step as soon as it starts and moves the game on to ShowWin.
 */
#include "slot/framework/link/LinkShowAllWinCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

namespace Korvane::Slot {

void LinkShowAllWinCmd::Execute(engine::Behaviour*) {
    // The job is marked complete before the state change is requested, so the command no longer
    // counts as running when the request is handled.
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::ShowWin);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkShowAllWinCmd, "Korvane.Slot.LinkShowAllWinCmd") {
    using Korvane::Slot::LinkShowAllWinCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &LinkShowAllWinCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &LinkShowAllWinCmd::gameStateProxy, {{"inject"}});
}
