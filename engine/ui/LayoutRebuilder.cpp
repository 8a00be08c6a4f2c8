#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/CachedCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInterfaces.h"

#include <climits>

namespace engine {

namespace {

// Calls `f` with each component of `owner` that is an I and, when a behaviour, active and enabled.
// The pass runs every frame, so it visits in place rather than collecting.
template <class I, class F>
void ForEachEnabled(const GameObject* owner, F&& f) {
    for (size_t i = 0; i < owner->componentCount(); ++i) {
        Component* component = owner->GetComponentAt(i);
        auto* typed = CachedCast<I>(component);
        if (!typed) continue;
        if (auto* behaviour = CachedCast<Behaviour>(component); behaviour && !behaviour->isActiveAndEnabled()) continue;
        f(*typed);
    }
}

void Calculate(RectTransform* rect, bool horizontal) {
    GameObject* owner = rect->gameObject();
    if (!owner || !owner->activeInHierarchy()) return;
    for (int32_t i = 0; i < rect->childCount(); ++i)
        if (auto* child = CachedCast<RectTransform>(rect->GetChild(i))) Calculate(child, horizontal);
    ForEachEnabled<ILayoutElement>(owner, [horizontal](ILayoutElement& element) {
        if (horizontal)
            element.CalculateLayoutInputHorizontal();
        else
            element.CalculateLayoutInputVertical();
    });
}

void Control(RectTransform* rect, bool horizontal) {
    GameObject* owner = rect->gameObject();
    if (!owner || !owner->activeInHierarchy()) return;
    // Self-fitting first, so that groups lay children out in the final rectangle.
    for (int pass = 0; pass < 2; ++pass) {
        ForEachEnabled<ILayoutController>(owner, [&](ILayoutController& c) {
            if ((CachedCast<ILayoutSelfController>(&c) != nullptr) != (pass == 0)) return;
            if (horizontal)
                c.SetLayoutHorizontal();
            else
                c.SetLayoutVertical();
        });
    }
    for (int32_t i = 0; i < rect->childCount(); ++i)
        if (auto* child = CachedCast<RectTransform>(rect->GetChild(i))) Control(child, horizontal);
}

template <class Property>
float LayoutProperty(const RectTransform* rect, Property property, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float value = fallback;
    int maxPriority = INT_MIN;
    ForEachEnabled<ILayoutElement>(rect->gameObject(), [&](ILayoutElement& element) {
        if (auto* ignorer = CachedCast<ILayoutIgnorer>(&element); ignorer && ignorer->ignoreLayout()) return;
        const int priority = element.layoutPriority();
        if (priority < maxPriority) return;
        const float v = property(element);
        if (v < 0) return;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    });
    return value;
}

}  // namespace

void LayoutRebuilder::RebuildBelow(RectTransform* root) {
    if (!root) return;
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) { RebuildBelow(layoutRoot); }

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    return min > preferred ? min : preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

}  // namespace engine
