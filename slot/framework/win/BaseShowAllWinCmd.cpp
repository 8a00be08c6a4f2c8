/*
 * Hands the show-all presentation over by message and waits for its end. Execute completes nothing
 * itself; ON_SHOW_ALL_WIN_COMPLETE leads to OnShowAllWinComplete, which closes the job and
 * requests the next state.
 */
#include "slot/framework/win/BaseShowAllWinCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"

namespace Korvane::Slot {

void BaseShowAllWinCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(WinEvent::REQUEST_SHOW_ALL_WIN);
}

void BaseShowAllWinCmd::OnShowAllWinComplete() {
    // The job is closed before the state request, so anything that the request sets off already
    // finds this command finished.
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::ShowWin);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseShowAllWinCmd, "Korvane.Slot.BaseShowAllWinCmd") {
    using Korvane::Slot::BaseShowAllWinCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &BaseShowAllWinCmd::gameStateProxy, {{"inject"}})
        .Field("winProxy", &BaseShowAllWinCmd::winProxy, {{"inject"}})
        .Method("OnShowAllWinComplete", &BaseShowAllWinCmd::OnShowAllWinComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN_COMPLETE)});
}
