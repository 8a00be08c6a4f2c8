/*
 * Registers the view with its mediator while it is enabled, and turns Play and Stop into one
 * switch for the animator flag and the effect object.
 */
#include "slot/games/Ilvanta/ScatterSlowEffect.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ilvanta {

void ScatterSlowEffect::Awake() {
    _animator = GetComponent<engine::Animator>();
    Injector::Inject(this);
}

void ScatterSlowEffect::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ScatterSlowEffect::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void ScatterSlowEffect::Play() { SetPlaying(true); }

void ScatterSlowEffect::Stop() { SetPlaying(false); }

void ScatterSlowEffect::SetPlaying(bool playing) {
    // An animator without a controller is skipped, but the effect object is still switched: each
    // part works without the other.
    if (_animator && _animator->runtimeAnimatorController()) _animator->SetBool(PLAY_FLAG, playing);
    if (reelEffect) reelEffect->SetActive(playing);
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::ScatterSlowEffect, "Korvane.Slot.Ilvanta.ScatterSlowEffect") {
    using Korvane::Slot::Ilvanta::ScatterSlowEffect;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("reelEffect", &ScatterSlowEffect::reelEffect)
        .Field("mediator", &ScatterSlowEffect::mediator, {{"inject"}});
}
