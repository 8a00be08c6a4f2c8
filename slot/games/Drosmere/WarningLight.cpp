/*
 * Runs a short colour flash on one sprite and then makes a single callback. Play resets the state
 * and starts ToHigh; after that the tweens drive everything, with ToHigh's completion starting
 * ToLow and ToLow's completion either starting ToHigh again or handing over to the callback.
 * HightTimes and CallBack carry the state between those steps. The tweens have the light itself as
 * target, which is how Pause, Resume and OnDestroy reach them.
 */
#include "slot/games/Drosmere/WarningLight.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Drosmere {

void WarningLight::Play(std::function<void()> callback) {
    // An earlier run has to go first, or two chains would both tween GB and both count in
    // HightTimes.
    engine::Tweens::Kill(this);
    CallBack = std::move(callback);
    HightTimes = 0;
    ToHigh(START_DELAY);
}

void WarningLight::ToHigh(float delay) {
    engine::Ref<WarningLight> self(this);
    // The lambdas hold a Ref instead of a bare this and test it at each call, so a missing light
    // or sprite gives a default colour and no write.
    engine::Tweens::To([self] { return self && self->GB ? self->GB->color : engine::Color{}; },
                       [self](const engine::Color& color) {
                           if (self && self->GB) self->GB->color = color;
                       },
                       HighColor, duration)
        .SetEase(engine::Ease::InSine)
        .SetDelay(delay)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WarningLight& light) {
            ++light.HightTimes;
            light.ToLow();
        }));
}

void WarningLight::ToLow() {
    engine::Ref<WarningLight> self(this);
    engine::Tweens::To([self] { return self && self->GB ? self->GB->color : engine::Color{}; },
                       [self](const engine::Color& color) {
                           if (self && self->GB) self->GB->color = color;
                       },
                       LowColor, duration)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WarningLight& light) {
            // With FLASHES at 2, the first low ends with HightTimes 1 and goes high again without
            // delay; the second ends with 2 and finishes.
            if (light.HightTimes < FLASHES) return light.ToHigh(0);
            // Taken first: the callback may start the next play.
            std::function<void()> callback = std::move(light.CallBack);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            // This must come before the call, as a new Play inside the callback stores its own
            // CallBack.
            light.CallBack = nullptr;
            if (callback) callback();
        }));
}

void WarningLight::Pause() { engine::Tweens::Pause(this); }

void WarningLight::Resume() { engine::Tweens::Play(this); }

void WarningLight::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::WarningLight, "Korvane.Slot.Drosmere.WarningLight") {
    using Korvane::Slot::Drosmere::WarningLight;
    type.Base<engine::Behaviour>()
        .Field("LowColor", &WarningLight::LowColor)
        .Field("HighColor", &WarningLight::HighColor)
        .Field("duration", &WarningLight::duration)
        .Field("GB", &WarningLight::GB);
}
