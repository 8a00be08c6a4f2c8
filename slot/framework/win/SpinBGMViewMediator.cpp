/*
 * Starts, fades and stops the spin music on reel and music events. A spin request plays the track
 * and cancels the waiting fade-out; the all-stop starts that wait anew. When the wait ends, the
 * view calls the overload with a duration, which does the fade.
 */
#include "slot/framework/win/SpinBGMViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/win/SpinBGMEvent.h"
#include "slot/framework/win/SpinBGMView.h"

namespace Korvane::Slot {

void SpinBGMViewMediator::RequestPlayBGM() {
    // If playing is not allowed, the pending fade-out is left to run.
    if (!view || !CanPlayBGM()) return;
    view->PlayBGM();
    view->StopTimer();
}

void SpinBGMViewMediator::RequestFadeOutBGM() { RefreshTimer(); }

void SpinBGMViewMediator::RequestStopBGM() {
    if (soundService) soundService->StopBGM();
    // Without this, a wait still running would ask for a fade after the music was stopped.
    if (view) view->StopTimer();
}

void SpinBGMViewMediator::PlayBGM(const std::string& soundName, float fadeInDuration) {
    if (!soundService) return;
    if (soundService->GetCurrentBGMName() != soundName || !soundService->IsPlayBGM()) {
        soundService->PlayBGM(soundName)->Fade(0, 1, fadeInDuration);
        return;
    }
    std::shared_ptr<SoundBehavior> bgm = soundService->GetBGMSoundBehavior();
    engine::AudioSource* source = bgm ? bgm->audioSource() : nullptr;
    // The right track is already playing, so it is not restarted. At full volume it goes on
    // untouched; at 0.4, say, partway through a fade-out, it fades in again from 0.
    if (source && source->volume() != 1.0f) bgm->Fade(0, 1, fadeInDuration);
}

void SpinBGMViewMediator::RequestFadeOutBGM(float duration) {
    if (!soundService) return;
    // The fade does not stop the track here, which is why PlayBGM checks the volume as well as
    // whether music plays.
    if (std::shared_ptr<SoundBehavior> bgm = soundService->GetBGMSoundBehavior())
        bgm->SetVolume(1).Fade(1, 0, duration);
}

void SpinBGMViewMediator::RefreshTimer() {
    if (view) view->RefreshTimer();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SpinBGMViewMediator, "Korvane.Slot.SpinBGMViewMediator") {
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::SpinBGMEvent;
    using Korvane::Slot::SpinBGMViewMediator;
    // RequestFadeOutBGM has two overloads, so the cast is needed to pick the one without
    // arguments, which only restarts the wait.
    type.Base<Korvane::IMediator>()
        .Field("soundService", &SpinBGMViewMediator::soundService, {{"inject"}})
        .Method("RequestPlayBGM", &SpinBGMViewMediator::RequestPlayBGM,
                {MessageListenerAttribute(ReelEvent::REQUEST_SPIN),
                 MessageListenerAttribute(SpinBGMEvent::REQUEST_PLAY_BGM)})
        .Method("RequestFadeOutBGM",
                static_cast<void (SpinBGMViewMediator::*)()>(&SpinBGMViewMediator::RequestFadeOutBGM),
                {MessageListenerAttribute(ReelEvent::ON_ALL_REEL_STOP),
                 MessageListenerAttribute(SpinBGMEvent::REQUEST_STOP_BGM_TIMER)})
        .Method("RequestStopBGM", &SpinBGMViewMediator::RequestStopBGM,
                {MessageListenerAttribute(SpinBGMEvent::REQUEST_STOP_BGM)});
}
