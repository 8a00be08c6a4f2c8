/*
 * Changes the background music on the tap that closes the start board. Execute does nothing; the
 * work and the completion of the job both wait for the ON_CLICK_SCREEN message.
 */
#include "slot/framework/flows/FreeInitAllBGMCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot {

void FreeInitAllBGMCmd::Execute(engine::Behaviour*) {}

void FreeInitAllBGMCmd::SwitchMainBGM() {
    if (soundService) {
        soundService->InitBGM(mainBGM);
        soundService->InitScrollingBGM(scrollingBGM);
    }
    // Outside the check, so the job also completes when there is no sound service.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeInitAllBGMCmd, "Korvane.Slot.FreeInitAllBGMCmd") {
    using Korvane::Slot::FreeInitAllBGMCmd;
    type.Base<Korvane::ICommand>()
        .Field("soundService", &FreeInitAllBGMCmd::soundService, {{"inject"}})
        .Field("mainBGM", &FreeInitAllBGMCmd::mainBGM)
        .Field("scrollingBGM", &FreeInitAllBGMCmd::scrollingBGM)
        .Method("SwitchMainBGM", &FreeInitAllBGMCmd::SwitchMainBGM,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_CLICK_SCREEN)});
}
