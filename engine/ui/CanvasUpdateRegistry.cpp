/*
 * Queues elements for layout and graphic rebuilds and works both queues off in one pass.
 * Registering only adds an entry to a shared static state; PerformUpdate then fits the root
 * canvases, takes the layout list through its phases and, after that, the graphic list. Because
 * the graphic list is taken only when layout is finished, an element that registers for a graphic
 * rebuild from a layout callback is still served in the same pass.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// An element that is an engine object is skipped once destroyed, even if it never unregistered.
struct Entry {
    ICanvasElement* element;
    Ref<Object> owner;
    bool isObject;
    // The owner test comes first so that no call is made on a destroyed object. isObject is needed
    // because owner is also null for an element that was never an Object.
    bool Gone() const { return (isObject && !owner) || element->IsDestroyed(); }
};

struct RegistryState {
    std::vector<Entry> layout;
    std::vector<Entry> graphic;
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

// Returns true also for an element already in the list, which keeps its one entry and its place;
// only null gives false.
bool Add(std::vector<Entry>& list, ICanvasElement* element) {
    if (!element) return false;
    if (std::none_of(list.begin(), list.end(), [element](const Entry& e) { return e.element == element; })) {
        auto* object = dynamic_cast<Object*>(element);
        list.push_back({element, Ref<Object>(object), object != nullptr});
    }
    return true;
}

// Counts the element's own transform too: a root gives 1, its child 2, an element without a
// transform 0.
int Depth(const ICanvasElement* element) {
    int depth = 0;
    for (const Transform* at = element->transform(); at; at = at->parent()) ++depth;
    return depth;
}

template <class F>
void Guarded(F&& call) {
    ContainLogged("CanvasUpdateRegistry", {}, std::forward<F>(call));
}

}  // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    RegistryState& s = State();
    if (s.rebuildingLayout) return false;
    return Add(s.layout, element);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    RegistryState& s = State();
    if (s.rebuildingGraphics) return false;
    return Add(s.graphic, element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    RegistryState& s = State();
    std::erase_if(s.layout, [element](const Entry& e) { return e.element == element; });
    std::erase_if(s.graphic, [element](const Entry& e) { return e.element == element; });
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return State().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return State().rebuildingGraphics; }

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& s = State();
    if (s.rebuildingLayout || s.rebuildingGraphics) return;
    Canvas::ForEachEnabledRoot([](Canvas& canvas) {
        canvas.UpdateRootRect();
        if (RectTransform* rt = canvas.rectTransform()) LayoutRebuilder::RebuildBelow(rt);
    });

    // Looping over a moved-out list lets callbacks change the shared one without disturbing the
    // iteration. The clear() is needed because a moved-from vector has unspecified content.
    std::vector<Entry> layout = std::move(s.layout);
    s.layout.clear();
    // Gone entries must leave before the sort, which calls transform() on those that remain.
    // Elements of equal depth keep their order of registration.
    std::erase_if(layout, [](const Entry& e) { return e.Gone(); });
    std::stable_sort(layout.begin(), layout.end(),
                     [](const Entry& a, const Entry& b) { return Depth(a.element) < Depth(b.element); });
    s.rebuildingLayout = true;
    for (int phase = 0; phase <= static_cast<int>(CanvasUpdate::PostLayout); ++phase)
        for (const Entry& e : layout)
            if (!e.Gone()) Guarded([&] { e.element->Rebuild(static_cast<CanvasUpdate>(phase)); });
    for (const Entry& e : layout)
        if (!e.Gone()) Guarded([&] { e.element->LayoutComplete(); });
    // Reset by plain assignment, so an exception that got past Guarded would leave the flag set
    // and make later calls of PerformUpdate return at once.
    s.rebuildingLayout = false;

    std::vector<Entry> graphic = std::move(s.graphic);
    s.graphic.clear();
    s.rebuildingGraphics = true;
    for (int phase = static_cast<int>(CanvasUpdate::PreRender); phase < static_cast<int>(CanvasUpdate::MaxUpdateValue);
         ++phase)
        for (const Entry& e : graphic)
            if (!e.Gone()) Guarded([&] { e.element->Rebuild(static_cast<CanvasUpdate>(phase)); });
    for (const Entry& e : graphic)
        if (!e.Gone()) Guarded([&] { e.element->GraphicUpdateComplete(); });
    s.rebuildingGraphics = false;
}

}  // namespace engine
