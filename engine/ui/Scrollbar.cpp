/*
 * Turns a value in 0 .. 1 and a relative size into anchors on a handle, and turns pointer drags
 * back into that value. Value changes go through Set, which clamps, refreshes the handle and
 * optionally raises the event; UpdateVisuals then writes the anchors. A drag runs in two steps:
 * OnBeginDrag records where the handle was grabbed, and each OnDrag uses that offset in
 * UpdateDrag, so the offset must be set first. The stored value stays unsnapped, and steps are
 * applied when it is read through value().
 */
#include "engine/ui/Scrollbar.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// The grab offset and the event are left out, so a copy starts without the source's listeners.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      handleRect_(other.handleRect_),
      direction_(other.direction_),
      value_(other.value_),
      size_(other.size_),
      numberOfSteps_(other.numberOfSteps_) {}

float Scrollbar::value() const {
    float v = value_;
    // Steps include both ends, so n steps leave n - 1 gaps; requiring n above 1 also keeps the
    // divisor above zero. With 5 steps, 0.3 becomes 1.2, rounds to 1 and gives 0.25.
    if (numberOfSteps_ > 1)
        v = std::nearbyint(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float old = value_;
    // NaN is replaced first because std::clamp would return it unchanged, and it would then reach
    // the anchors.
    value_ = std::isnan(input) ? 0.0f : std::clamp(input, 0.0f, 1.0f);
    if (old == value_) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value());
}

void Scrollbar::SetSize(float value) {
    size_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    numberOfSteps_ = std::clamp(value, 0, 11);
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* value) {
    handleRect_ = value;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    // The handle covers size_ of the track, so it can travel only the rest. With value 0.25 and
    // size 0.2 the movement is 0.2 and the anchors run 0.2 .. 0.4; reversed they run 0.6 .. 0.8.
    const float movement = value() * (1 - size_);
    const int a = axis();
    if (reverseValue()) {
        At(anchorMin, a) = 1 - movement - size_;
        At(anchorMax, a) = 1 - movement;
    } else {
        At(anchorMin, a) = movement;
        At(anchorMax, a) = movement + size_;
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !handleRect_) return;
    auto* container = dynamic_cast<RectTransform*>(handleRect_->parent());
    if (!container) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position());
    if (!local) return;
    const Rect r = container->rect();
    const Rect handle = handleRect_->rect();
    // Finds the lower corner of the anchored span relative to the container's corner. The handle's
    // size minus sizeDelta is the part that comes from the anchors, and half of it leads from the
    // span's centre to its corner.
    const Vector2 handleCorner =
        *local - offset_ - Vector2{r.x, r.y} - (Vector2{handle.width, handle.height} - handleRect_->sizeDelta()) * 0.5f;
    const float remaining = (axis() == 0 ? r.width : r.height) * (1 - size_);
    // A handle of size 1, or an empty container, leaves no room to travel; returning here also
    // avoids a division by zero.
    if (remaining <= 0) {
        Set(0, true);
        return;
    }
    // In a container 200 wide with size 0.2, 160 remain; a corner at 40 gives 0.25, or 0.75 when
    // reversed. Values beyond the ends are clamped in Set.
    const float t = Get(handleCorner, axis()) / remaining;
    Set(reverseValue() ? 1 - t : t, true);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable() || !handleRect_)
        return;
    // A zero offset, kept when the drag starts off the handle, centres the handle under the
    // pointer.
    offset_ = {};
    if (RectTransformUtility::RectangleContainsScreenPoint(*handleRect_, eventData.position()))
        if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handleRect_, eventData.position()))
            offset_ = *local - handleRect_->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void DescribeFields(TypeBuilder<Scrollbar>& type) {
    using S = Scrollbar;
    type.Base<Selectable>()
        .Field("handleRect", &S::handleRect_)
        .Field("direction", &S::direction_)
        .Field("value", &S::value_)
        .Field("size", &S::size_)
        .Field("numberOfSteps", &S::numberOfSteps_);
}

}  // namespace engine

// The numbers must stay equal to those of the enumerators in the header.
ENGINE_ENUM(engine::Scrollbar::Direction, "engine.Scrollbar.Direction",
            {{0, "LeftToRight"}, {1, "RightToLeft"}, {2, "BottomToTop"}, {3, "TopToBottom"}});
ENGINE_TYPE(engine::Scrollbar, "engine.Scrollbar") { engine::DescribeFields(type); }
