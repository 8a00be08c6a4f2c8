/*
 * Computes a grid for the full cell count but fills just the block of cells in view. The size
 * passes report the whole grid's extent, so the scroll view can scroll over cells that have no
 * child. SetLayoutVertical then finds the block, releases children outside it, hands them to
 * uncovered cells and queues each assignment. LateUpdate announces the queue and, with
 * ShowAfterUpdateData, moves the children afterwards. Scrolling reruns SetLayoutVertical directly,
 * while a changed setting goes through ForceUpdate, which drops all assignments.
 */
#include "ui/widgets/InfiniteLayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

using namespace engine;

using ILG = InfiniteLayoutGroup;

ENGINE_ENUM(InfiniteLayoutGroup::ConstraintEnum, "InfiniteLayoutGroup.ConstraintEnum",
            {{0, "FixedColumnCount"}, {1, "FixedRowCount"}});
ENGINE_ENUM(InfiniteLayoutGroup::Corner, "InfiniteLayoutGroup.Corner",
            {{0, "UpperLeft"}, {1, "UpperRight"}, {2, "LowerLeft"}, {3, "LowerRight"}});
ENGINE_ENUM(InfiniteLayoutGroup::Axis, "InfiniteLayoutGroup.Axis", {{0, "Horizontal"}, {1, "Vertical"}});
ENGINE_TYPE(InfiniteLayoutGroup, "InfiniteLayoutGroup") {
    // Properties are written through their setters and so reset the assignments; the three plain
    // fields are written directly and do not.
    type.Base<LayoutGroup>()
        .Field("MinSizeAsParent", &ILG::MinSizeAsParent)
        .Field("ChildPerfab", &ILG::ChildPerfab)
        .Field("ShowAfterUpdateData", &ILG::ShowAfterUpdateData)
        .Property("_childSize", &ILG::ChildSize, &ILG::SetChildSize)
        .Property("_childCount", &ILG::ChildCount, &ILG::SetChildCount)
        .Property("_spacing", &ILG::Spacing, &ILG::SetSpacing)
        .Property("_constraint", &ILG::Constraint, &ILG::SetConstraint)
        .Property("_constraintCount", &ILG::ConstraintCount, &ILG::SetConstraintCount)
        .Property("_startCorner", &ILG::StartCorner, &ILG::SetStartCorner)
        .Property("_startAxis", &ILG::StartAxis, &ILG::SetStartAxis);
}

namespace {

// Rectangles here hang down from their top edge with a negative height. This makes both extents
// positive for comparison: y 100 with height -30 becomes y 70 with height 30.
Rect Normalised(Rect r) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

bool Overlaps(Rect a, Rect b) {
    a = Normalised(a);
    b = Normalised(b);
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return b.x + b.width > a.x && b.x < a.x + a.width && b.y + b.height > a.y && b.y < a.y + a.height;
}

}  // namespace

// Copies the settings alone. The maps, queues and scroll hook refer to the source's own children
// and listeners, so the copy starts with them empty.
ILG::InfiniteLayoutGroup(const InfiniteLayoutGroup& other)
    : LayoutGroup(other),
      MinSizeAsParent(other.MinSizeAsParent),
      ChildPerfab(other.ChildPerfab),
      ShowAfterUpdateData(other.ShowAfterUpdateData),
      _childSize(other._childSize),
      _childCount(other._childCount),
      _spacing(other._spacing),
      _constraint(other._constraint),
      _constraintCount(other._constraintCount),
      _startCorner(other._startCorner),
      _startAxis(other._startAxis) {}

void ILG::Shape(int32_t& H, int32_t& V) const {
    const int32_t n = ChildCount(), c = ConstraintCount();
    H = V = 0;
    if (n < 1) return;
    if (_constraint == ConstraintEnum::FixedColumnCount) {
        H = std::min(c, n);
        V = static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(H) - 0.001f));
    } else {
        V = std::min(c, n);
        H = static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(V) - 0.001f));
    }
}

// Children stay in the hierarchy but lose their cells, so the next pass treats them all as free
// and announces every cell it fills. Events still queued are dropped.
void ILG::ForceUpdate() {
    _hasEvent = false;
    _updateParams.clear();
    _indexMap.clear();
    _childMap.clear();
    // A real block starts at -1 or higher, so this value never matches and the next pass cannot
    // return early.
    _lastShowX = _lastShowY = _lastShowW = _lastShowH = std::numeric_limits<int32_t>::min();
    SetDirty();
}

