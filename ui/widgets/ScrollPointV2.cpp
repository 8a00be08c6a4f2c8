/*
 * Keeps a row of page dots in step with a page count and moves a highlight onto the current one.
 * Both setters only raise a flag for the highlight; LateUpdate does the move. It takes the page
 * number as a child index, so the order of the children matters.
 */
#include "ui/widgets/ScrollPointV2.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(ScrollPointV2, "ScrollPointV2") {
    type.Base<Behaviour>()
        .Field("normalPoint", &ScrollPointV2::normalPoint)
        .Field("selectedPoint", &ScrollPointV2::selectedPoint);
}

void ScrollPointV2::SetPageCount(int32_t value) {
    _pageCount = std::max(0, value);
    GameObject* normal = normalPoint.Get();
    GameObject* selected = selectedPoint.Get();
    Transform* own = transform();
    // Runs from the back because unparenting a child shifts the indices of those after it.
    for (int32_t i = own->childCount() - 1; i >= 0; --i) {
        GameObject* child = own->GetChild(i)->gameObject();
        if (child == normal || child == selected) continue;
        // Parked first: the destroy lands at the end of the frame, the copies below count now.
        child->transform()->SetParent(nullptr, true);
        Object::Destroy(child);
    }
    if (normal) normal->SetActive(false);
    if (selected) selected->SetActive(false);
    // With no pages or no template, both dots stay hidden.
    if (value < 1 || !normal) return;

    normal->SetActive(true);
    Transform* parent = normal->transform()->parent();
    int32_t at = normal->transform()->GetSiblingIndex();
    // The template is the first dot itself, so 4 pages need 3 copies, placed right behind it.
    for (int32_t i = 1; i < value; ++i) {
        GameObject* dot = Object::Instantiate(*normal);
        dot->SetName(normal->name());
        dot->transform()->SetParent(parent, true);
        dot->transform()->SetLocalScale(Vector3::one());
        dot->transform()->SetSiblingIndex(at + i);
    }
    if (selected) {
        selected->SetActive(true);
        // Last place keeps the highlight from taking a child index that belongs to a dot.
        selected->transform()->SetAsLastSibling();
    }
    _resetSelectedPointPos = true;
}

void ScrollPointV2::SetCurrentPage(int32_t value) {
    _resetSelectedPointPos = true;
    _currentPage = std::min(value, _pageCount);
}

void ScrollPointV2::LateUpdate() {
    if (_pageCount == 0 || !_resetSelectedPointPos) return;
    // Lowered before the checks: a page without a child leaves the highlight where it is until a
    // setter raises the flag again.
    _resetSelectedPointPos = false;
    GameObject* selected = selectedPoint.Get();
    Transform* own = transform();
    if (!selected || _currentPage < 0 || _currentPage >= own->childCount()) return;
    selected->transform()->SetLocalPosition(own->GetChild(_currentPage)->localPosition());
}
