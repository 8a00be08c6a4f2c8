/*
 * Defines the data handed to UI event handlers: a base with the event system and a used flag, and
 * a pointer version that also remembers press, drag, hover and raycast results. The classes are
 * records that whoever drives the events fills through the setters; almost nothing is derived from
 * anything else. The one setter with logic is SetPointerPress, which moves the former press into
 * lastPress. Objects are held through Ref and handed out as plain pointers, which can be null.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

// A forward declaration is enough, since only a pointer to it is stored here.
class EventSystem;

// What a raycast hit: the object, and what ordered it among the other hits.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    int32_t depth = 0;  // hierarchy order on its canvas tree: higher is drawn later, on top
    Vector3 worldPosition;
    Vector2 screenPosition;
    // A result counts as a hit only through its object; the position and order fields are not
    // looked at.
    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    // Not owned, and null when the data was made without an event system.
    EventSystem* eventSystem() const { return eventSystem_; }
    bool used() const { return used_; }
    // Marks the event as consumed. The flag stays set until Reset(), so an instance used for
    // several events has to be reset between them.
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// One pointer (a mouse button or a finger) as the event system tracks it between frames.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int32_t pointerId() const { return pointerId_; }
    void SetPointerId(int32_t value) { pointerId_ = value; }
    Vector2 position() const { return position_; }
    // Sets the position alone. The delta is not worked out from it and has to be set separately.
    void SetPosition(Vector2 value) { position_ = value; }
    Vector2 delta() const { return delta_; }
    void SetDelta(Vector2 value) { delta_ = value; }
    Vector2 pressPosition() const { return pressPosition_; }
    void SetPressPosition(Vector2 value) { pressPosition_ = value; }
    Vector2 scrollDelta() const { return scrollDelta_; }
    void SetScrollDelta(Vector2 value) { scrollDelta_ = value; }
    InputButton button() const { return button_; }
    void SetButton(InputButton value) { button_ = value; }
    int32_t clickCount() const { return clickCount_; }
    void SetClickCount(int32_t value) { clickCount_ = value; }
    float clickTime() const { return clickTime_; }
    void SetClickTime(float value) { clickTime_ = value; }
    bool eligibleForClick() const { return eligibleForClick_; }
    void SetEligibleForClick(bool value) { eligibleForClick_ = value; }
    bool dragging() const { return dragging_; }
    void SetDragging(bool value) { dragging_ = value; }
    bool useDragThreshold() const { return useDragThreshold_; }
    void SetUseDragThreshold(bool value) { useDragThreshold_ = value; }

    // The object that took the press (its pointer-down handler, else its click handler).
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    void SetPointerPress(GameObject* value);
    // The value pointerPress had before its latest change, which may be null.
    GameObject* lastPress() const { return lastPress_.Get(); }
    // The object the raycast hit at the press, handler or not.
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    void SetRawPointerPress(GameObject* value) { rawPointerPress_ = value; }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    void SetPointerDrag(GameObject* value) { pointerDrag_ = value; }
    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    void SetPointerEnter(GameObject* value) { pointerEnter_ = value; }
    const RaycastResult& pointerCurrentRaycast() const { return pointerCurrentRaycast_; }
    void SetPointerCurrentRaycast(const RaycastResult& value) { pointerCurrentRaycast_ = value; }
    const RaycastResult& pointerPressRaycast() const { return pointerPressRaycast_; }
    void SetPointerPressRaycast(const RaycastResult& value) { pointerPressRaycast_ = value; }
    // Objects the pointer is over that received an enter event (from the hit up).
    std::vector<Ref<GameObject>>& hovered() { return hovered_; }
    const std::vector<Ref<GameObject>>& hovered() const { return hovered_; }

    // Reads the stored delta with no tolerance, so the smallest movement counts, and a delta left
    // over from an earlier frame still reads as moving.
    bool IsPointerMoving() const { return delta_.x != 0 || delta_.y != 0; }
    bool IsScrolling() const { return scrollDelta_.x != 0 || scrollDelta_.y != 0; }

private:
    // Stays -1 until SetPointerId is called.
    int32_t pointerId_ = -1;
    Vector2 position_;
    Vector2 delta_;
    Vector2 pressPosition_;
    Vector2 scrollDelta_;
    InputButton button_ = InputButton::Left;
    int32_t clickCount_ = 0;
    float clickTime_ = 0;
    bool eligibleForClick_ = false;
    bool dragging_ = false;
    bool useDragThreshold_ = true;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerDrag_;
    Ref<GameObject> pointerEnter_;
    RaycastResult pointerCurrentRaycast_;
    RaycastResult pointerPressRaycast_;
    std::vector<Ref<GameObject>> hovered_;
};

inline void PointerEventData::SetPointerPress(GameObject* value) {
    // Setting the same object again must leave lastPress alone, or it would be overwritten with
    // the current press.
    if (pointerPress_.Get() == value) return;
    // Saved before pointerPress_ changes. Setting A, then null, leaves lastPress at A; setting B
    // after that makes it null, so read it before storing the new press.
    lastPress_ = pointerPress_;
    pointerPress_ = value;
}

}  // namespace engine
