/*
 * Declares the scrolling view: its settings, the drag and velocity state carried from frame to
 * frame, and the cached bounds from which positions are worked out. Pointer handlers and the
 * normalised setters move the content at once, while UpdateMovement does the time-based part and
 * raises onValueChanged. Reading a normalised position refreshes the cached bounds, which is why
 * they are mutable.
 */
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Declared ahead so that the friend DescribeFields can name it without the reflection header.
template <class T>
class TypeBuilder;

// Moves a content rectangle inside a viewport (its own rectangle when none) by dragging and
// scrolling. Content beyond the viewport's edges springs back (Elastic), is held at the edge
// (Clamped) or stays (Unrestricted). After a drag the content coasts with its velocity, which
// decays by decelerationRate per second. normalizedPosition is 0 at the left/bottom end and 1 at
// the right/top end. The movement runs in LateUpdate on unscaled time.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = Event<Vector2>;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return content_.Get(); }
    // Swaps the reference and nothing else; the bounds follow the new content the next time they
    // are updated.
    void SetContent(RectTransform* value) { content_ = value; }
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* value) { viewport_ = value; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType value) { movementType_ = value; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* value);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* value);
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    // Raised from UpdateMovement with the normalised position, at most once per call, so several
    // moves between two steps arrive as one event.
    ScrollRectEvent& onValueChanged() { return onValueChanged_; }
    const ScrollRectEvent& onValueChanged() const { return onValueChanged_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    // Also serves as the listener of the horizontal scrollbar, as its vertical counterpart does
    // for the other one.
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    bool isDragging() const { return dragging_; }

    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // The movement step LateUpdate runs, with an explicit time step.
    void UpdateMovement(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Dragging, wheel input, springing and coasting place the content through this method, so an
    // override sees all of them. The normalised setters bypass it and write the local position.
    virtual void SetContentAnchoredPosition(Vector2 position);
    RectTransform* viewRect() const;

private:
    friend void DescribeFields(TypeBuilder<ScrollRect>& type);

    // An extent in the view's local space. Equality compares the corners, which is how
    // UpdateMovement notices a resize of view or content.
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };

    void UpdateBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void HookScrollbars();
    void UnhookScrollbars();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Given to SmoothDamp as its smoothing time, so larger values bring the content back more
    // slowly.
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // The factor left after one second: a velocity of 1000 drops to 135. A rate of 1 would keep
    // the content coasting without decay.
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScrollRectEvent onValueChanged_;

    // In anchored-position units per second.
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    // Both are set in OnBeginDrag and have meaning while dragging_ is true.
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;
    // The state at the last report. UpdateMovement compares against it to decide whether to
    // notify, and takes the drag velocity from prevPosition_.
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrevData_ = false;
    // The scrollbars that hold this object's listeners at the moment, which may differ from the
    // configured ones until the next hooking.
    Ref<Scrollbar> hookedHorizontal_;
    Ref<Scrollbar> hookedVertical_;
};

}  // namespace engine
