/*
 * Eases a slider towards the last reported loading progress and writes the percentage beside it.
 * The mediator sets the target through SetProgress, and Update moves the bar a little each frame,
 * so progress that arrives in jumps still looks smooth. Without a slider on the object, neither
 * bar nor percentage moves.
 */
#include "slot/framework/ui/LoadingView.h"

#include "core/Injector.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Korvane::Slot {

void LoadingView::Awake() {
    Injector::Inject(this);
    slider = GetComponent<engine::Slider>();
    if (slider) slider->SetValue(0);
}

void LoadingView::OnEnable() {
    if (!mediator) return;
    mediator->Register(this);
    if (mediator->IsRelease()) {
        // Switches off the canvas around this view; the view itself stays registered with the
        // mediator.
        if (engine::Canvas* canvas = GetComponentInParent<engine::Canvas>()) canvas->SetEnabled(false);
    }
}

void LoadingView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void LoadingView::Update() {
    if (!slider) return;
    const float frame = engine::Time::deltaTime();
    // The smoothing time is four frames at the current frame length, so the bar lags by frames
    // rather than by a fixed time. smoothVelocity carries the speed from one frame to the next.
    slider->SetValue(engine::Mathf::SmoothDamp(slider->value(), targetVal, smoothVelocity, 4 * frame, frame));
    // Rounds up, so 0.421 reads 43%.
    if (progressLabel) progressLabel->SetText(std::to_string(static_cast<int>(std::ceil(slider->value() * 100))) + "%");
}

void LoadingView::SetVersion(const std::string& version) {
    if (versionLabel) versionLabel->SetText(version);
}

void LoadingView::SetProgress(float value) { targetVal = value; }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LoadingView, "Korvane.Slot.LoadingView") {
    using Korvane::Slot::LoadingView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &LoadingView::mediator, {{"inject"}})
        .Field("progressLabel", &LoadingView::progressLabel)
        .Field("versionLabel", &LoadingView::versionLabel);
}
