/*
 * Broadcasts ON_SHOW_SLASH_BOARD and completes its job in the same call, without waiting for the
 * boards to finish showing.
 */
#include "slot/games/Kestavar/Kestavar_Round2_FeatureStartCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Round2_FeatureStartCmd::Execute(engine::Behaviour*) {
    // Without a listener the message is skipped, but the job still completes.
    if (listener) listener->Broadcast(Feature_Round2_Kestavar::ON_SHOW_SLASH_BOARD);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Round2_FeatureStartCmd,
            "Korvane.Slot.Kestavar.Kestavar_Round2_FeatureStartCmd") {
    type.Base<Korvane::ICommand>();
}
