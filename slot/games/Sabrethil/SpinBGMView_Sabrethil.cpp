/*
 * Chooses the free game's music for a round and runs a delayed fade-out, leaving the playing
 * itself to the mediator. Awake injects the mediator before OnEnable registers the view with it,
 * and OnDisable undoes that registration. RefreshTimer restarts the delay, so the fade is asked
 * for once fadeOutDelay passes without another call.
 */
#include "slot/games/Sabrethil/SpinBGMView_Sabrethil.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Sabrethil/SpinBGMViewMediator_Sabrethil.h"

namespace Korvane::Slot::Sabrethil {

// The mediator and fadeOutTimer are not copied: the copy gets its mediator by injection, and the
// handle belongs to a routine of the other view. levelContainer is shared, not cloned.
SpinBGMView_Sabrethil::SpinBGMView_Sabrethil(const SpinBGMView_Sabrethil& other)
    : engine::Behaviour(other),
      fadeOutDelay(other.fadeOutDelay),
      fadeOutDuration(other.fadeOutDuration),
      fadeinDuration(other.fadeinDuration),
      freeBGMSoundName_01(other.freeBGMSoundName_01),
      freeBGMSoundName_02(other.freeBGMSoundName_02),
      freeBGMSoundName_03(other.freeBGMSoundName_03),
      freeReverseSound(other.freeReverseSound),
      levelContainer(other.levelContainer) {}

void SpinBGMView_Sabrethil::Awake() { Injector::Inject(this); }

void SpinBGMView_Sabrethil::OnEnable() {
    if (mediator) mediator->Register(this);
}

void SpinBGMView_Sabrethil::OnDisable() {
    // Disabling stops the view's routines; the handle must not outlive them.
    fadeOutTimer = {};
    if (mediator) mediator->Deregister(this);
}

const std::string& SpinBGMView_Sabrethil::FreeBGMFor(int32_t roundNumber) const {
    // With levels from 5 and 10, roundNumber 4 means 5x, level 1 and the second piece; no
    // container means level 0 and the first.
    const int32_t level = levelContainer ? levelContainer->LevelOf(roundNumber + 1) : 0;
    return level == 0 ? freeBGMSoundName_01 : level == 1 ? freeBGMSoundName_02 : freeBGMSoundName_03;
}

void SpinBGMView_Sabrethil::PlayFreeBGM(int32_t roundNumber) {
    if (mediator) mediator->PlayBGM(FreeBGMFor(roundNumber), fadeinDuration);
}

void SpinBGMView_Sabrethil::RefreshTimer() {
    StopTimer();
    fadeOutTimer = StartCoroutine(FadeOutAfterDelay());
}

void SpinBGMView_Sabrethil::StopTimer() {
    if (fadeOutTimer) StopCoroutine(fadeOutTimer);
    fadeOutTimer = {};
}

engine::Coroutine SpinBGMView_Sabrethil::FadeOutAfterDelay() {
    co_yield engine::WaitForSecondsRealtime(fadeOutDelay);
    // The handle is cleared first because this routine is ending; StopTimer then has nothing stale
    // to stop.
    fadeOutTimer = {};
    if (mediator) mediator->RequestFadeOutBGM(fadeOutDuration);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::SpinBGMView_Sabrethil, "Korvane.Slot.Sabrethil.SpinBGMView_Sabrethil") {
    using V = Korvane::Slot::Sabrethil::SpinBGMView_Sabrethil;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("fadeOutDelay", &V::fadeOutDelay)
        .Field("fadeOutDuration", &V::fadeOutDuration)
        .Field("fadeinDuration", &V::fadeinDuration)
        .Field("freeBGMSoundName_01", &V::freeBGMSoundName_01)
        .Field("freeBGMSoundName_02", &V::freeBGMSoundName_02)
        .Field("freeBGMSoundName_03", &V::freeBGMSoundName_03)
        .Field("freeReverseSound", &V::freeReverseSound)
        .Field("levelContainer", &V::levelContainer)
        .Field("mediator", &V::mediator, {{"inject"}});
}
