/*
 * Starts the configured music through the sound service and finishes within the same call.
 */
#include "slot/framework/services/sound/SwitchMainBGMCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SwitchMainBGMCmd::Execute(engine::Behaviour*) {
    if (soundService) soundService->InitBGM(mainBGM);
    // Set even without a service, since a state cannot be left until its commands report done.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SwitchMainBGMCmd, "Korvane.Slot.SwitchMainBGMCmd") {
    using Korvane::Slot::SwitchMainBGMCmd;
    type.Base<Korvane::ICommand>()
        .Field("soundService", &SwitchMainBGMCmd::soundService, {{"inject"}})
        .Field("mainBGM", &SwitchMainBGMCmd::mainBGM);
}
