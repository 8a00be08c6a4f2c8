/*
 * Starts the configured music when a recorded spin begins in silence, and marks the job complete
 * at once either way.
 */
#include "slot/framework/models/RecoverFreeBGMCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void RecoverFreeBGMCmd::Execute(engine::Behaviour*) {
    // Music that already has a name is left running rather than started over.
    if (recoveryProxy->isRecoverySpin && soundService->GetCurrentBGMName().empty()) PlayBGM();
    SetisJobComplete(true);
}

void RecoverFreeBGMCmd::PlayBGM() { soundService->PlayBGM(bgmName); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::RecoverFreeBGMCmd, "Korvane.Slot.RecoverFreeBGMCmd") {
    using Korvane::Slot::RecoverFreeBGMCmd;
    // Unlike the other fields, bgmName has no inject tag.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &RecoverFreeBGMCmd::gameStateProxy, {{"inject"}})
        .Field("bgmName", &RecoverFreeBGMCmd::bgmName)
        .Field("soundService", &RecoverFreeBGMCmd::soundService, {{"inject"}})
        .Field("recoveryProxy", &RecoverFreeBGMCmd::recoveryProxy, {{"inject"}});
}
