/*
 * Ends the RollComplete job at once on an ordinary grid, or after fullKestavarDelay when
 * featureProxy reports a full one.
 */
#include "slot/games/Kestavar/Kestavar_Round2_RollCompleteCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Round2_RollCompleteCmd::Execute(engine::Behaviour* host) {
    if (!featureProxy->fullKestavar) {
        SetisJobComplete(true);
        return;
    }
    // On the game clock: the hold stands while the game is paused.
    engine::Tweens::DelayedCall(
        fullKestavarDelay, [this] { SetisJobComplete(true); }, false)
        .SetTarget(host);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Round2_RollCompleteCmd,
            "Korvane.Slot.Kestavar.Kestavar_Round2_RollCompleteCmd") {
    using Korvane::Slot::Kestavar::Kestavar_Round2_RollCompleteCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &Kestavar_Round2_RollCompleteCmd::featureProxy, {{"inject"}})
        .Field("fullKestavarDelay", &Kestavar_Round2_RollCompleteCmd::fullKestavarDelay);
}
