/*
 * Runs the reveal of the pick. Execute sends the start request and leaves the job open; the
 * screen's completion message calls OnLuckyDrawSelectComplete, which asks for RollComplete and
 * closes the job.
 */
#include "slot/framework/flows/LuckyDrawSpinCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/ui/LuckyDrawEvent.h"

namespace Korvane::Slot {

void LuckyDrawSpinCmd::Execute(engine::Behaviour*) { listener->Broadcast(LuckyDrawEvent::REQUEST_SETECT_START); }

void LuckyDrawSpinCmd::OnLuckyDrawSelectComplete() {
    gameStateProxy->RequestChangeState(GameState::RollComplete);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyDrawSpinCmd, "Korvane.Slot.LuckyDrawSpinCmd") {
    using Korvane::Slot::LuckyDrawSpinCmd;
    // The listener entry is this command's way out of the Spin state: without it the completion
    // message would go unheard and the job would stay open.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LuckyDrawSpinCmd::gameStateProxy, {{"inject"}})
        .Method("OnLuckyDrawSelectComplete", &LuckyDrawSpinCmd::OnLuckyDrawSelectComplete,
                {MessageListenerAttribute(Korvane::Slot::LuckyDrawEvent::ON_LUCKYDRAW_SELECT_COMPLETE)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::LuckyDrawSpinCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Spin));
}
