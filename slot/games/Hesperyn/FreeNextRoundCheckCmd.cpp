/*
 * Turns the free game back to FeatureStart when it is about to complete but the spin shown carries
 * spins for a next bout; otherwise it leaves the state change alone.
 */
#include "slot/games/Hesperyn/FreeNextRoundCheckCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"

namespace Korvane::Slot::Hesperyn {

void FreeNextRoundCheckCmd::Execute(engine::Behaviour*) {
    // Completed up front, so the early return below also leaves the command finished.
    SetisJobComplete(true);
    if (gameStateProxy->nextState != GameState::FeatureComplete || featureProxy->nextBoutSpinTime() <= 0) return;
    // Set before the state change, because the start command reads it to choose the bout's board
    // over the base flow.
    featureProxy->isExtraRound = true;
    if (listener) listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    gameStateProxy->RequestChangeState(GameState::FeatureStart);
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::FreeNextRoundCheckCmd, "Korvane.Slot.Hesperyn.FreeNextRoundCheckCmd") {
    using Korvane::Slot::Hesperyn::FreeNextRoundCheckCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &FreeNextRoundCheckCmd::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &FreeNextRoundCheckCmd::gameStateProxy, {{"inject"}});
}
