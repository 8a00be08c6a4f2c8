/*
 * Answers bus messages about the multiplier, the reverse sound and the win count-up by driving the
 * sound service. The view holds the sound names and the mediator holds the service, so starting
 * free music goes out and back: OnMultipleUpdate asks the view, which picks a piece and calls
 * PlayBGM here. Without a registered view the messages that need its names do nothing, and without
 * a sound service no call plays or stops anything.
 */
#include "slot/games/Sabrethil/SpinBGMViewMediator_Sabrethil.h"

#include "core/MessageListenerAttribute.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

void SpinBGMViewMediator_Sabrethil::OnMultipleUpdate() {
    if (view && InFree() && spinProxy && spinProxy->roundInfo) view->PlayFreeBGM(spinProxy->roundInfo->roundNumber);
}

void SpinBGMViewMediator_Sabrethil::OnReverseReelSound() {
    if (view) PlayFX(view->freeReverseSound);
}

void SpinBGMViewMediator_Sabrethil::OnStopReverseReelSound() {
    if (view) StopFX(view->freeReverseSound);
}

void SpinBGMViewMediator_Sabrethil::SetMusicVolume(float from, float to) {
    if (!soundService || !soundService->IsPlayBGM()) return;
    // A duration of 0 makes the change a step rather than a glide; music that is not playing is
    // left alone.
    if (std::shared_ptr<SoundBehavior> bgm = soundService->GetBGMSoundBehavior()) bgm->Fade(from, to, 0);
}

void SpinBGMViewMediator_Sabrethil::OnScrollingStart() { SetMusicVolume(1, kLowered); }

void SpinBGMViewMediator_Sabrethil::OnScrollingEnd() {
    if (InFree()) SetMusicVolume(kLowered, 1);
}

void SpinBGMViewMediator_Sabrethil::PlayBGM(const std::string& soundName, float fadeInDuration) {
    if (!soundService) return;
    // The named piece counts as running only if it is both the current one and playing, so a
    // stopped piece starts afresh instead of being faded in silently.
    if (soundService->GetCurrentBGMName() != soundName || !soundService->IsPlayBGM()) {
        if (std::shared_ptr<SoundBehavior> bgm = soundService->PlayBGM(soundName)) bgm->Fade(0, 1, fadeInDuration);
        return;
    }
    std::shared_ptr<SoundBehavior> bgm = soundService->GetBGMSoundBehavior();
    engine::AudioSource* source = bgm ? bgm->audioSource() : nullptr;
    // Music lowered to 0.7 is not at 1, so asking for the same piece again restarts its fade from
    // 0; at exactly 1 it plays on untouched.
    if (source && source->volume() != 1.0f) bgm->Fade(0, 1, fadeInDuration);
}

void SpinBGMViewMediator_Sabrethil::RequestFadeOutBGM(float duration) {
    if (!soundService) return;
    // The callback keeps its own shared pointer to the service, so it does not lean on this
    // mediator still existing when it runs.
    if (std::shared_ptr<SoundBehavior> bgm = soundService->GetBGMSoundBehavior())
        bgm->Fade(1, 0, duration, [service = soundService](SoundBehavior&) { service->StopBGM(); });
}

void SpinBGMViewMediator_Sabrethil::StopBGM() {
    if (soundService) soundService->StopBGM();
}

void SpinBGMViewMediator_Sabrethil::PlayFX(const std::string& name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void SpinBGMViewMediator_Sabrethil::StopFX(const std::string& name) {
    if (soundService) soundService->StopFX(name, Sound::Channel::Effets);
}

void SpinBGMViewMediator_Sabrethil::RefreshTimer() {
    if (view) view->RefreshTimer();
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::SpinBGMViewMediator_Sabrethil,
            "Korvane.Slot.Sabrethil.SpinBGMViewMediator_Sabrethil") {
    using Korvane::Slot::UIEvent;
    using Korvane::Slot::Sabrethil::FeatureEvent;
    using M = Korvane::Slot::Sabrethil::SpinBGMViewMediator_Sabrethil;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("soundService", &M::soundService, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Method("OnMultipleUpdate", &M::OnMultipleUpdate, {L(FeatureEvent::ON_MULTIPLE_UPDATE)})
        .Method("OnReverseReelSound", &M::OnReverseReelSound, {L(FeatureEvent::ON_REVERSE_REEL_SOUND)})
        .Method("OnStopReverseReelSound", &M::OnStopReverseReelSound, {L(FeatureEvent::ON_STOP_REVERSE_REEL_SOUND)})
        .Method("OnScrollingStart", &M::OnScrollingStart, {L(UIEvent::ON_SCROLLING_START)})
        .Method("OnScrollingEnd", &M::OnScrollingEnd, {L(UIEvent::ON_SCROLLING_END)});
}