// Turns a cell, counted from the upper left, into its data index. In a grid of 3 columns and 2
// rows, cell (0, 1) is 0 + 1 * 3 = 3 from UpperLeft horizontally, 1 + 0 * 2 = 1 vertically, and 2
// + 0 * 3 = 2 from LowerRight horizontally.
int32_t ILG::GetChildIndex(int32_t x, int32_t y, int32_t H, int32_t V) const {
    const int32_t xr = H - 1 - x, yr = V - 1 - y;
    const bool horizontal = _startAxis == Axis::Horizontal;
    switch (_startCorner) {
        case Corner::UpperLeft: return horizontal ? x + y * H : y + x * V;
        case Corner::UpperRight: return horizontal ? xr + y * H : y + xr * V;
        case Corner::LowerLeft: return horizontal ? x + yr * H : yr + x * V;
        case Corner::LowerRight: return horizontal ? xr + yr * H : yr + xr * V;
    }
    return 0;
}

// Just the corner is converted to world space; width and height keep local units. The height is
// negated because the rectangle runs down from its top edge.
Rect ILG::GetWorldRect(const RectTransform* rectTransform) {
    if (!rectTransform) return {};
    const Rect local = rectTransform->rect();
    const Vector3 topLeft = rectTransform->TransformPoint(Vector3(local.x, local.y + local.height, 0));
    return {topLeft.x, topLeft.y, local.width, -local.height};
}

void ILG::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    if (!gameObject()->activeInHierarchy()) return;
    const int32_t n = ChildCount(), c = ConstraintCount();
    // Must agree with Shape, though it divides by the unclamped constraint: 2 cells in 4 fixed
    // rows give ceil(0.499) = 1 column, the same as Shape's 2 over 2.
    const int32_t H = _constraint == ConstraintEnum::FixedColumnCount
                          ? std::min(c, n)
                          : static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(c) - 0.001f));
    // Gaps lie between cells, so one spacing comes off: 3 columns of 100 with spacing 10 take 330
    // - 10 = 320 plus padding.
    float width =
        static_cast<float>(padding().horizontal()) + static_cast<float>(H) * (_childSize.x + _spacing.x) - _spacing.x;
    if (MinSizeAsParent)
        if (auto* parent = dynamic_cast<RectTransform*>(transform()->parent()))
            width = std::max(width, std::fabs(parent->rect().width));
    SetLayoutInputForAxis(width, width, -1, 0);
}

void ILG::CalculateLayoutInputVertical() {
    if (!gameObject()->activeInHierarchy()) return;
    const int32_t n = ChildCount(), c = ConstraintCount();
    const int32_t V = _constraint == ConstraintEnum::FixedRowCount
                          ? std::min(c, n)
                          : static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(c) - 0.001f));
    float height =
        static_cast<float>(padding().vertical()) + static_cast<float>(V) * (_childSize.y + _spacing.y) - _spacing.y;
    if (MinSizeAsParent)
        if (auto* parent = dynamic_cast<RectTransform*>(transform()->parent()))
            height = std::max(height, std::fabs(parent->rect().height));
    SetLayoutInputForAxis(height, height, -1, 1);
}

// World position of the upper-left corner of cell (0, 0). Alignment counts just with
// MinSizeAsParent, where the layout can be larger than its content: alignment 4 has column 1 and
// row 1, so a spare width of 200 shifts the grid right by 100. The row factor is negative because
// y falls downward.
Vector2 ILG::Origin(const Rect& r, int32_t H, int32_t V) const {
    const Vector2 step{_childSize.x + _spacing.x, _childSize.y + _spacing.y};
    const RectOffset pad = padding();
    if (!MinSizeAsParent) return {r.x + static_cast<float>(pad.left), r.y - static_cast<float>(pad.top)};
    const float contentW = static_cast<float>(H) * step.x + static_cast<float>(pad.horizontal()) - _spacing.x;
    const float contentH = static_cast<float>(V) * step.y + static_cast<float>(pad.vertical()) - _spacing.y;
    const int alignment = static_cast<int>(childAlignment());
    return {r.x + (std::fabs(r.width) - contentW) * (static_cast<float>(alignment % 3) * 0.5f) +
                static_cast<float>(pad.left),
            r.y + (std::fabs(r.height) - contentH) * (static_cast<float>(alignment / 3) * -0.5f) -
                static_cast<float>(pad.top)};
}

