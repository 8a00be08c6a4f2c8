/*
 * Runs the base scene's win display and then moves the game to AfterShowWin. Execute sends the
 * requests and returns with the job still open; ON_SCROLLING_END calls OnScrollingEnd, which
 * closes the job and requests the next state.
 */
#include "slot/framework/link/BaseShowWinCmd_Link.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void BaseShowWinCmd_Link::Execute(engine::Behaviour*) {
    if (!listener) return;
    // Coming back from Link skips this request but not the scrolling one below, since the
    // scrolling end is what lets the command finish.
    if (gameStateProxy->backFromScene() != GameScene::Link) listener->Broadcast(WinEvent::REQUEST_SHOW_WIN);
    listener->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
}

void BaseShowWinCmd_Link::OnScrollingEnd() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::AfterShowWin);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseShowWinCmd_Link, "Korvane.Slot.BaseShowWinCmd_Link") {
    using Korvane::Slot::BaseShowWinCmd_Link;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &BaseShowWinCmd_Link::gameStateProxy, {{"inject"}})
        .Method("OnScrollingEnd", &BaseShowWinCmd_Link::OnScrollingEnd,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SCROLLING_END)});
}
