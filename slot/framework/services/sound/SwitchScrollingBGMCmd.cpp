/*
 * Starts the configured scrolling music at volume 0 and finishes at once, without waiting for the
 * clip.
 */
#include "slot/framework/services/sound/SwitchScrollingBGMCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SwitchScrollingBGMCmd::Execute(engine::Behaviour*) {
    if (soundService) soundService->InitScrollingBGM(scrollingBGM);
    // Set even without a service, or IStateSetting::isDone would keep the state from ending.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SwitchScrollingBGMCmd, "Korvane.Slot.SwitchScrollingBGMCmd") {
    using Korvane::Slot::SwitchScrollingBGMCmd;
    type.Base<Korvane::ICommand>()
        .Field("soundService", &SwitchScrollingBGMCmd::soundService, {{"inject"}})
        .Field("scrollingBGM", &SwitchScrollingBGMCmd::scrollingBGM);
}
