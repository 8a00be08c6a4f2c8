/*
 * Maps a value between two limits to a position along a track, and maps pointer positions back to
 * a value. Changes end in Set, which clamps and optionally rounds, then updates the fill and
 * handle and raises the event if asked. Dragging works in normalized 0 .. 1 units, so the limits
 * and whole-number rounding are applied in one place. A press on the handle stores a grab offset
 * that later drags subtract, while a press elsewhere moves the value at once.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Also works with a above b: for a = 10, b = 0 and v = 2.5 it gives -7.5 / -10 = 0.75. Equal ends
// give 0 and avoid a division by zero.
float InverseLerp(float a, float b, float v) { return a != b ? std::clamp((v - a) / (b - a), 0.0f, 1.0f) : 0.0f; }

Camera* EventCamera(const Component& c) { return RectTransformUtility::EventCameraFor(c); }

}  // namespace

// The grab offset and the listeners are not taken over from the source.
Slider::Slider(const Slider& other)
    : Selectable(other),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_),
      direction_(other.direction_),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

// nearbyint follows the current rounding mode; in the default one ties go to the even number, so
// 2.5 gives 2 and 3.5 gives 4.
float Slider::RoundHalfEven(float v) { return std::nearbyint(v); }

float Slider::ClampValue(float input) const {
    if (std::isnan(input)) input = minValue_;
    // The limits may be given in descending order, but std::clamp requires low <= high, so they
    // are sorted here.
    float v = std::clamp(input, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = RoundHalfEven(v);
    return v;
}

void Slider::Set(float input, bool sendCallback) {
    const float next = ClampValue(input);
    // Compares after clamping and rounding, so input that lands on the current value, such as 12
    // at a maximum of 10 already reached, raises no event.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(next);
}

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet the new limit moves its relative position:
    // 5 goes from 0.5 to 0.75 when the range 0 .. 10 becomes -10 .. 10. The visuals are therefore
    // refreshed in any case.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* value) {
    fillRect_ = value;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* value) {
    handleRect_ = value;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    return minValue_ == maxValue_ ? 0.0f : InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    const float t = std::clamp(value, 0.0f, 1.0f);
    // With limits 10 and 20, 0.25 gives 12.5, which whole numbers round to 12. Descending limits
    // work as well, since the difference is then negative.
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fields described for reflection are bound to the members, so the value may not fit its
    // limits yet. It is corrected here without raising the event, and the visuals follow even if
    // nothing changed.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A Filled image shows the value through its fill amount, so its rect keeps the full
        // anchors 0 .. 1. Other fills are resized by moving one anchor: 0.25 spans 0 .. 0.25, or
        // 0.75 .. 1 when reversed.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverseValue()) {
            At(anchorMin, a) = 1 - n;
        } else {
            At(anchorMax, a) = n;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        // Both anchors meet at one point on the slider's axis, so the handle's length there comes
        // from its own sizeDelta and not from the track.
        At(anchorMin, a) = At(anchorMax, a) = reverseValue() ? 1 - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button() == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = nullptr;
    // The handle's parent is preferred as the track; the fill's parent serves sliders without a
    // usable handle. With neither, a drag has nothing to measure against.
    if (handleRect_ && handleRect_->parent()) container = dynamic_cast<RectTransform*>(handleRect_->parent());
    if (!container && fillRect_ && fillRect_->parent()) container = dynamic_cast<RectTransform*>(fillRect_->parent());
    if (!container) return;
    const Rect r = container->rect();
    const float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position(), EventCamera(*this));
    if (!local) return;
    Vector2 point = *local - Vector2{r.x, r.y} - offset_;
    // Subtracting the rect's corner made the point run from 0 to size. On a track 200 wide, 50
    // gives 0.25, or 0.75 when reversed, which is 7.5 for limits 0 and 10.
    const float t = std::clamp(At(point, axis()) / size, 0.0f, 1.0f);
    SetNormalizedValue(reverseValue() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, so an offset from an earlier grab cannot shift a press on
    // the bare track.
    offset_ = {};
    if (RectTransform* handle = handleRect_.Get(); handle && RectTransformUtility::RectangleContainsScreenPoint(
                                                                 *handle, eventData.position(), EventCamera(*this))) {
        if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position(),
                                                                                  EventCamera(*this)))
            offset_ = *local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void DescribeFields(TypeBuilder<Slider>& type) {
    using S = Slider;
    type.Base<Selectable>()
        .Field("fillRect", &S::fillRect_)
        .Field("handleRect", &S::handleRect_)
        .Field("direction", &S::direction_)
        .Field("minValue", &S::minValue_)
        .Field("maxValue", &S::maxValue_)
        .Field("wholeNumbers", &S::wholeNumbers_)
        .Field("value", &S::value_);
}

}  // namespace engine

// Must match the enumerator values of Slider::Direction.
ENGINE_ENUM(engine::Slider::Direction, "engine.Slider.Direction",
            {{0, "LeftToRight"}, {1, "RightToLeft"}, {2, "BottomToTop"}, {3, "TopToBottom"}});
ENGINE_TYPE(engine::Slider, "engine.Slider") { engine::DescribeFields(type); }
