/*
 * Moves the content by pointer drags, wheel input, coasting and scrollbar values, and reports the
 * result. UpdateBounds measures view and content in the view's local space, and CalculateOffset
 * turns those bounds into the correction that brings the content back to the edges. The handlers
 * use both to place the content, while UpdateMovement springs, coasts and samples the drag
 * velocity, then updates the scrollbars and raises the event if anything changed. The bounds are
 * cached, so they have to be refreshed before an offset is calculated.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Damps how far the content may be pulled past an edge: the result grows with the pull but stays
// below viewSize. With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The
// sign of the pull is kept, and a view of size 0 returns early to avoid dividing by it.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

}  // namespace

// Copies the settings and references. Listeners, velocity, drag state and the hooked scrollbars
// start at their defaults, so the copy hooks its scrollbars itself in OnEnable.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      horizontalScrollbar_(other.horizontalScrollbar_),
      verticalScrollbar_(other.verticalScrollbar_) {}

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_.Get() : rectTransform(); }

// Both scrollbars are released and hooked again, because the hooks are handled as a pair. On an
// inactive object the reference alone changes, and OnEnable does the hooking.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* value) {
    UnhookScrollbars();
    horizontalScrollbar_ = value;
    if (isActiveAndEnabled()) HookScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* value) {
    UnhookScrollbars();
    verticalScrollbar_ = value;
    if (isActiveAndEnabled()) HookScrollbars();
}

// The scrollbar that received the listener is remembered apart from the configured one, so the
// listener can still be removed from the right object after the reference has changed. Hooking
// twice without a release between would leave an extra listener.
void ScrollRect::HookScrollbars() {
    if (Scrollbar* h = horizontalScrollbar_.Get()) {
        h->onValueChanged().AddListener(
            Delegate<void(float)>::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition));
        hookedHorizontal_ = h;
    }
    if (Scrollbar* v = verticalScrollbar_.Get()) {
        v->onValueChanged().AddListener(Delegate<void(float)>::Bind(this, &ScrollRect::SetVerticalNormalizedPosition));
        hookedVertical_ = v;
    }
}

// The delegates must be bound to the same object and methods as in HookScrollbars for the removal
// to match.
void ScrollRect::UnhookScrollbars() {
    if (Scrollbar* h = hookedHorizontal_.Get())
        h->onValueChanged().RemoveListener(
            Delegate<void(float)>::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition));
    if (Scrollbar* v = hookedVertical_.Get())
        v->onValueChanged().RemoveListener(
            Delegate<void(float)>::Bind(this, &ScrollRect::SetVerticalNormalizedPosition));
    hookedHorizontal_ = nullptr;
    hookedVertical_ = nullptr;
}

void ScrollRect::OnEnable() { HookScrollbars(); }

void ScrollRect::OnDisable() {
    UnhookScrollbars();
    dragging_ = false;
    scrolling_ = false;
    // Forgetting the previous data makes the first UpdateMovement after enabling refresh the
    // scrollbars and raise the event even if nothing moved.
    hasPrevData_ = false;
    velocity_ = {};
}

// Takes the content's world corners into the view's local space, so scale and rotation between the
// two are included. The extremes start inverted so that the first corner replaces them; a missing
// content or view gives zero bounds.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    const std::array<Vector3, 4> corners = c->GetWorldCorners();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : corners) {
        const Vector3 local = view->InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return {min, max};
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    const Rect r = view->rect();
    viewBounds_ = {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
    contentBounds_ = ContentBounds();
    if (!content_) return;
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector2 size = contentBounds_.size();
    Vector2 center = contentBounds_.center();
    const Vector2 pivot = content_->pivot();
    // Take a view from 0 to 100 and content from 0 to 60 with pivot 0: excess is 40, the centre
    // moves from 30 to 50 and the size becomes 100, so the bounds are 0 to 100. Pivot 0 keeps the
    // left or bottom edge fixed, pivot 1 the opposite one.
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (Get(excess, axis) > 0) {
            At(center, axis) -= Get(excess, axis) * (Get(pivot, axis) - 0.5f);
            At(size, axis) = Get(viewBounds_.size(), axis);
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns what must be added to a move of delta to keep the view covered, or zero if it already
// is. With a view from 0 to 100 and content from 0 to 300, a delta of 20 puts the left edge at 20,
// so the offset is -20. UpdateBounds has to run first: it makes the content bounds at least as
// large as the view, so opposite edges do not both need correcting.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min;
    Vector2 max = contentBounds_.max;
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > viewBounds_.min.x)
            offset.x = viewBounds_.min.x - min.x;
        else if (max.x < viewBounds_.max.x)
            offset.x = viewBounds_.max.x - max.x;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < viewBounds_.max.y)
            offset.y = viewBounds_.max.y - max.y;
        else if (min.y > viewBounds_.min.y)
            offset.y = viewBounds_.min.y - min.y;
    }
    return offset;
}

// An axis that is switched off keeps its current coordinate, whatever the caller computed. The
// bounds are measured again after a real move, so later calculations in the same step see the new
// place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive() || !content_ || !viewRect()) return;
    UpdateBounds();
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position(),
                                                                          RectTransformUtility::EventCameraFor(*this));
    // The cursor and content positions are stored as a pair; OnDrag measures from them for the
    // whole drag, so rounding does not build up from event to event.
    pointerStartLocalCursor_ = local.value_or(Vector2{});
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button() != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position(),
                                                                          RectTransformUtility::EventCameraFor(*this));
    if (!local) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (*local - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Adding the offset puts the content exactly at the edge, and Elastic then gives back a damped
    // part of the pull. In a view of 100, dragging 100 too far leaves the content about 35.5 past
    // the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta();
    delta.y *= -1;  // scrolling up moves the content down
    if (vertical_ && !horizontal_) {
        // With one axis enabled, the larger of the two wheel components drives it. In a
        // horizontal-only view a scrollDelta of (0, 1) becomes -1 after the flip and moves the
        // content left.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Clamped content is corrected at once; Elastic content may pass the edge here and is pulled
    // back by UpdateMovement.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() { UpdateMovement(Time::unscaledDeltaTime()); }

void ScrollRect::UpdateMovement(float deltaTime) {
    RectTransform* c = content_.Get();
    if (!c || !viewRect()) return;
    UpdateBounds();
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && deltaTime > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes precedence over coasting and works even with inertia off.
            // SmoothDamp receives the velocity of the axis and updates it, so a fast fling runs
            // into the spring without a jump.
            if (movementType_ == MovementType::Elastic && Get(offset, axis) != 0) {
                float speed = Get(velocity_, axis);
                At(position, axis) = engine::Mathf::SmoothDamp(Get(c->anchoredPosition(), axis),
                                                               Get(c->anchoredPosition(), axis) + Get(offset, axis),
                                                               speed, elasticity_, deltaTime);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to the time step makes the decay independent of frame rate: at
                // 0.135, one step of 1 s and two of 0.5 s both leave 13.5% of the velocity.
                At(velocity_, axis) *= std::pow(decelerationRate_, deltaTime);
                // Exponential decay does not reach zero by itself, so speeds below 1 are cut off
                // to let the content come to rest.
                if (std::fabs(Get(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += Get(velocity_, axis) * deltaTime;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && deltaTime > 0) {
        // Must run before UpdatePrevData, which overwrites prevPosition_. The blend smooths uneven
        // pointer input: a 0.02 s frame takes 20% of the new velocity, and frames of 0.1 s or
        // longer take all of it.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / deltaTime;
        const float t = std::min(1.0f, deltaTime * 10);
        velocity_ = velocity_ + (newVelocity - velocity_) * t;
    }
    if (!hasPrevData_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevData_ = true;
}

// The handle shows the visible fraction and shrinks while the content is pulled past an edge: view
// 100, content 400 and offset 20 give 80 / 400 = 0.2 instead of 0.25. Values are set without
// notifying, since the scrollbar's listener would otherwise call back and move the content.
void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.Get()) {
        const float size =
            contentBounds_.size().x > 0
                ? std::clamp((viewBounds_.size().x - std::fabs(offset.x)) / contentBounds_.size().x, 0.0f, 1.0f)
                : 1.0f;
        h->SetSize(size);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.Get()) {
        const float size =
            contentBounds_.size().y > 0
                ? std::clamp((viewBounds_.size().y - std::fabs(offset.y)) / contentBounds_.size().y, 0.0f, 1.0f)
                : 1.0f;
        v->SetSize(size);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

// With a view from 0 to 100 and content from -50 to 150, 100 is hidden and the result is 50 / 100
// = 0.5. Content pulled past an edge gives values outside 0 to 1. When nothing is hidden there is
// no range to divide by, so the result is 0 or 1.
float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.size().x - viewBounds_.size().x;
    if (hidden <= 0) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.size().y - viewBounds_.size().y;
    if (hidden <= 0) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c || !viewRect()) return;
    // Layout is rebuilt before measuring, so that the hidden length reflects the content's current
    // size.
    if (RectTransform* view = viewRect()) LayoutRebuilder::RebuildBelow(view);
    UpdateBounds();
    const float hidden = Get(contentBounds_.size(), axis) - Get(viewBounds_.size(), axis);
    // With the view starting at 0, 200 hidden and value 0.25, the content's minimum edge belongs
    // at -50. The value is not clamped.
    const float contentMin = Get(viewBounds_.min, axis) - value * hidden;
    Vector3 local = c->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    const float target = current + contentMin - Get(contentBounds_.min, axis);
    if (std::fabs(current - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        // Writing the local position is enough, as RectTransform derives its anchored position
        // from it on the next read. The velocity of this axis is cleared so that coasting does not
        // carry the content away from the requested place.
        c->SetLocalPosition(local);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

// Binds the members themselves, so no setter runs: a scrollbar assigned this way gets its listener
// when HookScrollbars next runs.
void DescribeFields(TypeBuilder<ScrollRect>& type) {
    using S = ScrollRect;
    type.Base<UIBehaviour>()
        .Field("content", &S::content_)
        .Field("viewport", &S::viewport_)
        .Field("horizontal", &S::horizontal_)
        .Field("vertical", &S::vertical_)
        .Field("movementType", &S::movementType_)
        .Field("elasticity", &S::elasticity_)
        .Field("inertia", &S::inertia_)
        .Field("decelerationRate", &S::decelerationRate_)
        .Field("scrollSensitivity", &S::scrollSensitivity_)
        .Field("horizontalScrollbar", &S::horizontalScrollbar_)
        .Field("verticalScrollbar", &S::verticalScrollbar_);
}

}  // namespace engine

// The numbers have to match the enumerators in the header.
ENGINE_ENUM(engine::ScrollRect::MovementType, "engine.ScrollRect.MovementType",
            {{0, "Unrestricted"}, {1, "Elastic"}, {2, "Clamped"}});
ENGINE_TYPE(engine::ScrollRect, "engine.ScrollRect") { engine::DescribeFields(type); }