// Removes both directions together; an entry left in one map would tie a cell to a child that now
// serves another.
void ILG::Forget(const RectTransform* child) {
    auto it = _indexMap.find(child);
    if (it == _indexMap.end()) return;
    _childMap.erase(it->second);
    _indexMap.erase(it);
}

int32_t ILG::IndexOf(const RectTransform* child) const {
    auto it = _indexMap.find(child);
    return it == _indexMap.end() ? -1 : it->second;
}

void ILG::Place(RectTransform* child, float x, float y) const {
    SetChildAlongAxis(child, 0, x, _childSize.x);
    SetChildAlongAxis(child, 1, y, _childSize.y);
}

// Places both axes, and also runs outside the layout pass whenever the scroll view moves.
void ILG::SetLayoutVertical() {
    if (!gameObject()->activeInHierarchy()) return;
    int32_t H = 0, V = 0;
    Shape(H, V);
    const Vector2 step{_childSize.x + _spacing.x, _childSize.y + _spacing.y};
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (!own) return;
    const Rect r = GetWorldRect(own);
    const Vector2 o = Origin(r, H, V);
    auto cellRect = [&](int32_t column, int32_t row) {
        return Rect{o.x + static_cast<float>(column) * step.x, o.y - static_cast<float>(row) * step.y, _childSize.x,
                    -_childSize.y};
    };

    if (!_scrollRect) _scrollRect = GetComponentInParent<ScrollRect>();
    int32_t firstX = 0, firstY = 0, W = H, R = V;
    // Without a scroll view this stays an empty rectangle that overlaps no child, so each pass
    // releases all children and deals them out again over the whole grid.
    Rect show{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), 0, 0};
    if (ScrollRect* scroll = _scrollRect.Get()) {
        show = GetWorldRect(scroll->rectTransform());
        // Widens the view by a fifth of a cell on every side, so cells are filled shortly before
        // they appear. With cells of 100, x moves by -20 and the width grows by 40; the negative
        // height grows by subtraction, -300 becoming -340.
        show.x -= 0.2f * _childSize.x;
        show.y += 0.2f * _childSize.y;
        show.width += 0.4f * _childSize.x;
        show.height -= 0.4f * _childSize.y;
        firstX = firstY = -1;
        W = R = 0;
        // Cells and view are axis-aligned, so the cells in view form a block: the first row with a
        // hit gives its left edge and width, and the column below that hit gives its height.
        for (int32_t row = 0; row < V && W == 0; ++row)
            for (int32_t column = 0; column < H; ++column)
                if (Overlaps(cellRect(column, row), show)) {
                    if (W == 0) {
                        firstX = column;
                        firstY = row;
                    }
                    ++W;
                }
        if (W > 0) {
            R = 1;
            while (firstY + R < V && Overlaps(cellRect(firstX, firstY + R), show)) ++R;
        }
        // While the block is the same, children move with this object and need no new placement.
        if (firstX == _lastShowX && firstY == _lastShowY && W == _lastShowW && R == _lastShowH) return;
        _lastShowX = firstX;
        _lastShowY = firstY;
        _lastShowW = W;
        _lastShowH = R;
    }

    _outChildren.clear();
    Transform* self = transform();
    for (int32_t i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self->GetChild(i));
        if (!child) continue;
        // A child keeps its cell if it has one, still overlaps the view and lies within the cell
        // count; otherwise it becomes available for reuse.
        const bool keeps = i < ChildCount() && _indexMap.count(child) && Overlaps(GetWorldRect(child), show);
        if (keeps) continue;
        Forget(child);
        _outChildren.emplace_back(child);
    }

    if (R >= 1 && W >= 1) {
        for (int32_t row = firstY; row < firstY + R; ++row) {
            for (int32_t column = firstX; column < firstX + W; ++column) {
                const int32_t key = GetChildIndex(column, row, H, V);
                // The last line can be incomplete: 10 cells in a 4 by 3 grid leave keys 10 and 11
                // without data.
                if (key >= _childCount) continue;
                const Vector3 p = own->InverseTransformPoint(
                    Vector3(o.x + static_cast<float>(column) * step.x, o.y - static_cast<float>(row) * step.y, 0));
                // Insets from the layout's top-left corner.
                const Rect local = own->rect();
                // A centred 400 by 200 layout has local x -200 and y -100, so p (-100, 50) gives
                // insets 100 and 50.
                const float insetX = p.x - local.x;
                const float insetY = (local.y + local.height) - p.y;
                // A kept child is placed again without an event, as its index is unchanged. If it
                // was destroyed, the test fails and the cell gets another.
                if (auto held = _childMap.find(key); held != _childMap.end() && held->second) {
                    Place(held->second.Get(), insetX, insetY);
                    continue;
                }
                RectTransform* child = nullptr;
                bool isNew = false;
                // Skips entries whose child has been destroyed since it was queued.
                while (!child && !_outChildren.empty()) {
                    child = _outChildren.front().Get();
                    _outChildren.pop_front();
                }
                if (!child && ChildPerfab) {
                    GameObject* copy = Object::Instantiate(*ChildPerfab);
                    child = dynamic_cast<RectTransform*>(copy->transform());
                    if (child) {
                        child->SetAnchorMin({0, 1});
                        child->SetAnchorMax({0, 1});
                    }
                    isNew = true;
                }
                if (!child) continue;
                _indexMap[child] = key;
                _childMap[key] = child;
                _hasEvent = true;
                _updateParams.push_back({Ref<RectTransform>(child), Vector3(insetX, insetY, p.z), isNew});
                // With ShowAfterUpdateData, placing waits until listeners have filled the child,
                // so old content does not show at the new cell. A new copy has no parent until
                // then.
                if (!ShowAfterUpdateData) {
                    if (isNew) child->SetParent(self, false);
                    Place(child, insetX, insetY);
                }
            }
        }
    }

    // Leftover children are not destroyed but parked far to the right and below, each one step
    // further, ready for a later pass.
    for (size_t k = 0; k < _outChildren.size(); ++k) {
        RectTransform* child = _outChildren[k].Get();
        if (!child) continue;
        const Vector3 p = own->InverseTransformPoint(
            Vector3(o.x + static_cast<float>(INVISIBLE_OFFSET + V + static_cast<int32_t>(k)) * step.x,
                    o.y - static_cast<float>(INVISIBLE_OFFSET + H) * step.y, 0));
        Place(child, p.x, -p.y);
    }
}

