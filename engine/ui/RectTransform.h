#pragma once

#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"

#include <array>

namespace engine {

// A Transform that places a rectangle inside its parent's rectangle. Its size is the parent's size
// between the anchors plus sizeDelta; anchoredPosition is the pivot's offset from the anchor
// reference point (the anchors interpolated by the pivot). The Transform's local position is kept
// in step, so everything reading positions sees the rectangle's place; a local position written
// directly moves anchoredPosition with it. Reparenting with worldPositionStays false keeps
// anchoredPosition; with true it keeps the world position. When the rectangle changes, children
// keep their anchored positions (and stretched children their offsets).
class RectTransform : public Transform {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // In local space: the pivot is at the origin.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect worldRect() const;
    // Whether a world point falls inside the rectangle.
    bool ContainsWorldPoint(Vector2 point) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    void ForceUpdateRectTransforms() {}

    // The rectangle of the parent (a zero rectangle at the origin when the parent is not a
    // RectTransform).
    Rect parentRect() const;

protected:
    void OnBeforeParentChange() override;
    void OnAfterParentChange(bool worldPositionStays) override;

private:
    // The anchor reference point in the parent's space for a given parent rectangle.
    Vector2 AnchorReference(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    // Picks up a local position written directly through Transform.
    void SyncFromLocal() const;
    void SyncFromLocalWith(const Rect& parent) const;
    void ApplyLocal();
    // Runs a change of the rectangle's own values and lets children follow.
    template <class F>
    void Change(F&& mutate);
    void FollowParent(const Rect& oldParent, const Rect& newParent);
    void ChildrenFollow(const Rect& before, const Rect& after);
    void NotifyDimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_;
    mutable Vector3 syncedLocal_;  // the local position last derived from anchoredPosition_
    Rect rectBeforeReparent_;
    bool copied_ = false;
};

}  // namespace engine
