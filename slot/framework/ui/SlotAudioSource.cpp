/*
 * Plays the named clip through the injected sound service, either on enabling or when Play is
 * called. Awake injects the service before OnEnable needs it, and without a service Play does
 * nothing.
 */
#include "slot/framework/ui/SlotAudioSource.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/sound/SoundService.h"

namespace Korvane::Slot {

void SlotAudioSource::Awake() { Injector::Inject(this); }

void SlotAudioSource::OnEnable() {
    // Enabling the object again plays the clip again.
    if (playOnEnable) Play();
}

void SlotAudioSource::Play() {
    if (soundService) soundService->PlayFX(audioClipName, Sound::Channel::Effets);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SlotAudioSource, "Korvane.Slot.SlotAudioSource") {
    using Korvane::Slot::SlotAudioSource;
    type.Base<engine::Behaviour>()
        .Field("soundService", &SlotAudioSource::soundService, {{"inject"}})
        .Field("audioClipName", &SlotAudioSource::audioClipName)
        .Field("playOnEnable", &SlotAudioSource::playOnEnable)
        .Method("Play", &SlotAudioSource::Play);
}
