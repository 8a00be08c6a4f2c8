#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInterfaces.h"

#include <climits>
#include <functional>

namespace engine {

namespace {

template <class I>
std::vector<I*> EnabledOn(const GameObject* owner) {
    std::vector<I*> found;
    for (size_t i = 0; i < owner->componentCount(); ++i) {
        Component* component = owner->GetComponentAt(i);
        auto* typed = dynamic_cast<I*>(component);
        if (!typed) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->isActiveAndEnabled()) continue;
        found.push_back(typed);
    }
    return found;
}

void Calculate(RectTransform* rect, bool horizontal) {
    GameObject* owner = rect->gameObject();
    if (!owner || !owner->activeInHierarchy()) return;
    for (int32_t i = 0; i < rect->childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect->GetChild(i))) Calculate(child, horizontal);
    for (ILayoutElement* element : EnabledOn<ILayoutElement>(owner)) {
        if (horizontal)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform* rect, bool horizontal) {
    GameObject* owner = rect->gameObject();
    if (!owner || !owner->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers = EnabledOn<ILayoutController>(owner);
    // Self-fitting first, so that groups lay children out in the final rectangle.
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* c : controllers) {
            if ((dynamic_cast<ILayoutSelfController*>(c) != nullptr) != (pass == 0)) continue;
            if (horizontal)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    }
    for (int32_t i = 0; i < rect->childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect->GetChild(i))) Control(child, horizontal);
}

float LayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float value = fallback;
    int maxPriority = INT_MIN;
    for (ILayoutElement* element : EnabledOn<ILayoutElement>(rect->gameObject())) {
        if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(element); ignorer && ignorer->ignoreLayout()) continue;
        const int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        const float v = property(*element);
        if (v < 0) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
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
    return LayoutProperty(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    return min > preferred ? min : preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return LayoutProperty(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

}  // namespace engine
