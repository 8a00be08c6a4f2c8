/*
 * Hands the two configured track names to the sound service, one for the main music and one for
 * the scrolling music, and completes at once.
 */
#include "slot/framework/flows/BaseInitAllBGMCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/sound/SoundService.h"

namespace Korvane::Slot {

void BaseInitAllBGMCmd::Execute(engine::Behaviour*) {
    soundService->InitBGM(mainBGM);
    soundService->InitScrollingBGM(scrollingBGM);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseInitAllBGMCmd, "Korvane.Slot.BaseInitAllBGMCmd") {
    using Korvane::Slot::BaseInitAllBGMCmd;
    // Both track names are plain fields without the inject tag, and the command carries no game
    // state tag.
    type.Base<Korvane::ICommand>()
        .Field("soundService", &BaseInitAllBGMCmd::soundService, {{"inject"}})
        .Field("mainBGM", &BaseInitAllBGMCmd::mainBGM)
        .Field("scrollingBGM", &BaseInitAllBGMCmd::scrollingBGM);
}
