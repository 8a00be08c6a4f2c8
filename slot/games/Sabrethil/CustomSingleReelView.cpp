/*
 * Holds a reversed column still until a short move of its rolling root has ended. The spin event
 * starts the move, the move's completion sets hasReverseDamped, and Update lets the base roll only
 * from then on.
 */
#include "slot/games/Sabrethil/CustomSingleReelView.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Slot::Sabrethil {

// Copies the two settings only: a copy starts with no tween of its own and with hasReverseDamped
// false.
CustomSingleReelView::CustomSingleReelView(const CustomSingleReelView& other)
    : SingleReelView(other), reverseCurve(other.reverseCurve), reverseCurveTime(other.reverseCurveTime) {}

void CustomSingleReelView::SetReverseCurve(std::optional<engine::AnimationCurve> curve, float time) {
    reverseCurve = std::move(curve);
    reverseCurveTime = time;
}

void CustomSingleReelView::Awake() {
    onSpin.Add(ReelEventHandler::Handler::Bind(this, &CustomSingleReelView::StartReverseMove));
}

void CustomSingleReelView::StartReverseMove(int32_t) {
    if (!isReverse || hasReverseDamped) return;
    if (reverseTween_) reverseTween_.Kill();
    if (!rollingRoot || reverseCurveTime <= 0) {
        // With nothing to move or no time to move it, the start move counts as done at once;
        // otherwise Update would hold the rolling column for good.
        hasReverseDamped = true;
        return;
    }
    reverseTween_ = engine::TweenLocalMoveAxis(rollingRoot.Get(), engine::Axis::Y, 0, reverseCurveTime);
    if (reverseCurve) reverseTween_.SetEase(*reverseCurve);
    reverseTween_.SetUpdate(true).OnComplete(
        engine::WeakBind(this, [](CustomSingleReelView& column) { column.hasReverseDamped = true; }));
}

void CustomSingleReelView::Update() {
    // Only a rolling, reversed column is held; in every other state the base update runs.
    if (isRolling && isReverse && !hasReverseDamped) return;
    SingleReelView::Update();
}

void CustomSingleReelView::OnDestroy() {
    if (reverseTween_) reverseTween_.Kill();
    onSpin.RemoveAllOf(this);
    SingleReelView::OnDestroy();
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::CustomSingleReelView, "Korvane.Slot.Sabrethil.CustomSingleReelView") {
    using Korvane::Slot::Sabrethil::CustomSingleReelView;
    type.Base<Korvane::Slot::SingleReelView>()
        .Field("reverseCurve", &CustomSingleReelView::reverseCurve)
        .Field("reverseCurveTime", &CustomSingleReelView::reverseCurveTime);
}
