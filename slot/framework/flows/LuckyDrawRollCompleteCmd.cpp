/*
 * Ends the lucky draw by naming it as the current scene and Free as the next one, then asks for
 * the Transition state and closes the job.
 */
#include "slot/framework/flows/LuckyDrawRollCompleteCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

namespace Korvane::Slot {

void LuckyDrawRollCompleteCmd::Execute(engine::Behaviour*) {
    gameStateProxy->curScene = GameScene::LuckyDraw;
    // Both scenes are set before the state change is requested, so they are in place whenever the
    // transition starts.
    gameStateProxy->nextScene = GameScene::Free;
    gameStateProxy->RequestChangeState(GameState::Transition);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyDrawRollCompleteCmd, "Korvane.Slot.LuckyDrawRollCompleteCmd") {
    type.Base<Korvane::ICommand>().Field("gameStateProxy", &Korvane::Slot::LuckyDrawRollCompleteCmd::gameStateProxy,
                                         {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::LuckyDrawRollCompleteCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::RollComplete));
}
