/*
 * Moves a slider towards `_endValue` over `_duration` seconds and can stop that by tween id.
 * PlayTween leads to PlayComponentValueTween, whose tween calls StopTween when it completes.
 */
#include "ui/effects/AnimationEventTweenListener.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace Tools {

ENGINE_TYPE(AnimationEventTweenListener, "Tools.AnimationEventTweenListener") {
    using L = AnimationEventTweenListener;
    type.Base<Behaviour>()
        .Field("_monoListener", &L::_monoListener)
        .Field("_startValue", &L::_startValue)
        .Field("_endValue", &L::_endValue)
        .Field("_duration", &L::_duration)
        .Method("PlayTween", &L::PlayTween)
        .Method("PlayComponentValueTween", &L::PlayComponentValueTween)
        .Method("StopTween", &L::StopTween);
}

// One fixed text for all instances; starting and killing must use the same id, so both read it
// here.
std::string AnimationEventTweenListener::TweenIdText() const { return "idSlider"; }

void AnimationEventTweenListener::PlayComponentValueTween() {
    if (_componentType != enumComponentType::Slider) return;
    // The cast gives null for a missing component or one that is not a Slider, and then nothing is
    // played.
    auto* slider = dynamic_cast<Slider*>(_monoListener.Get());
    if (!slider) return;
    Ref<Slider> target(slider);
    // The getter supplies the slider's current value as the starting point; both lambdas check the
    // Ref because the slider may be destroyed while the tween runs.
    Tweens::To([target] { return target ? target->value() : 0.0f; },
               [target](float value) {
                   if (Slider* live = target.Get()) live->SetValue(value);
               },
               _endValue, _duration)
        .SetId(TweenIdText())
        .OnComplete(engine::WeakBind(this, &AnimationEventTweenListener::StopTween));
}

void AnimationEventTweenListener::StopTween() { Tweens::Kill(TweenId(TweenIdText())); }

}  // namespace Tools
