/*
 * Runs a repeating timer whose ticks recolour the image in two tweens: first to white, then to the
 * next colour of the list. Start finds the image and starts the first countdown; each completed
 * countdown starts another, so the cycle goes on until OnDestroy. The white tween's completion
 * callback is what starts the second tween, so both steps share `tween_` one after the other.
 */
#include "ui/effects/AdLineChangeColor.h"

#include "core/timer/TimerEx.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

using engine::Color;
using engine::Ref;
using engine::Tweens;

ENGINE_TYPE(AdLineChangeColor, "AdLineChangeColor") {
    type.Base<engine::Behaviour>()
        .Field("colors", &AdLineChangeColor::colors)
        .Field("nextDuration", &AdLineChangeColor::nextDuration)
        .Field("colorDuration", &AdLineChangeColor::colorDuration);
}

void AdLineChangeColor::Start() {
    line = GetComponent<engine::Image>();
    StartTimer();
}

void AdLineChangeColor::StartTimer() {
    timer_ = TimerEx::Countdown(20);
    timer_->OnInterval(nextDuration, TimerEx::TimerCallback(engine::WeakBind(
                                         this, [](AdLineChangeColor& live, float) { live.TransformColor(); })));
    // Completion builds a fresh timer in `timer_`, which keeps the colour changes going past the
    // end of one countdown.
    timer_->OnCompleted(
        TimerEx::TimerCallback(engine::WeakBind(this, [](AdLineChangeColor& live, float) { live.StartTimer(); })));
    timer_->Start(nextDuration);
}

void AdLineChangeColor::OnDestroy() {
    // Without this the countdown's completion would be left to start yet another timer.
    if (timer_) timer_->Remove();
    if (tween_) tween_.Kill(false);
}

// Tweens from the image's current colour to `target`. When the image is gone it returns before
// storing `done`, so the callback never runs and the chain stops there.
void AdLineChangeColor::ColorTo(Color target, float seconds, std::function<void()> done) {
    engine::Image* image = line.Get();
    if (!image) return;
    // The tween outlives this call, so its lambdas hold a Ref and check it on each use instead of
    // keeping the raw pointer.
    Ref<engine::Image> ref(image);
    tween_ = Tweens::To([ref] { return ref ? ref->color() : Color(); },
                        [ref](const Color& c) {
                            if (engine::Image* live = ref.Get()) live->SetColor(c);
                        },
                        target, seconds);
    if (done) tween_.OnComplete(std::move(done));
}

// White takes 30% of colorDuration and the new colour 70%: with 1 second that is 0.3 s and 0.7 s.
// Keep colorDuration below nextDuration so that both steps fit between two ticks.
void AdLineChangeColor::TransformColor() {
    ColorTo(Color::white(), 0.3f * colorDuration, engine::WeakBind(this, &AdLineChangeColor::TransformtTargetColor));
}

void AdLineChangeColor::TransformtTargetColor() {
    // With an empty list the image stays white after the first step.
    if (colors.empty()) return;
    // Advances before use and wraps at the end: with three colours the index goes 0, 1, 2, 0, so
    // the first change after start shows colors[1].
    colorIndex = colorIndex + 1 < static_cast<int32_t>(colors.size()) ? colorIndex + 1 : 0;
    ColorTo(colors[static_cast<size_t>(colorIndex)], 0.7f * colorDuration, {});
}

// Applies the current colour at once, without a tween and without moving the index. The range
// check matters because both colorIndex and colors are public.
void AdLineChangeColor::SwitchColor() {
    if (engine::Image* image = line.Get(); image && colorIndex >= 0 && static_cast<size_t>(colorIndex) < colors.size())
        image->SetColor(colors[static_cast<size_t>(colorIndex)]);
}
