#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIBehaviour.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

// Routes pointer input to the UI. Once a frame (its Update, or Process) the current event system
// reads Input: touches when there are any, else the mouse's three buttons. Each pointer is
// raycast against the active graphics that take raycasts, on every root canvas: the topmost is
// the one on the canvas of the highest sorting layer and order, then the one latest in the
// hierarchy; a graphic counts only inside its rectangle and every enclosing mask, and not below a
// canvas group that blocks raycasts. Events go to the first object from the hit upwards that has an
// enabled handler for them. A click needs the press and the release on the same handler object.
class EventSystem : public UIBehaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    // The most recently enabled event system that is still enabled; null when none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* value) { firstSelected_ = value; }
    // Sends deselect to the old selection and select to the new one (null clears it).
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return alreadySelecting_; }
    int32_t pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int32_t value) { pixelDragThreshold_ = value; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }

    // Whether the pointer (-1 the mouse, else a finger id) was over a raycast target when last
    // processed.
    bool IsPointerOverGameObject(int32_t pointerId = -1) const;
    // The tracked state of a pointer; null when it is not tracked.
    const PointerEventData* GetPointerData(int32_t pointerId) const;

    // Every hit at a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    // The screen point at the centre of an object's rectangle; none without a RectTransform.
    static std::optional<Vector2> ScreenCenterOf(const GameObject* target);
    // The part of an object's rectangle on screen that the masks at and above it leave in view;
    // none without a RectTransform, or when they leave none of it.
    static std::optional<Rect> VisibleScreenRect(const GameObject* target);
    // Where a finger taps an object: the centre of its part in view (an item half scrolled out of
    // its list is tapped where it shows), else of its whole rectangle.
    static std::optional<Vector2> TapPointOf(const GameObject* target);

    // Sends down, up and click at the object's tap point through the normal routing, so whatever
    // is on top there takes them. Returns the object that took the click, or null (logged) when
    // none did.
    static GameObject* Tap(GameObject* target);
    // The same at a screen point.
    static GameObject* TapAt(Vector2 screenPosition);

    // One pass over the input: what Update does.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Routing;

    PointerEventData& PointerData(int32_t id, bool& created);
    void ProcessTouches();
    void ProcessMouse();
    void SendUpdateToSelected(bool& used);
    void ReleaseAllPointers();

    std::map<int32_t, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    int32_t pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
    bool alreadySelecting_ = false;
    bool processing_ = false;  // a handler may disable the system while it routes
    bool releaseWhenDone_ = false;
};

}  // namespace engine
