/*
 * Decides, once a free round's wins have been shown, whether the round runs its show again. The
 * first pass of a swap round sets isChanged and asks for RollComplete; the second finds the flag
 * set and, like a round without a swap, goes to EndRound.
 */
#include "slot/games/Varnholt/Varnholt_FreeAfterShowWinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/FreeAfterShowWinFlowCmd.h"

namespace Korvane::Slot::Varnholt {

void Varnholt_FreeAfterShowWinFlowCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    if (featureProxy && featureProxy->CanChangeReel() && !featureProxy->isChanged) {
        // Set before the state request, because Varnholt_SwitchReelCmd reads it in RollComplete to
        // choose the swap back over the swap.
        featureProxy->isChanged = true;
        gameStateProxy->RequestChangeState(GameState::RollComplete);
        if (listener) listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        return;
    }
    FreeAfterShowWinFlowCmd::EndRound(*gameStateProxy, *spinProxy, logger.get());
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::Varnholt_FreeAfterShowWinFlowCmd,
            "Korvane.Slot.Varnholt.Varnholt_FreeAfterShowWinFlowCmd") {
    using Korvane::Slot::Varnholt::Varnholt_FreeAfterShowWinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &Varnholt_FreeAfterShowWinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &Varnholt_FreeAfterShowWinFlowCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &Varnholt_FreeAfterShowWinFlowCmd::featureProxy, {{"inject"}});
}
