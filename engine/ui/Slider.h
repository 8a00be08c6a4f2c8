/*
 * Declares a control that holds one float between two limits, with a fill and a handle rectangle
 * to show it. SetValue and SetValueWithoutNotify both go through Set and differ only in the flag
 * that asks for the event. Pointer handlers are the other way in, and the direction is reduced to
 * an axis plus a reversed flag.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between minValue and maxValue (rounded to whole numbers when asked), shown by a fill
// rectangle and a handle, set by dragging along its direction.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = Event<float>;

    Slider() = default;
    // Being user-provided, it copies only what its definition names, so a new field has to be
    // added there too.
    Slider(const Slider& other);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* value);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    // Rounding is applied on reading, so a fractional value_ still reads as whole once
    // wholeNumbers is on: 2.5 reads as 2 and 3.5 as 4.
    float value() const { return wholeNumbers_ ? RoundHalfEven(value_) : value_; }
    // Clamped to minValue .. maxValue, rounded (to even) when wholeNumbers; raises onValueChanged
    // when the value changes.
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    SliderEvent& onValueChanged() { return onValueChanged_; }
    const SliderEvent& onValueChanged() const { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.SetUseDragThreshold(false); }

protected:
    void OnEnable() override;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();

private:
    friend void DescribeFields(TypeBuilder<Slider>& type);

    static float RoundHalfEven(float v);
    float ClampValue(float input) const;
    // 0 for the two horizontal directions, 1 for the two vertical ones. Together with
    // reverseValue() it identifies all four: TopToBottom is axis 1 reversed, BottomToTop axis 1
    // not reversed.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vector2 offset_;
    SliderEvent onValueChanged_;
};

}  // namespace engine
