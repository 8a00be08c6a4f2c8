/*
 * Declares a draggable control that keeps its raw value, relative size and step count, and raises
 * an event when the value changes. Public setters and pointer handlers feed private helpers that
 * clamp the input and place the handle. The axis and the reversal are both derived from the
 * direction, so no separate state has to be kept in step with it.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A handle of relative `size` placed along its container at `value` (0 .. 1), dragged by the
// pointer; numberOfSteps above 1 snaps the value.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = Event<float>;

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    // Returns the snapped value, which can differ from the input last given to SetValue.
    float value() const;
    void SetValue(float input) { Set(input, true); }
    // Moves the handle like SetValue but does not raise the event, which suits code that mirrors a
    // value from elsewhere and must not trigger its own listeners.
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float size() const { return size_; }
    // Clamped to 0 .. 1.
    void SetSize(float value);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int value);
    ScrollEvent& onValueChanged() { return onValueChanged_; }
    const ScrollEvent& onValueChanged() const { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Turns off the drag threshold so that small pointer movements can already move the handle.
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.SetUseDragThreshold(false); }

protected:
    void OnEnable() override;

private:
    friend void DescribeFields(TypeBuilder<Scrollbar>& type);

    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // 0 stands for x and 1 for y, the index that the component helpers in the source file expect.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    // Kept unsnapped, so lowering and later raising the step count does not lose the finer
    // position.
    float value_ = 0;
    float size_ = 0.2f;
    // 0 and 1 both mean a continuous value; the setter limits this to 0 .. 11.
    int numberOfSteps_ = 0;
    Vector2 offset_;
    ScrollEvent onValueChanged_;
};

}  // namespace engine
