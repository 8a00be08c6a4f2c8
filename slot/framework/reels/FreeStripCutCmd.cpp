/*
 * Applies the title's cut to the spin model's strips, then announces the refresh and completes the
 * command.
 */
#include "slot/framework/reels/FreeStripCutCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"

#include <string>

namespace Korvane::Slot {

void FreeStripCutCmd::CutStrips() {
    if (spinProxy) {
        std::string error;
        if (!rule.Cut(spinProxy->strips, RoundCut(), error) && logger)
            logger->LogError("The strips are not cut: " + error);
    }
    // The broadcast and the completion also follow a refused cut or an absent spin model, so the
    // command still finishes. The cut comes first so that listeners find the shortened strips.
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeStripCutCmd, "Korvane.Slot.FreeStripCutCmd") {
    using Korvane::Slot::FreeStripCutCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &FreeStripCutCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &FreeStripCutCmd::reelProxy, {{"inject"}});
}
