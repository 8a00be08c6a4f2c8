/*
 * Plays one keyed transition animation with its sounds and relays its events to the mediator.
 * Awake injects the services, then registers the view under extraKey; the mediator later calls
 * Show or Hide on the view it has chosen. Clips call back by name to report their end, play a
 * sound or shake the screen.
 */
#include "slot/framework/ui/TransitionView_Extra.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/TransitionViewMediator_Extra.h"

namespace Korvane::Slot {

void TransitionView_Extra::Awake() {
    Injector::Inject(this);
    _animator = GetComponent<engine::Animator>();
    // Must follow the injection, which supplies the mediator. The key is read here once, so a
    // later change to extraKey does not move the view to another entry.
    if (mediator) mediator->Register(this, extraKey);
}

void TransitionView_Extra::OnDestroy() {
    // Paired with Awake rather than with disabling, so an inactive view stays registered and can
    // still be chosen.
    if (mediator) mediator->Deregister(this);
}

void TransitionView_Extra::Show() {
    // Plays the state by name instead of setting a trigger, so the animator needs a state called
    // exactly "Show" but no transition leading to it.
    if (_animator) _animator->Play("Show");
    // With the flag off, the clip can time the sound itself by calling PlayShowSound, which is
    // registered below.
    if (autoPlayShowSound) PlayShowSound();
}

void TransitionView_Extra::Hide() {
    if (_animator) _animator->Play("Hide");
    if (autoPlayHideSound) PlayHideSound();
}

void TransitionView_Extra::OnShowComplete() {
    if (mediator) mediator->OnShowComplete();
}

void TransitionView_Extra::OnHideComplete() {
    if (mediator) mediator->OnHideComplete();
}

void TransitionView_Extra::PlaySound(const std::string& name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void TransitionView_Extra::RequestScreenShock(int32_t shockIndex) {
    if (mediator) mediator->RequestScreenShock(shockIndex);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionView_Extra, "Korvane.Slot.TransitionView_Extra") {
    using Korvane::Slot::TransitionView_Extra;
    // Besides the end reports, the sound and shake methods are listed so that clips can call them
    // by name.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("extraKey", &TransitionView_Extra::extraKey)
        .Field("mediator", &TransitionView_Extra::mediator, {{"inject"}})
        .Field("soundService", &TransitionView_Extra::soundService, {{"inject"}})
        .Field("onShowSound", &TransitionView_Extra::onShowSound)
        .Field("onHideSound", &TransitionView_Extra::onHideSound)
        .Field("autoPlayShowSound", &TransitionView_Extra::autoPlayShowSound)
        .Field("autoPlayHideSound", &TransitionView_Extra::autoPlayHideSound)
        .Method("OnShowComplete", &TransitionView_Extra::OnShowComplete)
        .Method("OnHideComplete", &TransitionView_Extra::OnHideComplete)
        .Method("PlaySound", &TransitionView_Extra::PlaySound)
        .Method("PlayShowSound", &TransitionView_Extra::PlayShowSound)
        .Method("PlayHideSound", &TransitionView_Extra::PlayHideSound)
        .Method("RequestScreenShock", &TransitionView_Extra::RequestScreenShock);
}
