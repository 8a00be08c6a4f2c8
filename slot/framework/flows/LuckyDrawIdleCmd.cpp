/*
 * Waits in the lucky draw's Idle state for the player's pick. Execute broadcasts the request that
 * lets the pick screen take a selection and leaves the job open; the screen's result message then
 * calls OnRequestLuckyDrawResult, which asks for Prespin and closes the job.
 */
#include "slot/framework/flows/LuckyDrawIdleCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/ui/LuckyDrawEvent.h"

namespace Korvane::Slot {

void LuckyDrawIdleCmd::Execute(engine::Behaviour*) { listener->Broadcast(LuckyDrawEvent::REQUEST_CAN_SELECT); }

void LuckyDrawIdleCmd::OnRequestLuckyDrawResult() {
    gameStateProxy->RequestChangeState(GameState::Prespin);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyDrawIdleCmd, "Korvane.Slot.LuckyDrawIdleCmd") {
    using Korvane::Slot::LuckyDrawIdleCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LuckyDrawIdleCmd::gameStateProxy, {{"inject"}})
        .Method("OnRequestLuckyDrawResult", &LuckyDrawIdleCmd::OnRequestLuckyDrawResult,
                {MessageListenerAttribute(Korvane::Slot::LuckyDrawEvent::REQUEST_LUCKY_DRAW_RESULT)});
    // LuckyDrawPrespinFlowCmd::BackToPick asks for this state too, so a pick that failed leads
    // here again.
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::LuckyDrawIdleCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Idle));
}
