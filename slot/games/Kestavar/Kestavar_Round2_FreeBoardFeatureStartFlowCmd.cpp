/*
 * Opens the start board of round 2 and keeps the job open until the screen is tapped. Execute only
 * schedules the request; the rest is driven by messages: ON_WAIT_CLICK_BOARD_SHOW reports the
 * board as waiting, and ON_CLICK_SCREEN moves the game to Idle and ends the job.
 */
#include "slot/games/Kestavar/Kestavar_Round2_FreeBoardFeatureStartFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Round2_FreeBoardFeatureStartFlowCmd::Execute(engine::Behaviour* host) {
    // The callback holds its own shared pointer to the bus, so it needs nothing from the command
    // when the delay runs out. The host is the tween's target, so killing the host's tweens also
    // drops the request.
    std::shared_ptr<IListener> bus = listener;
    // On the game clock: the wait stands while the game is paused.
    engine::Tweens::DelayedCall(
        StartBoardOpenDelay,
        [bus] {
            if (bus) bus->Broadcast(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
        },
        false)
        .SetTarget(host);
}

// Only a replay acts here: ON_SPIN_DOWN is sent in place of the player's press.
void Kestavar_Round2_FreeBoardFeatureStartFlowCmd::OnWaitClickBoardShow() {
    if (recoveryProxy && recoveryProxy->isReplay && listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void Kestavar_Round2_FreeBoardFeatureStartFlowCmd::OnClickScreen() {
    // A second tap after the job is done must not request Idle again.
    if (isJobComplete()) return;
    gameStateProxy->RequestChangeState(GameState::Idle);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Round2_FreeBoardFeatureStartFlowCmd,
            "Korvane.Slot.Kestavar.Kestavar_Round2_FreeBoardFeatureStartFlowCmd") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::Kestavar::Kestavar_Round2_FreeBoardFeatureStartFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &Kestavar_Round2_FreeBoardFeatureStartFlowCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &Kestavar_Round2_FreeBoardFeatureStartFlowCmd::recoveryProxy, {{"inject"}})
        .Field("StartBoardOpenDelay", &Kestavar_Round2_FreeBoardFeatureStartFlowCmd::StartBoardOpenDelay)
        .Method("OnWaitClickBoardShow", &Kestavar_Round2_FreeBoardFeatureStartFlowCmd::OnWaitClickBoardShow,
                {MessageListenerAttribute(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &Kestavar_Round2_FreeBoardFeatureStartFlowCmd::OnClickScreen,
                {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)});
}
