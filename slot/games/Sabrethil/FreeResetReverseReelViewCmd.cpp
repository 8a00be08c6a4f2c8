/*
 * Broadcasts ON_REVERSE_VIEW_RESET, which FreeReverseReelViewMediator handles by turning the reels
 * back.
 */
#include "slot/games/Sabrethil/FreeResetReverseReelViewCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

void FreeResetReverseReelViewCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::ON_REVERSE_VIEW_RESET);
    // Set in the same call and without a listener too, so the command never stays unfinished.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeResetReverseReelViewCmd,
            "Korvane.Slot.Sabrethil.FreeResetReverseReelViewCmd") {
    type.Base<Korvane::ICommand>();
}
