/*
 * Positions groups of objects and measures them. The layout component gathers its children and
 * then spaces them, with ForceUpdate putting both steps off to the end of the frame; the line
 * component destroys its earlier copies before it makes new ones. The extents helpers share one
 * fold that merges a value per transform, axis by axis, into a starting value. The renderer
 * variants feed that fold with positions widened by the renderer's bounds, and the anchor helpers
 * convert between edge offsets and a rectangle's position and size.
 */
#include "ui/widgets/LayoutGroup_Transform.h"

#include "core/Waiter.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <cmath>

using namespace engine;

ENGINE_ENUM(LayoutGroup_Transform::LayoutOption, "LayoutGroup_Transform.LayoutOption",
            {{0, "Horizontal"}, {1, "Vertical"}});
ENGINE_TYPE(LayoutGroup_Transform, "LayoutGroup_Transform") {
    type.Base<Behaviour>()
        .Field("option", &LayoutGroup_Transform::option)
        .Field("groupObjects", &LayoutGroup_Transform::groupObjects)
        .Field("offSet", &LayoutGroup_Transform::offSet)
        .Field("spaceing", &LayoutGroup_Transform::spaceing)
        .Method("ForceUpdate", &LayoutGroup_Transform::ForceUpdate);
}
ENGINE_TYPE(LayoutGroup_Transform_Line, "LayoutGroup_Transform_Line") {
    type.Base<Behaviour>()
        .Field("targetPrefab", &LayoutGroup_Transform_Line::targetPrefab)
        .Field("lineRenderer", &LayoutGroup_Transform_Line::lineRenderer)
        .Field("groupObjects", &LayoutGroup_Transform_Line::groupObjects)
        .Field("spaceing", &LayoutGroup_Transform_Line::spaceing);
}

namespace {

// The axes are picked independently, so the result can mix them: the larger of (1, 5, 0) and (3,
// 2, 0) is (3, 5, 0), a point that neither input holds.
template <class F>
Vector3 PerAxis(Vector3 a, Vector3 b, F pick) {
    return {pick(a.x, b.x), pick(a.y, b.y), pick(a.z, b.z)};
}
float Larger(float a, float b) { return std::max(a, b); }
float Smaller(float a, float b) { return std::min(a, b); }

// Null entries are skipped, and a list with nothing to read returns the starting value as it is.
template <class Read, class Pick>
Vector3 Fold(Vector3 start, const BasicExtents::List& list, Read read, Pick pick) {
    for (Transform* t : list)
        if (t) start = PerAxis(start, read(*t), pick);
    return start;
}

}  // namespace

// Tests each child's own active flag, so the list is filled the same way while a parent is
// switched off.
void LayoutGroup_Transform::GetChildren() {
    groupObjects.clear();
    Transform* own = transform();
    for (int32_t i = 0; i < own->childCount(); ++i)
        if (own->GetChild(i)->gameObject()->activeSelf()) groupObjects.emplace_back(own->GetChild(i));
}

void LayoutGroup_Transform::UpdateSorting() {
    for (size_t i = 0; i < groupObjects.size(); ++i) {
        Transform* child = groupObjects[i].Get();
        if (!child) continue;
        // With an offset of 5 and a spacing of 10 the children land at 15, 25 and 35. The step
        // follows the slot number, so an entry whose object is gone leaves a gap.
        const float step = static_cast<float>(i + 1) * spaceing;
        child->SetLocalPosition(option == LayoutOption::Horizontal ? Vector3(offSet.x + step, offSet.y, 0)
                                                                   : Vector3(offSet.x, offSet.y + step, 0));
    }
}

void LayoutGroup_Transform::ForceUpdate() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(UpdateAtEndOfFrame());
}

Coroutine LayoutGroup_Transform::UpdateAtEndOfFrame() {
    // Children are collected after the wait, so those added or switched during the frame are still
    // counted.
    co_yield WaitForEndOfFrame();
    GetChildren();
    UpdateSorting();
}

void LayoutGroup_Transform_Line::ClearObject() {
    // Entries whose object has already been destroyed give null and are skipped.
    for (Ref<Transform>& made : groupObjects)
        if (Transform* live = made.Get()) Object::DestroyImmediate(live->gameObject());
    groupObjects.clear();
}

