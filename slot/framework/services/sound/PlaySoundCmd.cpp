#include "slot/framework/services/sound/SoundCommands.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void PlaySoundCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    if (!soundService) return;
    for (const std::string& name : fxNameList)
        if (!name.empty()) soundService->PlayFX(name, Sound::Channel::Effets);
    if (!bgmName.empty()) soundService->PlayBGM(bgmName);
}

void SwitchMainBGMCmd::Execute(engine::Behaviour*) {
    if (soundService) soundService->InitBGM(mainBGM);
    SetisJobComplete(true);
}

void SwitchScrollingBGMCmd::Execute(engine::Behaviour*) {
    if (soundService) soundService->InitScrollingBGM(scrollingBGM);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::PlaySoundCmd, "Korvane.Slot.PlaySoundCmd") {
    using Korvane::Slot::PlaySoundCmd;
    type.Base<Korvane::ICommand>()
        .Field("soundService", &PlaySoundCmd::soundService, {{"inject"}})
        .Field("fxNameList", &PlaySoundCmd::fxNameList)
        .Field("bgmName", &PlaySoundCmd::bgmName);
}
ENGINE_TYPE(Korvane::Slot::SwitchMainBGMCmd, "Korvane.Slot.SwitchMainBGMCmd") {
    using Korvane::Slot::SwitchMainBGMCmd;
    type.Base<Korvane::ICommand>()
        .Field("soundService", &SwitchMainBGMCmd::soundService, {{"inject"}})
        .Field("mainBGM", &SwitchMainBGMCmd::mainBGM);
}
ENGINE_TYPE(Korvane::Slot::SwitchScrollingBGMCmd, "Korvane.Slot.SwitchScrollingBGMCmd") {
    using Korvane::Slot::SwitchScrollingBGMCmd;
    type.Base<Korvane::ICommand>()
        .Field("soundService", &SwitchScrollingBGMCmd::soundService, {{"inject"}})
        .Field("scrollingBGM", &SwitchScrollingBGMCmd::scrollingBGM);
}
