/*
 * Turns touches, mouse buttons and simulated taps into UI handler calls. Process first serves the
 * selected object and the submit and cancel keys, then raycasts the pointers and hands their
 * PointerEventData to Routing, which sends hover, press, drag, drop, click and scroll events.
 * Raycasts walk the root canvases, filter graphics by rectangle, masks and canvas groups, and sort
 * the rest topmost first. Pointer state stays in pointers_ between frames so a release can be
 * matched with its press, while a tap uses a temporary state with the same Routing.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInterfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {

namespace {

// In unscaled seconds, measured from press to press, not from release to press.
constexpr float kDoubleClickTime = 0.3f;

// Kept in the order of enabling, so the last live entry is the current system. Being a
// function-local static, the list is built on first use.
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// A null result tells both converters below to pass the point through unchanged.
Camera* CameraOf(const Canvas& canvas) {
    if (canvas.renderMode() != RenderMode::WorldSpace) return nullptr;
    return canvas.worldCamera() ? canvas.worldCamera() : Camera::main();
}

// Screen-space canvases use screen pixels as world units; world-space ones go through a camera.
Vector2 ScreenToCanvasWorld(const Canvas& canvas, Vector2 screen) {
    if (Camera* camera = CameraOf(canvas)) return Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
    return screen;
}

Vector2 CanvasWorldToScreen(const Canvas* canvas, Vector3 world) {
    if (Camera* camera = canvas ? CameraOf(*canvas) : nullptr) return Vector2(camera->WorldToScreenPoint(world));
    return Vector2(world);
}

// Whether masks and canvas groups at and above `object` let a raycast at `point` through.
bool FiltersAllow(const GameObject* object, Vector2 point) {
    bool groupsCount = true;
    for (const Transform* at = object->transform(); at; at = at->parent()) {
        const GameObject* owner = at->gameObject();
        bool stopGroups = false;
        bool stopHere = false;
        for (size_t i = 0; i < owner->componentCount(); ++i) {
            Component* component = owner->GetComponentAt(i);
            if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // Disabled groups have no say, nor do groups above one that ignores its parents.
                if (!groupsCount || !group->enabled()) continue;
                // A group with blocksRaycasts off hides everything beneath it from the pointer.
                if (!group->blocksRaycasts()) return false;
                stopGroups = stopGroups || group->ignoreParentGroups();
            } else if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component)) {
                auto* behaviour = dynamic_cast<Behaviour*>(component);
                if ((!behaviour || behaviour->isActiveAndEnabled()) && !filter->IsRaycastLocationValid(point))
                    return false;
            } else if (auto* canvas = dynamic_cast<Canvas*>(component)) {
                // A canvas with its own sorting is clipped by nothing above it.
                stopHere = stopHere || (canvas->enabled() && canvas->overrideSorting());
            }
        }
        // Applied after the whole object is scanned, so the outcome does not depend on component
        // order: a second group or a mask on this same object still counts.
        if (stopGroups) groupsCount = false;
        // Ends the climb altogether, so canvas groups above such a canvas are ignored along with
        // the masks.
        if (stopHere) return true;
    }
    return true;
}

// The world-space rectangle a mask clips to, or none for a component that clips nothing.
std::optional<Rect> ClipOf(const Component* component) {
    const RectTransform* rt = nullptr;
    Rect local;
    if (const auto* mask = dynamic_cast<const RectMask2D*>(component); mask && mask->isActiveAndEnabled()) {
        rt = mask->rectTransform();
        local = mask->clipRect();
    } else if (const auto* stencil = dynamic_cast<const Mask*>(component); stencil && stencil->isActiveAndEnabled()) {
        rt = stencil->rectTransform();
        if (rt) local = rt->rect();
    }
    if (!rt) return std::nullopt;
    const Vector3 a = rt->TransformPoint({local.x, local.y, 0});
    const Vector3 b = rt->TransformPoint({local.x + local.width, local.y + local.height, 0});
    // Taking the minimum and the absolute difference keeps the size non-negative when a negative
    // scale swaps the corners.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The overlap of two rectangles; none when they do not meet.
std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
    if (right < left || top < bottom) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

// Layer, order and depth repeat values from the result as plain integers for the sort in
// RaycastAll.
struct Hit {
    RaycastResult result;
    int32_t layer;
    int32_t order;
    int32_t depth;
};

// Visits a parent before its children and siblings in order, so a graphic later in the hierarchy
// gets a higher depth. `sorting` is the canvas whose layer and order apply at this node, while
// `root` is used just to convert the screen point. `depth` is shared by the whole walk.
void CollectHits(const Transform* node, const Canvas* sorting, const Canvas& root, Vector2 screen, int32_t& depth,
                 std::vector<Hit>& hits) {
    const GameObject* owner = node->gameObject();
    // An inactive object takes its whole subtree out of the raycast.
    if (!owner->activeInHierarchy()) return;
    // Passed on to the children below, so a nested canvas with its own sorting governs its entire
    // subtree until another one replaces it.
    for (Canvas* canvas : owner->GetComponents<Canvas>())
        if (canvas->enabled() && canvas->overrideSorting()) sorting = canvas;
    for (size_t i = 0; i < owner->componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(owner->GetComponentAt(i));
        if (!graphic) continue;
        // The number is taken before the checks, so graphics that cannot be hit also use one up.
        // Only the relative order matters, and gaps do no harm to it.
        const int32_t at = depth++;
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
        const auto* rt = dynamic_cast<const RectTransform*>(node);
        if (!rt) continue;
        const Vector2 world = ScreenToCanvasWorld(root, screen);
        // The rectangle test comes first, so the climb through all ancestors in FiltersAllow is
        // made only for graphics that the point really touches.
        if (!rt->ContainsWorldPoint(world) || !graphic->Raycast(world) || !FiltersAllow(owner, world)) continue;
        Hit hit;
        hit.result.gameObject = const_cast<GameObject*>(owner);
        hit.result.sortingLayer = sorting->sortingLayerValue();
        hit.result.sortingOrder = sorting->sortingOrder();
        hit.result.depth = at;
        hit.result.worldPosition = {world.x, world.y, rt->position().z};
        hit.result.screenPosition = screen;
        hit.layer = hit.result.sortingLayer;
        hit.order = hit.result.sortingOrder;
        hit.depth = at;
        hits.push_back(hit);
    }
    for (int32_t i = 0; i < node->childCount(); ++i) CollectHits(node->GetChild(i), sorting, root, screen, depth, hits);
}

}  // namespace

// ---- routing shared by the event system's frame pass and taps ----

struct EventSystem::Routing {
    EventSystem* system;  // may be null: no selection then

    // Stores an empty result when nothing is hit, so the hit of an earlier frame does not linger
    // in the pointer.
    void Raycast(PointerEventData& data) const {
        std::vector<RaycastResult> hits = RaycastAll(data.position());
        data.SetPointerCurrentRaycast(hits.empty() ? RaycastResult() : hits.front());
    }

    // Clears the selection when the press lands outside the selected object; it does not select
    // the new one. The comparison uses the select handler found from the hit object, so pressing a
    // label inside the selected field keeps the field selected.
    void DeselectIfSelectionChanged(GameObject* currentOverGo) const {
        if (!system) return;
        GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
        if (selectHandler != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr);
    }

    // Compares every ancestor of `a`, nearest first, with those of `b`, so the first match is the
    // closest shared one. An object counts as its own ancestor: for a child and its parent the
    // result is the parent.
    static GameObject* CommonRoot(GameObject* a, GameObject* b) {
        if (!a || !b) return nullptr;
        for (Transform* x = a->transform(); x; x = x->parent())
            for (Transform* y = b->transform(); y; y = y->parent())
                if (x == y) return x->gameObject();
        return nullptr;
    }

    // Moves the hover from the old object to the new one, sending exits from the inside out and
    // then enters up to, but not including, the common ancestor. Going from one button to its
    // sibling in a panel exits the first, enters the second, and leaves the panel alone.
    static void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
        if (!newEnter || !data.pointerEnter()) {
            // Works on a copy, so a handler that changes the hovered list cannot upset the loop.
            std::vector<Ref<GameObject>> hovered = data.hovered();
            for (const Ref<GameObject>& h : hovered)
                ExecuteEvents::Execute<IPointerExitHandler>(h.Get(),
                                                            [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            data.hovered().clear();
            if (!newEnter) {
                data.SetPointerEnter(nullptr);
                return;
            }
        }
        // Staying on the same object sends nothing, which lets callers run this every frame.
        if (data.pointerEnter() == newEnter) return;
        GameObject* common = CommonRoot(data.pointerEnter(), newEnter);
        if (GameObject* old = data.pointerEnter()) {
            for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
                GameObject* go = t->gameObject();
                ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
                // Entries whose object is gone are dropped in the same sweep.
                std::erase_if(data.hovered(), [go](const Ref<GameObject>& h) { return h.Get() == go || !h; });
            }
        }
        // Set before the enter handlers run, so they already see the new object in the event data.
        data.SetPointerEnter(newEnter);
        for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
            // Recorded whether or not the object has an enter handler, so the list mirrors the
            // hovered chain.
            data.hovered().emplace_back(go);
        }
    }

    // Starts a new press: resets the gesture state, updates selection and hover, sends the down
    // event, and then stores the click and drag candidates that Drag and Release rely on. The
    // caller must have set the position and the current raycast first.
    void Press(PointerEventData& data, GameObject* currentOverGo) const {
        data.SetEligibleForClick(true);
        data.SetDelta({});
        data.SetDragging(false);
        data.SetUseDragThreshold(true);
        data.SetPressPosition(data.position());
        data.SetPointerPressRaycast(data.pointerCurrentRaycast());
        DeselectIfSelectionChanged(currentOverGo);
        if (data.pointerEnter() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

        GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not downs still has to be remembered, or Release would
        // find no press to match.
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

        const float now = Time::unscaledTime();
        // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, since the last gap
        // of 0.4 exceeds the limit. The down handlers above have already run with the previous
        // count.
        if (pressed && pressed == data.lastPress() && now - data.clickTime() < kDoubleClickTime)
            data.SetClickCount(data.clickCount() + 1);
        else
            data.SetClickCount(1);
        data.SetClickTime(now);

        data.SetPointerPress(pressed);
        data.SetRawPointerPress(currentOverGo);
        // Looked up separately from the press, so a button inside a scrolling list can be the
        // pressed object while the list is the one to drag.
        data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
        if (GameObject* drag = data.pointerDrag())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }

    // Returns the object that took a click, if any.
    GameObject* Release(PointerEventData& data, GameObject* currentOverGo, bool leaves) const {
        GameObject* clicked = nullptr;
        // The up event goes to the object that was pressed, wherever the pointer is now.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // Drag clears both the press and the eligibility when the gesture passes to another
        // object, and then this test fails.
        if (data.pointerPress() && data.pointerPress() == upHandler && data.eligibleForClick()) {
            clicked = data.pointerPress();
            ExecuteEvents::Execute<IPointerClickHandler>(clicked,
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag() && data.dragging()) {
            // The drop goes to what lies under the pointer, and is sent before the dragged object
            // hears that its drag has ended.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.SetEligibleForClick(false);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
        // The dragging flag and the drag object are cleared only after this, so the end handler
        // can still read them.
        if (data.pointerDrag() && data.dragging())
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.SetDragging(false);
        data.SetPointerDrag(nullptr);
        // A lifted finger or a finished tap hovers over nothing, whereas a mouse remains where it
        // is.
        if (leaves)
            HandlePointerExitAndEnter(data, nullptr);
        else if (currentOverGo != data.pointerEnter())
            HandlePointerExitAndEnter(data, currentOverGo);
        return clicked;
    }

    void Drag(PointerEventData& data) const {
        if (!data.IsPointerMoving() || !data.pointerDrag()) return;
        if (!data.dragging()) {
            // Measured from the press position rather than per frame, so slow movement adds up to
            // a drag too.
            const Vector2 moved = data.pressPosition() - data.position();
            const float threshold = static_cast<float>(system ? system->pixelDragThreshold() : 10);
            // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
            // and starts the drag, while (6, 7) gives 85 and does not.
            if (!data.useDragThreshold() || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
                ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag(),
                                                          [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
                data.SetDragging(true);
            }
        }
        if (!data.dragging()) return;
        // The drag has taken over from a different pressed object, which gets its up event now and
        // loses the click. In a list of buttons this lets scrolling start on a button without
        // clicking it.
        if (data.pointerPress() != data.pointerDrag()) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.SetEligibleForClick(false);
            data.SetPointerPress(nullptr);
            data.SetRawPointerPress(nullptr);
        }
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag(), [&](IDragHandler& h) { h.OnDrag(data); });
    }

    static void Scroll(PointerEventData& data) {
        if (!data.IsScrolling()) return;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast().gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(data); });
    }
};

// Copies the settings only. Tracked pointers, the current selection and the processing flags start
// fresh in the copy.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other),
      firstSelected_(other.firstSelected_),
      pixelDragThreshold_(other.pixelDragThreshold_),
      sendNavigationEvents_(other.sendNavigationEvents_) {}

EventSystem* EventSystem::current() {
    auto& systems = Enabled();
    // Prunes the list on each call, so dead or inactive systems are never returned.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s || !s->isActiveAndEnabled(); });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() {
    // Removing any earlier entry first avoids duplicates and moves a system that is enabled again
    // to the back, which makes it current.
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    Enabled().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    // During a pass the touch and mouse code holds references into pointers_, so emptying the map
    // must wait until Process ends.
    if (processing_)
        releaseWhenDone_ = true;
    else
        ReleaseAllPointers();
}

void EventSystem::ReleaseAllPointers() {
    // Pointers held while disabled are let go, so no handler waits for a release that never comes.
    std::map<int32_t, PointerEventData> pointers = std::move(pointers_);
    // A moved-from map has unspecified contents, so it is emptied explicitly. Handlers called
    // below then find no tracked pointers.
    pointers_.clear();
    Routing routing{this};
    for (auto& [id, data] : pointers) {
        // A pointer in mid-gesture needs the up and end-drag events as well; one that merely
        // hovers needs just its exits.
        if (data.pointerPress() || data.pointerDrag())
            routing.Release(data, nullptr, true);
        else
            Routing::HandlePointerExitAndEnter(data, nullptr);
    }
}

void EventSystem::Update() {
    // Several systems may be enabled at once, but one alone may read the input, or events would be
    // sent twice.
    if (current() != this) return;
    Process();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // A select or deselect handler that changes the selection itself would nest these calls, so
    // the inner request is logged and dropped.
    if (alreadySelecting_) {
        Log::Error("EventSystem", "Attempting to select " + (selected ? selected->name() : std::string("null")) +
                                      " while already selecting an object.");
        return;
    }
    if (selected == selected_.Get()) return;
    alreadySelecting_ = true;
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Switched between the two events: deselect handlers still see the old object as selected,
    // select handlers the new one.
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    alreadySelecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.pointerEnter() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int32_t pointerId) const {
    auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : &found->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    std::vector<Hit> hits;
    // One counter runs across all root canvases, so between equal layers and orders a canvas
    // visited later wins.
    int32_t depth = 0;
    for (Canvas* canvas : Canvas::RootCanvases())
        CollectHits(canvas->transform(), canvas, *canvas, screenPosition, depth, hits);
    // Higher values come first. With (layer, order, depth), a hit at (1, 0, 2) precedes (0, 5, 7),
    // which precedes (0, 5, 3).
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.depth > b.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits) results.push_back(hit.result);
    return results;
}

std::optional<Vector2> EventSystem::ScreenCenterOf(const GameObject* target) {
    const auto* rt = target ? dynamic_cast<const RectTransform*>(target->transform()) : nullptr;
    if (!rt) return std::nullopt;
    const std::array<Vector3, 4> corners = rt->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even of a rotated
    // rectangle.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = nullptr;
    // The nearest enabled canvas leads to the root canvas, whose render mode decides the
    // conversion. With no canvas, world units are taken as pixels.
    for (const Transform* at = rt; at && !canvas; at = at->parent())
        for (Canvas* c : at->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) canvas = c->rootCanvas();
    return CanvasWorldToScreen(canvas, centre);
}

// The masks clip as raycasts see them (FiltersAllow): up to a canvas with its own sorting.
std::optional<Rect> EventSystem::VisibleScreenRect(const GameObject* target) {
    const auto* rt = target ? dynamic_cast<const RectTransform*>(target->transform()) : nullptr;
    if (!rt) return std::nullopt;
    const std::array<Vector3, 4> corners = rt->GetWorldCorners();
    std::optional<Rect> visible = Rect{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                       std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y)};
    const Canvas* canvas = nullptr;
    bool clipping = true;
    // Shrinks the rectangle by each mask on the way up and ends early once nothing is left. The
    // object's own masks count as well.
    for (const Transform* at = rt; at && visible; at = at->parent()) {
        const GameObject* owner = at->gameObject();
        bool stopHere = false;
        for (size_t i = 0; i < owner->componentCount() && visible; ++i) {
            const Component* component = owner->GetComponentAt(i);
            if (const auto* own = dynamic_cast<const Canvas*>(component); own && own->enabled()) {
                if (!canvas) canvas = own->rootCanvas();
                stopHere = stopHere || own->overrideSorting();
            } else if (clipping) {
                if (const std::optional<Rect> clip = ClipOf(component)) visible = Overlap(*visible, *clip);
            }
        }
        // Takes effect after this object's components are done, so a mask beside the canvas still
        // clips.
        if (stopHere) clipping = false;
    }
    if (!visible) return std::nullopt;
    const Vector2 low = CanvasWorldToScreen(canvas, {visible->x, visible->y, rt->position().z});
    const Vector2 high =
        CanvasWorldToScreen(canvas, {visible->x + visible->width, visible->y + visible->height, rt->position().z});
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

// If a mask leaves x from 60 to 100 of an item spanning 0 to 100, the tap lands at x 80, not at
// the hidden part's side of the item.
std::optional<Vector2> EventSystem::TapPointOf(const GameObject* target) {
    if (const std::optional<Rect> visible = VisibleScreenRect(target))
        return Vector2{visible->x + visible->width * 0.5f, visible->y + visible->height * 0.5f};
    return ScreenCenterOf(target);
}

GameObject* EventSystem::Tap(GameObject* target) {
    if (!target || !target->activeInHierarchy()) {
        Log::Warning("EventSystem", "Tap: the object is missing or inactive");
        return nullptr;
    }
    const std::optional<Vector2> centre = TapPointOf(target);
    if (!centre) {
        Log::Warning("EventSystem", "Tap: '" + target->name() + "' has no RectTransform");
        return nullptr;
    }
    return TapAt(*centre);
}

// Works without any event system; selection is then left alone. The pointer state is local, so
// pointers being tracked are not disturbed and a tap does not build up a double click with an
// earlier one.
GameObject* EventSystem::TapAt(Vector2 screenPosition) {
    EventSystem* system = current();
    Routing routing{system};
    PointerEventData data(system);
    data.SetPointerId(-1);
    data.SetButton(PointerEventData::InputButton::Left);
    data.SetPosition(screenPosition);
    routing.Raycast(data);
    GameObject* over = data.pointerCurrentRaycast().gameObject.Get();
    routing.Press(data, over);
    // Cast again because a down handler may have moved, hidden or covered the object; the release
    // must act on what is there now.
    routing.Raycast(data);
    GameObject* clicked = routing.Release(data, data.pointerCurrentRaycast().gameObject.Get(), true);
    if (!clicked)
        Log::Warning("EventSystem", "Tap at (" + std::to_string(screenPosition.x) + ", " +
                                        std::to_string(screenPosition.y) + ") reached no click handler" +
                                        (over ? " (hit '" + over->name() + "')" : ""));
    return clicked;
}

// `created` tells the caller that there is no earlier position, so no movement can be worked out
// for this frame.
PointerEventData& EventSystem::PointerData(int32_t id, bool& created) {
    auto found = pointers_.find(id);
    created = found == pointers_.end();
    if (created) {
        found = pointers_.emplace(id, PointerEventData(this)).first;
        found->second.SetPointerId(id);
    }
    return found->second;
}

// `used` reports whether the selected object consumed the update, in which case Process skips the
// submit and cancel keys.
void EventSystem::SendUpdateToSelected(bool& used) {
    used = false;
    GameObject* selected = selected_.Get();
    if (!selected) return;
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                   [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    used = data.used();
}

void EventSystem::Process() {
    // A handler that calls Process again would route the same input twice.
    if (processing_) return;
    processing_ = true;
    // A destructor does the cleanup, so the flag is reset and any postponed release is carried out
    // however the pass ends.
    struct Done {
        EventSystem& system;
        ~Done() {
            system.processing_ = false;
            if (system.releaseWhenDone_) {
                system.releaseWhenDone_ = false;
                system.ReleaseAllPointers();
            }
        }
    } done{*this};
    bool used = false;
    SendUpdateToSelected(used);
    // The selection is tested again here, since the update handler may just have cleared it.
    if (!used && sendNavigationEvents_ && selected_) {
        BaseEventData data(this);
        if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
            ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
        // Submit and cancel share the event data, so a submit handler that uses it also suppresses
        // the cancel.
        if (!data.used() && Input::GetKeyDown(KeyCode::Escape))
            ExecuteEvents::Execute<ICancelHandler>(selected_.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
    }
    if (Input::touchCount() > 0)
        ProcessTouches();
    else if (Input::mousePresent())
        ProcessMouse();
}

void EventSystem::ProcessTouches() {
    Routing routing{this};
    for (const Touch& touch : Input::touches()) {
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId, created);
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A finger not tracked yet counts as pressed in any phase, for example one already down
        // when this system became current.
        const bool pressed = created || touch.phase == TouchPhase::Began;
        data.SetDelta(pressed ? Vector2{} : touch.position - data.position());
        data.SetPosition(touch.position);
        data.SetButton(PointerEventData::InputButton::Left);
        routing.Raycast(data);
        GameObject* over = data.pointerCurrentRaycast().gameObject.Get();
        if (pressed) routing.Press(data, over);
        // A touch can begin and end within one frame, so press and release may both run in the
        // same pass.
        if (released) {
            routing.Release(data, over, true);
            // `data` refers into the erased entry, so nothing may use it after this line.
            pointers_.erase(touch.fingerId);
            continue;
        }
        Routing::HandlePointerExitAndEnter(data, over);
        routing.Drag(data);
    }
}

void EventSystem::ProcessMouse() {
    Routing routing{this};
    bool created = false;
    // This reference survives the insertions for the other buttons, because std::map does not move
    // its elements.
    PointerEventData& left = PointerData(-1, created);
    const Vector2 position = Vector2(Input::mousePosition());
    left.SetDelta(created ? Vector2{} : position - left.position());
    left.SetPosition(position);
    left.SetScrollDelta(Input::mouseScrollDelta());
    left.SetButton(PointerEventData::InputButton::Left);
    routing.Raycast(left);
    const RaycastResult hit = left.pointerCurrentRaycast();

    for (int32_t button = 0; button < 3; ++button) {
        // Buttons 0, 1 and 2 use ids -1, -2 and -3, which gives them separate press and drag
        // states.
        PointerEventData& data = button == 0 ? left : PointerData(-1 - button, created);
        if (button > 0) {
            data.SetDelta(left.delta());
            data.SetPosition(position);
            data.SetScrollDelta({});
            data.SetButton(static_cast<PointerEventData::InputButton>(button));
            // The buttons share one position, so a single raycast serves all three.
            data.SetPointerCurrentRaycast(hit);
        }
        GameObject* over = hit.gameObject.Get();
        if (Input::GetMouseButtonDown(button)) routing.Press(data, over);
        // Ignores a button-up with no press on record. A press that found no handler still counts,
        // because it left the pointer eligible for a click.
        if (Input::GetMouseButtonUp(button) && (data.pointerPress() || data.pointerDrag() || data.eligibleForClick()))
            routing.Release(data, over, false);
        // Hover is followed and the wheel is sent once per frame, through the left button's
        // pointer.
        if (button == 0) {
            Routing::HandlePointerExitAndEnter(left, over);
            Routing::Scroll(left);
        }
        routing.Drag(data);
    }
}

}  // namespace engine

// Exposes the two settings by name through their accessors; selection and pointer state are not
// registered.
ENGINE_TYPE(engine::EventSystem, "engine.EventSystem") {
    using E = engine::EventSystem;
    type.Base<engine::UIBehaviour>()
        .Property("pixelDragThreshold", &E::pixelDragThreshold, &E::SetPixelDragThreshold)
        .Property("sendNavigationEvents", &E::sendNavigationEvents, &E::SetSendNavigationEvents);
}