void LayoutGroup_Transform_Line::GenerateObject() {
    ClearObject();
    LineRenderer* line = lineRenderer.Get();
    GameObject* prefab = targetPrefab.Get();
    // The spacing divides the segment length below, so zero must not get through; written this
    // way, the test turns away NaN as well.
    if (!line || !prefab || !(spaceing > 0)) return;
    for (int32_t k = 0; k + 1 < line->positionCount(); ++k) {
        const Vector3 a = line->GetPosition(k);
        const Vector3 b = line->GetPosition(k + 1);
        // The count is cut to a whole number and the copies are spread evenly: a segment of 10
        // with spacing 3 gets 3 copies, about 3.33 apart. The segment's end gets none, as the next
        // segment starts there, so the last point of the line stays bare. A segment shorter than
        // the spacing gets no copies.
        const int32_t n = static_cast<int32_t>((b - a).magnitude() / spaceing);
        for (int32_t i = 0; i < n; ++i) {
            GameObject* copy = Object::Instantiate(*prefab, transform(), false);
            copy->SetName(prefab->name() + std::to_string(groupObjects.size()));
            copy->transform()->SetPosition(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
            groupObjects.emplace_back(copy->transform());
        }
    }
}

// The distance is not clamped: from 0 to 10, x = 4 gives 4 and x = 12 overshoots to 12. Coinciding
// points have no direction, so A is returned instead of dividing by zero.
Vector3 LayoutGroup_Transform_Line::LerpByDistance(Vector3 A, Vector3 B, float x) {
    const Vector3 d = B - A;
    const float length = d.magnitude();
    return length > 0 ? A + d * (x / length) : A;
}

std::string AnchorPosition::ToString() const {
    return "{ Left: " + NetFormat::ToString(Left) + ", Right: " + NetFormat::ToString(Right) +
           ", Top: " + NetFormat::ToString(Top) + ", Bottom: " + NetFormat::ToString(Bottom) + " }";
}

// Left 10, Right 20, Top 5, Bottom 15 become position (10, -5) and size (-30, -20).
// ExGetAnchorPosition inverts this exactly: Right is -(10 - 30) = 20 and Bottom is -5 + 20 = 15.
// Change the two together.
void RectTransformExtension::ExSetAnchorPosition(RectTransform* trans, const AnchorPosition& pos) {
    if (!trans) return;
    trans->SetAnchoredPosition({pos.Left, -pos.Top});
    trans->SetSizeDelta({-pos.Left - pos.Right, -pos.Top - pos.Bottom});
}

AnchorPosition RectTransformExtension::ExGetAnchorPosition(const RectTransform* trans) {
    if (!trans) return {};
    const Vector2 p = trans->anchoredPosition();
    const Vector2 s = trans->sizeDelta();
    return {p.x, -(p.x + s.x), -p.y, p.y - s.y};
}

// The reference takes part in the comparison, so it is returned on each axis where no listed
// position exceeds it.
Vector3 BasicExtents::GetMaxMarkPosition(Vector3 reference, const List& list) {
    return Fold(
        reference, list, [](Transform& t) { return t.position(); }, Larger);
}
Vector3 BasicExtents::GetMinMarkPosition(Vector3 reference, const List& list) {
    return Fold(
        reference, list, [](Transform& t) { return t.position(); }, Smaller);
}
// With no reference to start from, the first entry seeds the fold; an empty list or a null first
// entry gives a default vector.
Vector3 BasicExtents::GetMaxMarkRotation(const List& list) {
    if (list.empty() || !list.front()) return {};
    return Fold(
        list.front()->eulerAngles(), list, [](Transform& t) { return t.eulerAngles(); }, Larger);
}
Vector3 BasicExtents::GetMinMarkRotation(const List& list) {
    if (list.empty() || !list.front()) return {};
    return Fold(
        list.front()->eulerAngles(), list, [](Transform& t) { return t.eulerAngles(); }, Smaller);
}
Vector3 BasicExtents::GetMaxMarkScale(const List& list) {
    if (list.empty() || !list.front()) return {};
    return Fold(
        list.front()->localScale(), list, [](Transform& t) { return t.localScale(); }, Larger);
}
Vector3 BasicExtents::GetMinMarkScale(const List& list) {
    if (list.empty() || !list.front()) return {};
    return Fold(
        list.front()->localScale(), list, [](Transform& t) { return t.localScale(); }, Smaller);
}

namespace {

Vector3 ExtentsOf(const Transform& t) {
    const Renderer* renderer = t.gameObject()->GetComponent<Renderer>();
    return renderer ? renderer->bounds().extents() : Vector3();
}

// Works on corners and converts back to centre and size: on one axis, 0 to 2 joined with 3 to 4
// gives centre 2 and size 4.
Bounds Enclose(const Bounds& a, const Bounds& b) {
    const Vector3 lo = PerAxis(a.min(), b.min(), Smaller);
    const Vector3 hi = PerAxis(a.max(), b.max(), Larger);
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace

Vector3 RendererExtents::GetMinMarkPosition(Vector3 reference, const List& list) {
    return Fold(
        reference, list, [](Transform& t) { return t.position() - ExtentsOf(t); }, Smaller);
}

Vector3 RendererExtents::GetMaxMarkPosition(Vector3 reference, const List& list) {
    return Fold(
        reference, list, [](Transform& t) { return t.position() + ExtentsOf(t); }, Larger);
}

Bounds RendererExtents::GetHierarchyBounds(GameObject* activeGO) {
    if (!activeGO) return {};
    std::vector<Renderer*> renderers = activeGO->GetComponentsInChildren<Renderer>(false);
    // This zero-size box at the object's position remains only when no renderer is found.
    // Otherwise a renderer's box replaces it, so that the pivot does not stretch the result.
    Bounds box(activeGO->transform()->position(), Vector3());
    if (Renderer* own = activeGO->GetComponent<Renderer>())
        box = own->bounds();
    else if (!renderers.empty())
        box = renderers.front()->bounds();
    for (Renderer* renderer : renderers) box = Enclose(box, renderer->bounds());
    return box;
}
