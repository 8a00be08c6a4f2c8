/*
 * Starts the lucky draw scene: hides the transition, shows the UI, then chooses the next state
 * from the recovery flags. A restored pick skips Idle and goes to Prespin; a new one first has the
 * old pick's data cleared and goes to Idle.
 */
#include "slot/framework/flows/LuckyDrawInitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

namespace Korvane::Slot {

void LuckyDrawInitFlowCmd::Execute(engine::Behaviour*) {
    listener->Broadcast(TransitionEvent::REQUEST_HIDE);
    listener->Broadcast(UIEvent::REQUEST_SHOW_UI);
    listener->Broadcast(UIEvent::REFRESH_CBW);
    // The flags are just read here: LuckyDrawPrespinFlowCmd tests them again to find its source
    // and clears isRecoverySpin itself. Without a recoveryProxy the feature counts as new.
    const bool restored = recoveryProxy && (recoveryProxy->isRecoverySpin || recoveryProxy->isReplay);
    if (!restored && luckyDrawProxy) {
        // The options come from this feature's triggering spin, taken when the player picks.
        luckyDrawProxy->specialOperations.clear();
        luckyDrawProxy->operation.clear();
        // No option is chosen yet; 0 would already name the first one.
        luckyDrawProxy->playerSelectIndex = -1;
    }
    gameStateProxy->RequestChangeState(restored ? GameState::Prespin : GameState::Idle);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyDrawInitFlowCmd, "Korvane.Slot.LuckyDrawInitFlowCmd") {
    using Korvane::Slot::LuckyDrawInitFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LuckyDrawInitFlowCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &LuckyDrawInitFlowCmd::recoveryProxy, {{"inject"}})
        .Field("luckyDrawProxy", &LuckyDrawInitFlowCmd::luckyDrawProxy, {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::LuckyDrawInitFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Init));
}