void ILG::LateUpdate() {
    if (!_hasEvent) return;
    // Taken out before the loop because a listener may change a setting or trigger a layout, which
    // clears or extends _updateParams.
    std::vector<UpdateParamStruct> pending = std::move(_updateParams);
    _updateParams.clear();
    _hasEvent = false;
    for (UpdateParamStruct& entry : pending) {
        RectTransform* child = entry.Child.Get();
        if (!child) continue;
        // Looked up now, not when queued: a child may have lost its cell or moved to another
        // since. Released ones are skipped.
        const int32_t index = IndexOf(child);
        if (index < 0) continue;
        OnChildIndexChanged.Invoke(index, child->gameObject());
        if (!ShowAfterUpdateData) continue;
        if (entry.IsNewInstance) child->SetParent(transform(), false);
        Place(child, entry.ShowPos.x, entry.ShowPos.y);
    }
}

void ILG::OnScrollRectValueChanged(Vector2) { SetLayoutVertical(); }

void ILG::OnEnable() {
    // Drops assignments from before the disable, so cells in view are announced again.
    ForceUpdate();
    LayoutGroup::OnEnable();
    if (!_scrollRect) _scrollRect = GetComponentInParent<ScrollRect>();
    if (ScrollRect* scroll = _scrollRect.Get()) {
        scroll->onValueChanged().AddListener(Delegate<void(Vector2)>::Bind(this, &ILG::OnScrollRectValueChanged));
        // Remembers where the listener was added, so OnDisable removes it from that same object.
        hooked_ = scroll;
    }
}

void ILG::OnDisable() {
    LayoutGroup::OnDisable();
    if (ScrollRect* scroll = hooked_.Get())
        scroll->onValueChanged().RemoveListener(Delegate<void(Vector2)>::Bind(this, &ILG::OnScrollRectValueChanged));
    hooked_ = nullptr;
}
