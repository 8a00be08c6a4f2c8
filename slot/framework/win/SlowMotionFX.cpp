/*
 * Plays one particle effect per slowing reel and swaps it for an end effect. The lists
 * singlereelview_, showfx and endfx are matched by index, so their order must agree. The view
 * registers with its mediator while enabled and gets its play calls from there.
 */
#include "slot/framework/win/SlowMotionFX.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/win/SlowMotionFXMediator.h"

namespace Korvane::Slot {

void SlowMotionFX::Awake() { Injector::Inject(this); }

// After every effect below has woken, so one that plays on waking is stopped too.
void SlowMotionFX::Start() {
    for (const auto* effects : {&showfx, &endfx})
        for (const auto& effect : *effects)
            if (effect) effect->Stop();
}

void SlowMotionFX::OnEnable() {
    if (mediator) mediator->Register(this);
}

void SlowMotionFX::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void SlowMotionFX::ShowSlowMotionFX() {
    // Stops at the shorter list, so a reel without a partner entry gets no effect.
    for (size_t i = 0; i < singlereelview_.size() && i < showfx.size(); ++i)
        if (singlereelview_[i] && singlereelview_[i]->isSlowing && showfx[i]) showfx[i]->Play();
}

void SlowMotionFX::ShowEndFX() {
    for (size_t i = 0; i < showfx.size(); ++i) {
        // An end effect needs a show effect that is playing, so reels that did not slow stay
        // without one.
        if (!showfx[i] || !showfx[i]->isPlaying()) continue;
        showfx[i]->Stop();
        // A missing end effect does not keep the show effect from stopping.
        if (i < endfx.size() && endfx[i]) endfx[i]->Play();
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SlowMotionFX, "Korvane.Slot.SlowMotionFX") {
    using Korvane::Slot::SlowMotionFX;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("showfx", &SlowMotionFX::showfx)
        .Field("endfx", &SlowMotionFX::endfx)
        .Field("soundService", &SlowMotionFX::soundService, {{"inject"}})
        .Field("mediator", &SlowMotionFX::mediator, {{"inject"}})
        .Field("singlereelview_", &SlowMotionFX::singlereelview_);
}
