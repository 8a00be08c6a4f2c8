/*
 * Holds the grid's settings and the state that links cells to children. Every setter goes through
 * Change, which discards the links so that the next layout pass rebuilds them. Between passes,
 * `_indexMap` and `_childMap` describe the same pairs from both sides, and the `_lastShow` values
 * tell whether the block in view has moved. Assignments wait in `_updateParams` from the layout
 * pass until LateUpdate.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

#include <deque>
#include <limits>
#include <map>
#include <vector>

// A grid layout that keeps children only for the cells overlapping the enclosing scroll view's
// visible area; children leaving it are reused for cells entering it, each reassignment
// announced (once a frame) with the cell index.
class InfiniteLayoutGroup : public engine::LayoutGroup {
public:
    // Names the dimension held fixed; the other follows from the cell count. The numbers match
    // those registered for reflection.
    enum class ConstraintEnum { FixedColumnCount = 0, FixedRowCount = 1 };
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    using OnChildIndexChangedEvent = engine::Event<int32_t, engine::GameObject*>;

    // Distance, in cell steps, at which unused children are parked.
    static constexpr int32_t INVISIBLE_OFFSET = 1000;

    bool MinSizeAsParent = false;
    engine::Ref<engine::GameObject> ChildPerfab;
    // Fired from LateUpdate with the data index and the child. Listeners may change settings here.
    OnChildIndexChangedEvent OnChildIndexChanged;
    bool ShowAfterUpdateData = true;

    InfiniteLayoutGroup() = default;
    InfiniteLayoutGroup(const InfiniteLayoutGroup& other);

    engine::Vector2 ChildSize() const { return _childSize; }
    void SetChildSize(engine::Vector2 value) { Change(_childSize, value); }
    ConstraintEnum Constraint() const { return _constraint; }
    void SetConstraint(ConstraintEnum value) { Change(_constraint, value); }
    // At least 1, because the cell count is divided by it.
    int32_t ConstraintCount() const { return std::max(1, _constraintCount); }
    void SetConstraintCount(int32_t value) { Change(_constraintCount, value); }
    int32_t ChildCount() const { return std::max(0, _childCount); }
    void SetChildCount(int32_t value) { Change(_childCount, value); }
    engine::Vector2 Spacing() const { return _spacing; }
    void SetSpacing(engine::Vector2 value) { Change(_spacing, value); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis value) { Change(_startAxis, value); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner value) { Change(_startCorner, value); }

    void ForceUpdate();
    int32_t GetChildIndex(int32_t x, int32_t y, int32_t horizontalCount, int32_t verticalCount) const;
    static engine::Rect GetWorldRect(const engine::RectTransform* rectTransform);
    void OnScrollRectValueChanged(engine::Vector2 value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Empty because SetLayoutVertical places both axes, once both sizes are known.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    // Returns -1 for a child that currently has no cell.
    int32_t IndexOf(const engine::RectTransform* child) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct UpdateParamStruct {
        engine::Ref<engine::RectTransform> Child;
        // Insets from the layout's upper-left corner, not a world position; x and y are what Place
        // receives.
        engine::Vector3 ShowPos;
        bool IsNewInstance = false;
    };

    template <class V>
    void Change(V& current, const V& value) {
        // Runs before the comparison on purpose of effect: assigning an equal value also resets
        // the links. Setting the same child count again therefore makes listeners refill the cells
        // in view.
        ForceUpdate();
        if (current == value) return;
        current = value;
        SetDirty();
    }
    void Shape(int32_t& H, int32_t& V) const;
    engine::Vector2 Origin(const engine::Rect& r, int32_t H, int32_t V) const;
    void Forget(const engine::RectTransform* child);
    void Place(engine::RectTransform* child, float x, float y) const;

    engine::Vector2 _childSize{100, 100};
    // Kept as assigned, even when negative; ChildCount() clamps it to 0.
    int32_t _childCount = 1;
    engine::Vector2 _spacing;
    ConstraintEnum _constraint = ConstraintEnum::FixedRowCount;
    int32_t _constraintCount = 1;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::map<const engine::RectTransform*, int32_t> _indexMap;
    std::map<int32_t, engine::Ref<engine::RectTransform>> _childMap;
    // Rebuilt in each full layout pass: children free for reuse, later those to be parked.
    std::deque<engine::Ref<engine::RectTransform>> _outChildren;
    int32_t _lastShowX = std::numeric_limits<int32_t>::min();
    int32_t _lastShowY = std::numeric_limits<int32_t>::min();
    int32_t _lastShowW = std::numeric_limits<int32_t>::min();
    int32_t _lastShowH = std::numeric_limits<int32_t>::min();
    bool _hasEvent = false;
    std::vector<UpdateParamStruct> _updateParams;
    // The scroll view that holds this object's listener; null while disabled.
    engine::Ref<engine::ScrollRect> hooked_;
};
