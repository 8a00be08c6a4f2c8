#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

bool IgnoresLayout(const GameObject* owner) {
    for (size_t i = 0; i < owner->componentCount(); ++i) {
        Component* component = owner->GetComponentAt(i);
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component);
        if (!ignorer) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if ((!behaviour || behaviour->enabled()) && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    for (int32_t i = 0; i < rect->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rect->GetChild(i));
        if (!child || !child->gameObject()->activeInHierarchy() || IgnoresLayout(child->gameObject())) continue;
        rectChildren_.push_back(child);
    }
}

float LayoutGroup::ownSize(int axis) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return 0;
    const Rect r = rect->rect();
    return axis == 0 ? r.width : r.height;
}

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float surplus = ownSize(axis) - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    if (!rect) return;
    SetChildAlongAxis(rect, axis, pos, Get(rect->sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    if (!rect) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    Vector2 sizeDelta = rect->sizeDelta();
    At(sizeDelta, axis) = size;
    rect->SetSizeDelta(sizeDelta);
    Vector2 position = rect->anchoredPosition();
    const Vector2 pivot = rect->pivot();
    At(position, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
    rect->SetAnchoredPosition(position);
}

}  // namespace engine

ENGINE_TYPE(engine::RectOffset, "engine.RectOffset") {
    using R = engine::RectOffset;
    type.Field("left", &R::left).Field("right", &R::right).Field("top", &R::top).Field("bottom", &R::bottom);
}

ENGINE_TYPE(engine::LayoutGroup, "engine.LayoutGroup") {
    using L = engine::LayoutGroup;
    type.Base<engine::UIBehaviour>()
        .Property("padding", &L::padding, &L::SetPadding)
        .Property("childAlignment", &L::childAlignment, &L::SetChildAlignment);
}
