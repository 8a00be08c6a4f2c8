/*
 * Converts between a rectangle's anchors, pivot and sizeDelta and the plain local position that
 * Transform keeps. Setters go through Change, which first picks up a directly written local
 * position, then edits the values, writes the new local position and walks the children if the
 * rectangle differs. syncedLocal_ is the shared marker: a local position that differs from it was
 * written from outside, and anchoredPosition_ is then derived again. Rectangles are computed on
 * request up the parent chain.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/CachedCast.h"
#include "engine/ui/UIBehaviour.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_) {
    // The source is synced before its anchoredPosition_ is read, which is why these two are not in
    // the initialiser list; a local position written directly to the source would otherwise be
    // missed.
    other.SyncFromLocal();
    anchoredPosition_ = other.anchoredPosition_;
    syncedLocal_ = other.syncedLocal_;
    copied_ = true;
}

Rect RectTransform::parentRect() const {
    const auto* rectParent = CachedCast<const RectTransform>(parent());
    return rectParent ? rectParent->rect() : Rect{};
}

// With parent x -50 and width 100, anchors 0 and 1 and pivot 0.25, the reference x is -50 + 100 *
// 0.25 = -25.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return {parent.x + parent.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            parent.y + parent.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

// A parent 400 wide, anchors 0 and 1 and sizeDelta -20 give width 380; pivot 0.5 then puts x at
// -190. The parent's size matters here, its position does not.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

void RectTransform::SyncFromLocal() const { SyncFromLocalWith(parentRect()); }

// The caller passes the parent rectangle the local position was written against, because
// FollowParent runs after the parent has changed.
void RectTransform::SyncFromLocalWith(const Rect& parent) const {
    const Vector3 local = localPosition();
    if (local == syncedLocal_) return;
    const Vector2 reference = AnchorReference(parent);
    anchoredPosition_ = {local.x - reference.x, local.y - reference.y};
    syncedLocal_ = local;
}

void RectTransform::ApplyLocal() {
    const Vector2 reference = AnchorReference(parentRect());
    const Vector3 local{reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localPosition().z};
    SetLocalPosition(local);
    syncedLocal_ = local;
}

// Syncing must come before the mutation, since ApplyLocal would otherwise overwrite a directly
// written position. Moving without resizing leaves the pivot-relative rectangle equal, so children
// are not visited.
template <class F>
void RectTransform::Change(F&& mutate) {
    SyncFromLocal();
    const Rect before = rect();
    mutate();
    ApplyLocal();
    const Rect after = rect();
    if (before != after) ChildrenFollow(before, after);
}

// Children are updated before this object's own components are told. A child whose rectangle stays
// the same ends the walk for its branch.
void RectTransform::ChildrenFollow(const Rect& before, const Rect& after) {
    for (int32_t i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->FollowParent(before, after);
    NotifyDimensionsChanged();
}

void RectTransform::FollowParent(const Rect& oldParent, const Rect& newParent) {
    // The parent already has its new rectangle here, so a pending local position has to be read
    // against the old one; ApplyLocal then places it in the new one.
    SyncFromLocalWith(oldParent);
    const Rect before = RectIn(oldParent);
    ApplyLocal();
    const Rect after = RectIn(newParent);
    if (before != after) ChildrenFollow(before, after);
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject* owner = gameObject();
    if (!owner) return;
    for (size_t i = 0; i < owner->componentCount(); ++i)
        if (auto* ui = dynamic_cast<UIBehaviour*>(owner->GetComponentAt(i)); ui && ui->IsActive())
            ui->OnRectTransformDimensionsChange();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Change([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
    Change([&] { anchorMax_ = value; });
}
void RectTransform::SetPivot(Vector2 value) {
    Change([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
    Change([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromLocal();
    return anchoredPosition_;
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    Change([&] { anchoredPosition_ = value; });
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 ap = anchoredPosition();
    return {ap.x, ap.y, localPosition().z};
}
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Vector3 local = localPosition();
    local.z = value.z;
    SetLocalPosition(local);
    // Marking z as synced keeps a change of depth alone from causing anchoredPosition_ to be
    // derived again.
    syncedLocal_.z = value.z;
    SetAnchoredPosition({value.x, value.y});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Scale(sizeDelta_, Vector2::one() - pivot_); }

// Moves the lower-left corner and leaves the upper-right in place. Going from -50 to -30 with
// sizeDelta 100, pivot 0.5 and position 0 gives offset 20, sizeDelta 80 and position 10, so
// offsetMax stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Change([&] {
        const Vector2 offset = value - (anchoredPosition_ - Scale(sizeDelta_, pivot_));
        sizeDelta_ -= offset;
        anchoredPosition_ += Scale(offset, Vector2::one() - pivot_);
    });
}
void RectTransform::SetOffsetMax(Vector2 value) {
    Change([&] {
        const Vector2 offset = value - (anchoredPosition_ + Scale(sizeDelta_, Vector2::one() - pivot_));
        sizeDelta_ += offset;
        anchoredPosition_ += Scale(offset, pivot_);
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

Rect RectTransform::worldRect() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Vector3 local = InverseTransformPoint({point.x, point.y, position().z});
    return rect().Contains({local.x, local.y});
}

// With a parent 800 wide, anchors 0.25 and 0.75 and size 500, the anchors already give 400, so
// sizeDelta becomes 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect parent = parentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    Change([&] { At(sizeDelta_, i) = size - parentSize * (At(anchorMax_, i) - At(anchorMin_, i)); });
}

// Both anchors collapse onto the edge, so sizeDelta is the size itself. For Right with inset 10,
// size 100 and pivot 0.5, the anchored position is -10 - 50 = -60.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    Change([&] {
        const float anchor = end ? 1.0f : 0.0f;
        At(anchorMin_, i) = anchor;
        At(anchorMax_, i) = anchor;
        At(sizeDelta_, i) = size;
        At(anchoredPosition_, i) = end ? -inset - size * (1 - At(pivot_, i)) : inset + size * At(pivot_, i);
    });
}

// Runs while the old parent still applies, so a pending position and the rectangle are both taken
// against it.
void RectTransform::OnBeforeParentChange() {
    SyncFromLocal();
    rectBeforeReparent_ = rect();
}

void RectTransform::OnAfterParentChange(bool worldPositionStays) {
    if (copied_) {
        // A copy being attached keeps the values it was copied with until it is placed.
        copied_ = false;
        return;
    }
    if (worldPositionStays) {
        // NaN compares unequal to everything, so the sync derives anchoredPosition_ against the
        // new parent even if the local position did not change.
        syncedLocal_ = Vector3(NAN, NAN, NAN);
        SyncFromLocal();
    } else {
        ApplyLocal();
    }
    const Rect after = rect();
    if (after != rectBeforeReparent_) ChildrenFollow(rectBeforeReparent_, after);
}

}  // namespace engine

ENGINE_ENUM(engine::RectTransform::Edge, "engine.RectTransform.Edge",
            {{0, "Left"}, {1, "Right"}, {2, "Top"}, {3, "Bottom"}});
ENGINE_ENUM(engine::RectTransform::Axis, "engine.RectTransform.Axis", {{0, "Horizontal"}, {1, "Vertical"}});

ENGINE_TYPE(engine::RectTransform, "engine.RectTransform") {
    using R = engine::RectTransform;
    type.Base<engine::Transform>()
        .Property("anchorMin", &R::anchorMin, &R::SetAnchorMin)
        .Property("anchorMax", &R::anchorMax, &R::SetAnchorMax)
        .Property("pivot", &R::pivot, &R::SetPivot)
        .Property("sizeDelta", &R::sizeDelta, &R::SetSizeDelta)
        .Property("anchoredPosition", &R::anchoredPosition, &R::SetAnchoredPosition);
}
