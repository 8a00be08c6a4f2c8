/*
 * Plays a list of effects and then, if one is named, a piece of background music through the sound
 * service.
 */
#include "slot/framework/services/sound/PlaySoundCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void PlaySoundCmd::Execute(engine::Behaviour*) {
    // Set before the service check, so the command counts as complete even without a service and
    // does not wait for the sounds.
    SetisJobComplete(true);
    if (!soundService) return;
    for (const std::string& name : fxNameList)
        if (!name.empty()) soundService->PlayFX(name, Sound::Channel::Effets);
    if (!bgmName.empty()) soundService->PlayBGM(bgmName);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::PlaySoundCmd, "Korvane.Slot.PlaySoundCmd") {
    using Korvane::Slot::PlaySoundCmd;
    type.Base<Korvane::ICommand>()
        .Field("soundService", &PlaySoundCmd::soundService, {{"inject"}})
        .Field("fxNameList", &PlaySoundCmd::fxNameList)
        .Field("bgmName", &PlaySoundCmd::bgmName);
}
