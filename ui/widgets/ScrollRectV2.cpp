/*
 * Scrolls a grid of equally sized cells while keeping only those near the view bound, reusing
 * parked ones from a hidden pool. Setters call SetDirty, which asks for a Rebuild; that works out
 * grid, limits and container size and leaves a flag for the next Update to rebind the cells.
 * Drags, inertia, page snapping and ScrollToItem all move the list through SetContainerPosition,
 * which picks the window of cells, has RepaintItems bind it, then places the container. Positions
 * are handed around as if the container began at cell 0; containerPositionFromZeroIndex and its
 * setter convert them.
 */
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include "engine/assets/ValueConverters.h"
#include "engine/loop/Time.h"
#include "engine/object/Destroying.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Scrollbar.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/widgets/ScrollPointV2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace engine;

using SR = ScrollRectV2;

ENGINE_ENUM(SR::Corner, "ScrollRectV2.Corner",
            {{0, "UpperLeft"}, {1, "UpperRight"}, {2, "LowerLeft"}, {3, "LowerRight"}});
ENGINE_ENUM(SR::Axis, "ScrollRectV2.Axis", {{0, "Horizontal"}, {1, "Vertical"}});
ENGINE_ENUM(SR::ConstraintEnum, "ScrollRectV2.ConstraintEnum", {{0, "FixedColumnCount"}, {1, "FixedRowCount"}});
ENGINE_ENUM(SR::Movement, "ScrollRectV2.Movement",
            {{0, "Clamped"}, {1, "Elastic"}, {2, "Loop"}, {3, "PageClamped"}, {4, "PageElastic"}, {5, "PageLoop"}});

ENGINE_TYPE(SR::SpeedStruct, "ScrollRectV2.SpeedStruct") {
    using S = SR::SpeedStruct;
    type.Field("acceleration", &S::acceleration)
        .Field("deceleration", &S::deceleration)
        .Field("rebound", &S::rebound)
        .Field("flip", &S::flip)
        .Field("scrollTo", &S::scrollTo)
        .Field("flipStartVelocity", &S::flipStartVelocity);
}
ENGINE_TYPE(SR::AxisSturct, "ScrollRectV2.AxisSturct") {
    type.Field("horizontal", &SR::AxisSturct::horizontal).Field("vertical", &SR::AxisSturct::vertical);
}
ENGINE_TYPE(SR::PaddingStruct, "ScrollRectV2.PaddingStruct") {
    using P = SR::PaddingStruct;
    type.Field("left", &P::left).Field("right", &P::right).Field("top", &P::top).Field("bottom", &P::bottom);
}

struct ScrollRectV2Registration {
    // Used for the base type alone; ScrollRectV2_Resource gets these fields through its Base call.
    template <class T>
    static void Describe(TypeBuilder<T>& type) {
        type.Field("_itemContainer", &T::_itemContainer)
            .Field("_itemPrefabRecourcePath", &T::_itemPrefabRecourcePath)
            .Field("_itemCount", &T::_itemCount)
            .Field("_itemSize", &T::_itemSize)
            .Field("_itemIndexOffset", &T::_itemIndexOffset)
            .Field("_elasticBounds", &T::_elasticBounds)
            .Field("_spacing", &T::_spacing)
            .Field("_padding", &T::_padding)
            .Field("_startCorner", &T::_startCorner)
            .Field("_arranging", &T::_arranging)
            .Field("_constraint", &T::_constraint)
            .Field("_constraintCount", &T::_constraintCount)
            .Field("_centering", &T::_centering)
            .Field("_scrolling", &T::_scrolling)
            .Field("_movementType", &T::_movementType)
            .Field("_speed", &T::_speed)
            .Field("_horizontalScrollbar", &T::_horizontalScrollbar)
            .Field("_verticalScrollbar", &T::_verticalScrollbar)
            .Field("_scrollPoint", &T::_scrollPoint)
            .Field("_scrollPrevButton", &T::_scrollPrevButton)
            .Field("_scrollNextButton", &T::_scrollNextButton);
    }
    // The overload picks the field that holds the cell template: `_itemPrefab` in the base type,
    // `_itemPrefabInPlay` in the resource type.
    static void Template(TypeBuilder<ScrollRectV2>& type) { type.Field("_itemPrefab", &ScrollRectV2::_itemPrefab); }
    static void Template(TypeBuilder<ScrollRectV2_Resource>& type) {
        type.Field("_itemPrefabInPlay", &ScrollRectV2_Resource::_itemPrefabInPlay);
    }
};

ENGINE_TYPE(ScrollRectV2, "ScrollRectV2") {
    type.Base<UIBehaviour>();
    ScrollRectV2Registration::Describe(type);
    ScrollRectV2Registration::Template(type);
}
ENGINE_TYPE(ScrollRectV2_Resource, "ScrollRectV2_Resource") {
    type.Base<ScrollRectV2>();
    ScrollRectV2Registration::Template(type);
}

namespace {

// The constant exists to run the lambda during static initialisation, which registers the three
// nested structs as records.
[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<SR::SpeedStruct>();
    ValueConverters::RegisterRecord<SR::AxisSturct>();
    ValueConverters::RegisterRecord<SR::PaddingStruct>();
    return true;
}();

float Comp(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Comp(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Cells are whole numbers held in floats; the start value of the page cell is far outside int.
int32_t CellInt(float value) {
    // Only NaN differs from itself; it becomes cell 0.
    if (!(value == value)) return 0;
    // 2147483520 is the largest float below 2^31. Casting anything beyond the int range is
    // undefined, so both ends saturate instead.
    if (value >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Remainder that is never negative: Mod(-1, 10) is 9, where % alone gives -1. `count` must not be
// 0, so callers first rule out an empty list.
int32_t Mod(int64_t value, int64_t count) {
    int64_t r = value % count;
    return static_cast<int32_t>(r < 0 ? r + count : r);
}

float Clamp(float value, float low, float high) { return std::max(low, std::min(high, value)); }
float Clamp01(float value) { return Clamp(value, 0, 1); }
// `t` is held to 0..1, so a long frame lands on `b` instead of shooting past it.
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The corner as a pivot or anchor, with y growing upwards; a value outside the enum counts as
// UpperLeft.
Vector2 CornerVector(SR::Corner corner) {
    switch (corner) {
        case SR::Corner::UpperLeft: return {0, 1};
        case SR::Corner::UpperRight: return {1, 1};
        case SR::Corner::LowerLeft: return {0, 0};
        case SR::Corner::LowerRight: return {1, 0};
    }
    return {0, 1};
}

void ShowButton(Button* button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace

ScrollRectV2::~ScrollRectV2() = default;

void ScrollRectV2::SetItemContainer(RectTransform* value) {
    if (_itemContainer.Get() == value) return;
    _itemContainer = value;
    SetDirty();
}

GameObject* ScrollRectV2::itemPrefab() { return _itemPrefab.Get(); }

void ScrollRectV2::SetItemPrefab(GameObject* value) {
    if (_itemPrefab.Get() == value) return;
    _itemPrefab = value;
    SetDirty();
}

// There is no check for an equal value, unlike in SetItemPrefab: setting the same count again
// still asks for a rebuild, which binds the cells afresh.
void ScrollRectV2::SetItemCount(int32_t value) {
    _itemCount = value;
    if (ScrollPointV2* point = _scrollPoint.Get()) point->SetPageCount(value);
    SetDirty();
}

void ScrollRectV2::SetScrollPoint(ScrollPointV2* value) {
    _scrollPoint = value;
    // While disabled only the reference is stored; OnEnable does the hooking.
    if (isActiveAndEnabled()) HookIndicatorAndButtons();
}

void ScrollRectV2::SetScrollPrevButton(Button* value) {
    _scrollPrevButton = value;
    if (isActiveAndEnabled()) HookIndicatorAndButtons();
}

void ScrollRectV2::SetScrollNextButton(Button* value) {
    _scrollNextButton = value;
    if (isActiveAndEnabled()) HookIndicatorAndButtons();
}

// Connects the page dots and the two buttons. It unhooks first, so repeated calls from the setters
// and OnEnable don't subscribe twice.
void ScrollRectV2::HookIndicatorAndButtons() {
    UnhookIndicatorAndButtons();
    if (ScrollPointV2* point = _scrollPoint.Get()) {
        point->SetPageCount(_itemCount);
        // Before the first layout there is no meaningful page cell to show.
        if (_laidOut) point->SetCurrentPage(currentPageIndex());
        _onPageIndexChanged.AddListener(
            Delegate<void(int32_t, GameObject*)>::Bind(this, &ScrollRectV2::OnPageIndexChangedToScrollPointV2));
        hookedPoint_ = point;
    }
    if (Button* next = _scrollNextButton.Get()) {
        next->onClick().AddListener(Delegate<void()>::Bind(this, &ScrollRectV2::ScrollToNextItem));
        hookedNext_ = next;
    }
    if (Button* prev = _scrollPrevButton.Get()) {
        prev->onClick().AddListener(Delegate<void()>::Bind(this, &ScrollRectV2::ScrollToPrevItem));
        hookedPrev_ = prev;
    }
    ApplyPageButtons();
}

// Works on the hooked* references, not the fields: a setter has already replaced the field by the
// time this runs, and the listener has to come off the old button.
void ScrollRectV2::UnhookIndicatorAndButtons() {
    if (hookedPoint_)
        _onPageIndexChanged.RemoveListener(
            Delegate<void(int32_t, GameObject*)>::Bind(this, &ScrollRectV2::OnPageIndexChangedToScrollPointV2));
    if (Button* next = hookedNext_.Get())
        next->onClick().RemoveListener(Delegate<void()>::Bind(this, &ScrollRectV2::ScrollToNextItem));
    if (Button* prev = hookedPrev_.Get())
        prev->onClick().RemoveListener(Delegate<void()>::Bind(this, &ScrollRectV2::ScrollToPrevItem));
    hookedPoint_ = nullptr;
    hookedNext_ = nullptr;
    hookedPrev_ = nullptr;
}

void ScrollRectV2::ApplyPageButtons() {
    if (_itemCount < 1) {
        // Nothing to page through.
        ShowButton(_scrollPrevButton.Get(), false);
        ShowButton(_scrollNextButton.Get(), false);
        return;
    }
    int32_t page = currentPageIndex();
    // A looping list has no ends, so both buttons stay. Otherwise page 0 hides the previous button
    // and the last page the next one.
    ShowButton(_scrollPrevButton.Get(), _loopMode || page > 0);
    ShowButton(_scrollNextButton.Get(), _loopMode || page < _itemCount - 1);
}

// Creates the pool on first use. It is not made a child of the list, so OnDestroy has to destroy
// it separately.
Transform* ScrollRectV2::hiddenContainer() {
    if (!_hiddenContainer)
        _hiddenContainer = GameObject::Create(gameObject()->name() + "HiddenItemContainer")->transform();
    return _hiddenContainer.Get();
}

// The container holds just the cells from `_itemStartIndex` on, so its real position differs from
// the logical one by the skipped cells. With a left start, a pitch of 100, start cell 4 and an
// anchored x of -100, the logical x is -100 - 400 = -500.
Vector2 ScrollRectV2::containerPositionFromZeroIndex() const {
    RectTransform* container = _itemContainer.Get();
    if (!container) return {};
    Vector2 p = container->anchoredPosition();
    return {p.x - _xFactor * _itemStartIndex.x * _itemTotalSize.x,
            p.y + _yFactor * _itemStartIndex.y * _itemTotalSize.y};
}

// Inverse of the getter. It reads `_itemStartIndex`, so the window has to be updated before this
// is called.
void ScrollRectV2::SetContainerPositionFromZeroIndex(Vector2 value) {
    RectTransform* container = _itemContainer.Get();
    if (!container) return;
    container->SetAnchoredPosition({value.x + _xFactor * _itemStartIndex.x * _itemTotalSize.x,
                                    value.y - _yFactor * _itemStartIndex.y * _itemTotalSize.y});
}

// Turns a cell into an item index. Vertical arranging fills columns first: with 3 rows, cell (2,
// 1) is 2 * 3 + 1 = 7. Without `absolute` the result is neither wrapped nor limited, which
// CalculateAlignPos needs to tell one round of a loop from the next.
int32_t ScrollRectV2::GetItemIndex(int32_t x, int32_t y, bool absolute) const {
    if (_itemCount < 1) return 0;
    const int64_t rows = static_cast<int64_t>(_itemAxisTotalCount.y);
    const int64_t columns = static_cast<int64_t>(_itemAxisTotalCount.x);
    int64_t linear = _arranging == Axis::Vertical ? int64_t{x} * rows + y : int64_t{y} * columns + x;
    if (!absolute) return static_cast<int32_t>(linear + _itemIndexOffset);
    // A cell outside a list that doesn't loop keeps its out-of-range number, so callers can
    // recognise it. Seven items in 3 columns leave cell (1, 2) as 7, which RepaintItems skips.
    if (!_loopMode && (linear < 0 || linear >= _itemCount))
        return static_cast<int32_t>(std::clamp<int64_t>(linear, INT32_MIN, INT32_MAX));
    // The offset rotates the items over the cells: with 10 items and an offset of 3, cell 8 shows
    // item 1.
    return Mod(linear + _itemIndexOffset, _itemCount);
}

Vector2 ScrollRectV2::PageCell() const { return _currentPageIndex; }

// Item index of the page cell. A cell past either end, as during an elastic overrun, gives the
// item at that end, so the result is a valid index whenever there are items.
int32_t ScrollRectV2::currentPageIndex() const {
    if (_itemCount < 1) return 0;
    int32_t i = GetItemIndex(CellInt(_currentPageIndex.x), CellInt(_currentPageIndex.y), true);
    if (i >= 0 && i < _itemCount) return i;
    if (i >= _itemCount) return Mod(int64_t{_itemIndexOffset} + _itemCount - 1, _itemCount);
    return Mod(_itemIndexOffset, _itemCount);
}

GameObject* ScrollRectV2::currentPageObject() const {
    return FindCell(CellInt(_currentPageIndex.x), CellInt(_currentPageIndex.y));
}

GameObject* ScrollRectV2::FindCell(int32_t x, int32_t y) const {
    for (const BoundCell& cell : _indexToItems)
        if (cell.x == x && cell.y == y) return cell.object.Get();
    return nullptr;
}

// Stores a request that Update carries out, replacing any earlier one. It is ignored during a
// drag.
void ScrollRectV2::ScrollToItem(int32_t itemIndex, bool animation) {
    // Without items or a laid-out pitch there is no place to go.
    if (_isDragging || _itemCount < 1 || !_laidOut) return;
    // The target position is left uncalculated, so that Update works it out after any pending
    // rebuild.
    _alignParam = AlignStruct{itemIndex, false, animation, {}};
}

// Waits a frame at a time while a request is pending. Arrival ends the wait, and so does a drag or
// disabling that drops the request. If the call was refused and nothing else is pending, it
// finishes at once.
Coroutine ScrollRectV2::ScrollToItemAndWaitForCompletion(int32_t itemIndex) {
    ScrollToItem(itemIndex, true);
    while (_alignParam) co_yield nullptr;
}

// The index may run one past the end; CalculateAlignPos wraps it, so 10 of 10 items becomes 0.
void ScrollRectV2::ScrollToNextItem() { ScrollToItem(currentPageIndex() + 1, true); }
void ScrollRectV2::ScrollToPrevItem() { ScrollToItem(currentPageIndex() - 1, true); }
void ScrollRectV2::StopMovement() { _velocity = {}; }

void ScrollRectV2::ParkCell(GameObject* object) { object->transform()->SetParent(hiddenContainer(), true); }

// Empties the container into the pool and forgets the bindings. `fireEvent` is false for a
// rebuild, which binds the cells again straight away, and true on disable.
void ScrollRectV2::RemoveAllChindren(bool fireEvent) {
    RectTransform* container = _itemContainer.Get();
    // A list that is being destroyed leaves its cells where they are: they go with it.
    if (container && engine::IsBeingDestroyed(*container->gameObject())) container = nullptr;
    // RepaintItems creates the pool before it binds a cell, so without a pool there are no bound
    // cells to park.
    while (container && _hiddenContainer && container->childCount() > 0) {
        GameObject* child = container->GetChild(0)->gameObject();
        ParkCell(child);
        // If the child could not be moved, going on would pick the same child forever.
        if (child->transform()->parent() == container) break;
        if (fireEvent) _onItemHidden.Invoke(child);
    }
    _indexToItems.clear();
}

// Asks for a rebuild. Requests made while layout is being rebuilt are dropped, and so are those of
// an inactive list, for which OnEnable asks again.
void ScrollRectV2::SetDirty() {
    if (!IsActive() || CanvasUpdateRegistry::IsRebuildingLayout()) return;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    CanvasUpdateRegistry::PerformUpdate();
}

// A list without a container counts as inactive, which also makes it ignore drags.
bool ScrollRectV2::IsActive() const { return UIBehaviour::IsActive() && static_cast<bool>(_itemContainer); }

void ScrollRectV2::OnPageIndexChangedToScrollPointV2(int32_t index, GameObject*) {
    if (ScrollPointV2* point = _scrollPoint.Get()) point->SetCurrentPage(index);
}

// In a loop mode, an axis that doesn't scroll is still treated as finite.
bool ScrollRectV2::LoopsOn(int axis) const {
    return _loopMode && (axis == 0 ? _scrolling.horizontal : _scrolling.vertical);
}

// Computes the geometry from the settings without touching the cells; the flag set at the end
// leaves those to Update.
void ScrollRectV2::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::PostLayout) return;
    // Fields can be filled without passing a setter, so they are brought into range here. The
    // constraint count must be at least 1 because it divides below.
    _itemCount = std::max(0, _itemCount);
    _itemSize = {std::max(0.0f, _itemSize.x), std::max(0.0f, _itemSize.y)};
    _constraintCount = std::max(1, _constraintCount);
    RectTransform* container = _itemContainer.Get();
    if (!container) return;

    // Lines needed along the free direction: 7 items at 3 per line give 2.33, rounded up to 3. The
    // small deduction keeps rounding noise on a whole quotient from adding an empty line.
    const float longCount = std::ceil(static_cast<float>(_itemCount) / static_cast<float>(_constraintCount) - 0.001f);
    const float shortCount = static_cast<float>(std::min(_constraintCount, _itemCount));
    _itemAxisTotalCount =
        _constraint == ConstraintEnum::FixedRowCount ? Vector2{longCount, shortCount} : Vector2{shortCount, longCount};
    _itemTotalSize = _itemSize + _spacing;
    Rect own = rectTransform()->rect();
    _viewSize = {std::fabs(own.width), std::fabs(own.height)};
    _loopMode = _movementType == Movement::Loop || _movementType == Movement::PageLoop;
    if (_itemTotalSize.x <= 0 || _itemTotalSize.y <= 0) {
        // A zero pitch places no cell anywhere: nothing is laid out until it has a size.
        _laidOut = false;
        _isFirstRebuild = false;
        return;
    }
    _laidOut = true;

    for (int axis = 0; axis < 2; ++axis) {
        // A view of 300 with a pitch of 100 shows 3 cells, plus 2 spare ones so that a partly
        // scrolled view stays filled: 5. A finite axis needs no more than it has.
        float show = std::ceil(Comp(_viewSize, axis) / Comp(_itemTotalSize, axis)) + 2;
        if (!LoopsOn(axis)) show = std::min(show, Comp(_itemAxisTotalCount, axis));
        Comp(_itemAxisShowCount, axis) = show;
    }
    // Size of the whole grid, used for limits and scrollbars, whereas `size` below covers just the
    // bound window. The last cell has no spacing after it, hence the subtraction.
    _containerTotalSize = {_itemTotalSize.x * _itemAxisTotalCount.x - _spacing.x + _padding.left + _padding.right,
                           _itemTotalSize.y * _itemAxisTotalCount.y - _spacing.y + _padding.top + _padding.bottom};

    // How far the content exceeds the view on each axis, 0 if it fits: content of 1000 in a view
    // of 300 can travel 700.
    const Vector2 overflow{std::max(_containerTotalSize.x, _viewSize.x) - _viewSize.x,
                           std::max(_containerTotalSize.y, _viewSize.y) - _viewSize.y};
    const bool right = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool lower = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    _xFactor = right ? -1 : 1;
    _leftMode = !right;
    _yFactor = lower ? -1 : 1;
    _upperMode = !lower;
    // The "left" bounds hold the highest allowed position on both axes, the "right" bounds the
    // lowest. With an overflow of 700, an upper left start allows x from -700 to 0 and y from 0 to
    // 700.
    _containerLeftBounds = {right ? overflow.x : 0.0f, lower ? 0.0f : overflow.y};
    _containerRightBounds = {right ? 0.0f : -overflow.x, lower ? -overflow.y : 0.0f};

    using Edge = RectTransform::Edge;
    _itemEdge = {right ? Edge::Right : Edge::Left, lower ? Edge::Bottom : Edge::Top};
    _itemEdgePadding = {right ? _padding.right : _padding.left, lower ? _padding.bottom : _padding.top};

    Vector2 size{_itemAxisShowCount.x * _itemTotalSize.x - _spacing.x + _padding.left + _padding.right,
                 _itemAxisShowCount.y * _itemTotalSize.y - _spacing.y + _padding.top + _padding.bottom};
    const bool centering[2] = {_centering.horizontal, _centering.vertical};
    for (int axis = 0; axis < 2; ++axis) {
        // A looping axis has no outer edge, so its padding gives way to the ordinary spacing.
        if (LoopsOn(axis)) {
            Comp(size, axis) = Comp(_itemAxisShowCount, axis) * Comp(_itemTotalSize, axis) + Comp(_spacing, axis);
            Comp(_itemEdgePadding, axis) = Comp(_spacing, axis);
        } else if (centering[axis] && Comp(_viewSize, axis) > Comp(size, axis)) {
            Comp(size, axis) = Comp(_viewSize, axis);
            Comp(_itemEdgePadding, axis) = (Comp(_viewSize, axis) - Comp(_containerTotalSize, axis)) * 0.5f;
        }
    }

    const Vector2 corner = CornerVector(_startCorner);
    container->SetPivot(corner);
    container->SetLocalScale(Vector3::one());
    if (_isFirstRebuild) {
        container->SetInsetAndSizeFromParentEdge(_itemEdge[0], 0, size.x);
        container->SetInsetAndSizeFromParentEdge(_itemEdge[1], 0, size.y);
    } else {
        // Later rebuilds put the anchored position back after changing anchors and size, so the
        // list doesn't jump to its start.
        Vector2 kept = container->anchoredPosition();
        container->SetAnchorMin(corner);
        container->SetAnchorMax(corner);
        container->SetSizeDelta(size);
        container->SetAnchoredPosition(kept);
    }
    _indexToItems.reserve(static_cast<size_t>(_itemAxisShowCount.x * _itemAxisShowCount.y));
    _isScrolling = true;
    _rebuildFlag = true;
    _isFirstRebuild = false;
}

// Moves the list and returns false when the step is at most 0.005 on both axes, which Update takes
// as the sign that a movement has ended. `forceUpdate` skips that test and rebinds the window even
// if nothing moved.
bool ScrollRectV2::SetContainerPosition(Vector2 current, Vector2 next, bool forceUpdate) {
    if (!forceUpdate && std::fabs(next.x - current.x) <= 0.005f && std::fabs(next.y - current.y) <= 0.005f)
        return false;
    // An axis that isn't scrollable keeps its present coordinate, whatever was asked for.
    Vector2 value{_scrolling.horizontal ? next.x : current.x, _scrolling.vertical ? next.y : current.y};
    if (_itemCount < 1 || !_laidOut) {
        ShowButton(_scrollPrevButton.Get(), false);
        ShowButton(_scrollNextButton.Get(), false);
    } else {
        // The cell nearest the start edge. With a left start, a pitch of 100 and padding of 10, x
        // = -190 gives (10 + 190) / 100 = 2.
        Vector2 page{std::rint(_xFactor * (_itemEdgePadding.x - value.x) / _itemTotalSize.x),
                     std::rint(_yFactor * (value.y - _itemEdgePadding.y) / _itemTotalSize.y)};
        // The window begins one cell before the page, so scrolling back finds a cell already
        // bound.
        Vector2 start = page - Vector2{1, 1};
        for (int axis = 0; axis < 2; ++axis)
            if (!LoopsOn(axis)) Comp(start, axis) = Clamp(Comp(start, axis), 0, Comp(_itemAxisTotalCount, axis) - 1);
        Vector2 end = start + _itemAxisShowCount - Vector2{1, 1};
        if (!_loopMode) {
            for (int axis = 0; axis < 2; ++axis) {
                const float last = Comp(_itemAxisTotalCount, axis) - 1;
                Comp(end, axis) = Clamp(Comp(end, axis), 0, last);
                // At the far end the window is pulled back to stay full: with 10 cells, 5 shown
                // and page 8, start 7 and end 11 become 5 and 9.
                if (Comp(end, axis) == last)
                    Comp(start, axis) = Clamp(Comp(end, axis) - Comp(_itemAxisShowCount, axis) + 1, 0, last);
            }
        }
        RepaintItems(page, start, end, forceUpdate);
    }
    // Must follow RepaintItems, because the conversion uses the new start cell.
    SetContainerPositionFromZeroIndex(value);
    UpdateScrollbars(value);
    return true;
}

// Parks the cells that left the window, binds those that entered it, then reports a page change.
void ScrollRectV2::RepaintItems(Vector2 page, Vector2 start, Vector2 end, bool forceUpdate) {
    // Read before the page cell is replaced, for the comparison at the end.
    const int32_t oldPage = currentPageIndex();
    _currentPageIndex = page;
    RectTransform* container = _itemContainer.Get();
    if (container && (forceUpdate || start != _itemStartIndex || end != _itemEndIndex)) {
        const int32_t sx = CellInt(start.x), sy = CellInt(start.y), ex = CellInt(end.x), ey = CellInt(end.y);
        for (int32_t x = CellInt(_itemStartIndex.x); x <= CellInt(_itemEndIndex.x); ++x) {
            for (int32_t y = CellInt(_itemStartIndex.y); y <= CellInt(_itemEndIndex.y); ++y) {
                // Cells in both the old and new window keep their object and raise no event,
                // unless the update is forced.
                if (!forceUpdate && x >= sx && x <= ex && y >= sy && y <= ey) continue;
                auto it = std::find_if(_indexToItems.begin(), _indexToItems.end(),
                                       [x, y](const BoundCell& c) { return c.x == x && c.y == y; });
                if (it == _indexToItems.end()) continue;
                GameObject* object = it->object.Get();
                // Removed before the event, so a handler that looks up cells no longer finds this
                // one.
                _indexToItems.erase(it);
                if (!object) continue;
                ParkCell(object);
                _onItemHidden.Invoke(object);
            }
        }
        _itemStartIndex = start;
        _itemEndIndex = end;
        for (int32_t x = sx; x <= ex; ++x) {
            for (int32_t y = sy; y <= ey; ++y) {
                const int32_t data = GetItemIndex(x, y, true);
                // Skips the unused places in an incomplete last line of a finite list.
                if (data < 0 || data >= _itemCount) continue;
                if (!forceUpdate && FindCell(x, y)) continue;
                Transform* pool = hiddenContainer();
                GameObject* object = nullptr;
                // Parked cells are used up before a new one is instantiated, so the number of
                // objects settles at about the window size.
                if (pool->childCount() > 0) {
                    object = pool->GetChild(0)->gameObject();
                } else if (GameObject* prefab = itemPrefab()) {
                    object = Object::Instantiate(*prefab);
                }
                if (!object) continue;
                char name[32];
                std::snprintf(name, sizeof name, "item [%d]", data);
                object->SetName(name);
                object->transform()->SetParent(container, false);
                // Listed before the event, so a handler asking for the current page object can
                // already find it.
                _indexToItems.push_back({x, y, Ref<GameObject>(object)});
                _onItemIndexChanged.Invoke(data, object);
            }
        }
        // Insets count from the window's first cell, so a changed start moves the kept cells too.
        // With a pitch of 100 and padding of 10, cell 6 in a window starting at 4 sits at 210.
        for (const BoundCell& cell : _indexToItems) {
            auto* rect = dynamic_cast<RectTransform*>(cell.object ? cell.object->transform() : nullptr);
            if (!rect) continue;
            rect->SetLocalScale(Vector3::one());
            Vector3 local = rect->localPosition();
            rect->SetLocalPosition({local.x, local.y, 0});
            rect->SetInsetAndSizeFromParentEdge(_itemEdge[0], _itemEdgePadding.x + (cell.x - sx) * _itemTotalSize.x,
                                                _itemSize.x);
            rect->SetInsetAndSizeFromParentEdge(_itemEdge[1], _itemEdgePadding.y + (cell.y - sy) * _itemTotalSize.y,
                                                _itemSize.y);
        }
    }
    const int32_t newPage = currentPageIndex();
    if (newPage == oldPage && !forceUpdate) return;
    // Buttons are updated before listeners hear of the new page.
    ApplyPageButtons();
    _onPageIndexChanged.Invoke(newPage, currentPageObject());
}

// Maps the position to 0 at the start corner and 1 at the far end, for any corner.
void ScrollRectV2::UpdateScrollbars(Vector2 position) {
    const Scrollbar* bars[2] = {_horizontalScrollbar.Get(), _verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = const_cast<Scrollbar*>(bars[axis]);
        if (!bar) continue;
        const float value = Comp(position, axis);
        const float upper = Comp(_containerLeftBounds, axis);
        const float lower = Comp(_containerRightBounds, axis);
        const float view = Comp(_viewSize, axis);
        const float total = Comp(_containerTotalSize, axis);
        const bool startMode = axis == 0 ? _leftMode : _upperMode;
        // Beyond a limit the bar sticks to that end and its handle shrinks with the overrun: a
        // view of 300 over content of 1000, pulled 200 too far, gives 300 / 1200 = 0.25 instead of
        // 0.3.
        if (value > upper || value < lower) {
            const bool aboveUpper = value > upper;
            // Horizontal: above the upper limit is the start side in left mode; vertical: the far side.
            bool farEnd = axis == 0 ? (aboveUpper != startMode) : (aboveUpper == startMode);
            bar->SetValue(farEnd ? 1.0f : 0.0f);
            const float limit = aboveUpper ? upper : lower;
            bar->SetSize(Clamp01(view / (std::max(view, total) + std::fabs(value - limit))));
        } else if (view >= total) {
            bar->SetValue(1);
            bar->SetSize(1);
        } else {
            float t =
                axis == 0 ? Clamp01((value - upper) / (lower - upper)) : Clamp01((value - lower) / (upper - lower));
            // For a left start with limits 0 and -700, x = -350 gives 0.5. Right and lower starts
            // run the other way, so the value is mirrored.
            bar->SetValue(startMode ? t : 1 - t);
            bar->SetSize(Clamp01(view / total));
        }
    }
}

// Turns the requested item index into a container position, once per request.
void ScrollRectV2::CalculateAlignPos() {
    if (!_alignParam || _itemCount < 1) return;
    AlignStruct& align = *_alignParam;
    const float count = static_cast<float>(_itemCount);
    const float rows = _itemAxisTotalCount.y;
    const float columns = _itemAxisTotalCount.x;
    const bool vertical = _arranging == Axis::Vertical;
    Vector2 cell;
    if (!_loopMode) {
        // Undoes the index offset and wraps the target: with 10 items and an offset of 3, item 1
        // lies in cell 8.
        const float i = static_cast<float>(Mod(int64_t{align.targetIndex} - _itemIndexOffset, _itemCount));
        cell = vertical ? Vector2{std::floor(i / rows), std::fmod(i, rows)}
                        : Vector2{std::fmod(i, columns), std::floor(i / columns)};
    } else {
        // % keeps the sign on purpose here: item -1 asked for from cell 0 becomes one step back,
        // not nine forward.
        const float t = static_cast<float>(align.targetIndex % _itemCount);
        const Vector2 pageCell = _currentPageIndex;
        const float c = static_cast<float>(GetItemIndex(CellInt(pageCell.x), CellInt(pageCell.y), false));
        // Steps to the target in the round at or below the current cell (`f`) and the round at or
        // above it (`g`). With 10 items in one row, going from 28 to item 2 offers 22 or 32, so -6
        // or 4.
        const float f = t + std::floor(c / count) * count - c;
        const float g = t + std::ceil(c / count) * count - c;
        Vector2 a = vertical ? Vector2{std::ceil(f / rows), std::fmod(f, rows)}
                             : Vector2{std::fmod(f, columns), std::ceil(f / columns)};
        Vector2 b = vertical ? Vector2{std::floor(g / rows), std::fmod(g, rows)}
                             : Vector2{std::fmod(g, columns), std::floor(g / columns)};
        const float la = a.magnitude(), lb = b.magnitude();
        bool takeB = lb < la;
        // The shorter way wins; on a tie the scrolling direction and start corner decide.
        if (la == lb) takeB = (_scrolling.horizontal && _leftMode) || (_scrolling.vertical && _upperMode);
        cell = pageCell + (takeB ? b : a);
    }
    // Moving to a later cell shifts the container away from the start corner: cell 3 at a pitch of
    // 100 is x = -300 from the left, y = 300 from the top.
    align.alignPos = {_itemTotalSize.x * cell.x * -static_cast<float>(_xFactor),
                      _itemTotalSize.y * cell.y * static_cast<float>(_yFactor)};
    // The last cells can't reach the start edge of a finite list, so the target stops at the
    // limit.
    if (!_loopMode) align.alignPos = ClampToBounds(align.alignPos);
    align.isCalculated = true;
}

// Damps one axis, or both when `axis` is negative. Values under 0.1 drop to 0, since multiplying
// alone would let them linger.
void ScrollRectV2::CalculateVelocity(float multiple, int32_t axis) {
    for (int a = 0; a < 2; ++a) {
        if (axis >= 0 && a != axis) continue;
        float& v = Comp(_velocity, a);
        v *= multiple;
        if (std::fabs(v) < 0.1f) v = 0;
    }
}

// Signed overrun per axis, 0 inside the limits: subtracting it from `p` gives the limit itself.
Vector2 ScrollRectV2::CalculateOffsetOverBounds(Vector2 p) const {
    Vector2 over;
    for (int axis = 0; axis < 2; ++axis) {
        const float value = Comp(p, axis);
        if (value > Comp(_containerLeftBounds, axis))
            Comp(over, axis) = value - Comp(_containerLeftBounds, axis);
        else if (value < Comp(_containerRightBounds, axis))
            Comp(over, axis) = value - Comp(_containerRightBounds, axis);
    }
    return over;
}

// Position of the cell nearest to `p`. The -1 and the later +1 cancel out. With a left start, a
// pitch of 100 and no padding, x = -260 gives -300, while the exact middle, -250, goes to the
// lower cell, -200.
Vector2 ScrollRectV2::CalculateNearestPageBounds(Vector2 p) const {
    const float u = _xFactor * (_itemEdgePadding.x - p.x) / _itemTotalSize.x - 1;
    const float v = _yFactor * (p.y - _itemEdgePadding.y) / _itemTotalSize.y - 1;
    auto nearest = [](float w) { return (std::ceil(w) - w) < (w - std::floor(w)) ? std::ceil(w) : std::floor(w); };
    return {_itemTotalSize.x * (nearest(u) + 1) * -static_cast<float>(_xFactor),
            _itemTotalSize.y * (nearest(v) + 1) * static_cast<float>(_yFactor)};
}

Vector2 ScrollRectV2::ClampToBounds(Vector2 p) const {
    return {Clamp(p.x, _containerRightBounds.x, _containerLeftBounds.x),
            Clamp(p.y, _containerRightBounds.y, _containerLeftBounds.y)};
}

Vector2 ScrollRectV2::CalculateClampedBounds(Vector2 p) const { return ClampToBounds(p); }

// The limits widened by `_elasticBounds` on either side: 50 turns -700..0 into -750..50.
Vector2 ScrollRectV2::CalculateElasticBounds(Vector2 p) const {
    const float e = static_cast<float>(_elasticBounds);
    return {Clamp(p.x, _containerRightBounds.x - e, _containerLeftBounds.x + e),
            Clamp(p.y, _containerRightBounds.y - e, _containerLeftBounds.y + e)};
}

float ScrollRectV2::RubberDelta(float overStretching, float viewSize) {
    const float sign = overStretching < 0 ? -1.0f : (overStretching > 0 ? 1.0f : 0.0f);
    return sign * (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
}

// Only the clamped modes restrict a drag here. An elastic list may be pulled past its limits, and
// Update brings it back after release.
Vector2 ScrollRectV2::LimitDrag(Vector2 target) const {
    if (_movementType == Movement::Clamped || _movementType == Movement::PageClamped) return ClampToBounds(target);
    return target;
}

void ScrollRectV2::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive()) return;
    _dragStartCursor = _dragLastCursor = eventData.position();
    // Stored as a logical position, so rebinding cells during the drag doesn't disturb it.
    _containerDragStartPosition = containerPositionFromZeroIndex();
    _isDragging = true;
    _isDraggingAndDecreasing = false;
    _isScrolling = false;
    // A drag takes over from a running ScrollToItem.
    _alignParam.reset();
}

void ScrollRectV2::OnDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive() || !_isDragging) return;
    const Vector2 p = eventData.position();
    // Measured from the start of the drag rather than added up step by step, so the list stays
    // tied to the pointer even after being held at a limit.
    const Vector2 target = LimitDrag(_containerDragStartPosition + (p - _dragStartCursor));
    SetContainerPosition(containerPositionFromZeroIndex(), target, false);
    // Taken from the latest pointer step and left for Update to coast with; it is a distance per
    // frame, as Update adds it without a time factor.
    _velocity = (p - _dragLastCursor) * _speed.acceleration;
    _dragLastCursor = p;
}

void ScrollRectV2::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive() || !_isDragging) return;
    _isDragging = false;
    _isScrolling = true;
}

void ScrollRectV2::Update() {
    if (!_itemContainer) return;
    if (_isDragging && _velocity != Vector2{}) {
        // A pointer held still sends no new velocity, so the old one fades each frame, 10 to 6 to
        // 3.6, and a late release barely coasts.
        if (_isDraggingAndDecreasing) _velocity = _velocity * 0.6f;
        _isDraggingAndDecreasing = true;
    }
    // Comes before the scrolling below, so that works with freshly bound cells. The unchanged
    // position is forced through to bind them.
    if (_rebuildFlag) {
        _rebuildFlag = false;
        RemoveAllChindren(false);
        const Vector2 p = containerPositionFromZeroIndex();
        SetContainerPosition(p, p, true);
    }
    const float dt = Time::deltaTime();
    if (_alignParam) {
        if (!_alignParam->isCalculated) CalculateAlignPos();
        const Vector2 cur = containerPositionFromZeroIndex();
        if (_alignParam->animation) {
            // Covers a share of the remaining way each frame: at 0.02 s and a speed of 10, 20 of
            // 100 units. The request ends once that step is too small to count.
            const Vector2 next = Lerp(cur, _alignParam->alignPos, dt * _speed.scrollTo);
            if (!SetContainerPosition(cur, next, false)) _alignParam.reset();
        } else {
            SetContainerPosition(cur, _alignParam->alignPos, false);
            _alignParam.reset();
        }
        // A requested scroll replaces inertia instead of adding to it.
        _isScrolling = false;
        _velocity = {};
    }
    if (!_isScrolling || !_laidOut) return;

    const Vector2 cur = containerPositionFromZeroIndex();
    Vector2 next = cur;
    const bool elastic = _movementType == Movement::Elastic || _movementType == Movement::PageElastic;
    if (_movementType == Movement::Clamped) {
        next = ClampToBounds(cur + _velocity);
        CalculateVelocity(_speed.deceleration, -1);
    } else if (elastic) {
        const Vector2 over = CalculateOffsetOverBounds(cur);
        const Vector2 nearest = CalculateNearestPageBounds(cur);
        for (int axis = 0; axis < 2; ++axis) {
            if (Comp(over, axis) != 0) {
                // Reported once per overrun; the flag is lowered when the list comes to rest.
                if (!_onExceedFlag) {
                    _onExceedFlag = true;
                    _onExceedBoundsAndRebound.Invoke(over);
                }
                // The target is the limit that was crossed. The axis velocity is handed over as
                // the spring's own state, so it isn't damped a second time here.
                Comp(next, axis) =
                    engine::Mathf::SmoothDamp(Comp(cur, axis), Comp(cur, axis) - Comp(over, axis),
                                              Comp(_velocity, axis), _speed.rebound, Time::unscaledDeltaTime());
            } else {
                // Once slow enough, the axis glides to the nearest page; until then it coasts
                // freely.
                if (_movementType == Movement::PageElastic &&
                    std::fabs(Comp(_velocity, axis)) < _speed.flipStartVelocity)
                    Comp(next, axis) = Comp(Lerp(cur, nearest, dt * _speed.flip), axis);
                else
                    Comp(next, axis) = Comp(cur, axis) + Comp(_velocity, axis);
                CalculateVelocity(_speed.deceleration, axis);
            }
        }
    } else if (_movementType == Movement::Loop) {
        // Without velocity `next` stays equal to `cur`, and the final step below stops the
        // scrolling.
        if (_velocity != Vector2{}) {
            next = cur + _velocity;
            CalculateVelocity(_speed.deceleration, -1);
        }
    } else {
        if (_velocity.x * _velocity.x + _velocity.y * _velocity.y < _speed.flipStartVelocity)
            next = Lerp(cur, CalculateNearestPageBounds(cur), dt * _speed.flip);
        else
            next = cur + _velocity;
        if (_movementType == Movement::PageClamped) next = ClampToBounds(next);
        CalculateVelocity(_speed.deceleration, -1);
    }
    // A step too small to count means the list has settled. Clearing `_isScrolling` spares later
    // frames the work until a drag or rebuild sets it again.
    if (!SetContainerPosition(cur, next, false)) {
        _onExceedFlag = false;
        _isScrolling = false;
        _velocity = {};
    }
}

void ScrollRectV2::OnEnable() {
    UIBehaviour::OnEnable();
    HookIndicatorAndButtons();
    SetDirty();
}

void ScrollRectV2::NoteDisabled() { Log::Debug("ScrollRectV2", gameObject()->name() + " disabled"); }

// Parks the cells with events so listeners can release them, and drops drag, request and velocity
// so that enabling again starts at rest.
void ScrollRectV2::OnDisable() {
    NoteDisabled();
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    RemoveAllChindren(true);
    UnhookIndicatorAndButtons();
    _isDragging = false;
    _alignParam.reset();
    _velocity = {};
    UIBehaviour::OnDisable();
}

void ScrollRectV2::OnDestroy() {
    if (Transform* pool = _hiddenContainer.Get()) Object::Destroy(pool->gameObject());
    UIBehaviour::OnDestroy();
}

void ScrollRectV2::OnRectTransformDimensionsChange() {
    Transform* parent = transform()->parent();
    // Size changes under a parent with a LayoutGroup don't trigger a rebuild.
    if (parent && parent->gameObject()->GetComponent<LayoutGroup>()) return;
    SetDirty();
}

// Loads the template from its path on first need; one that is already set wins over the path.
// `loadedTemplate_` has to keep what was loaded, as the method returns only a plain pointer to it.
GameObject* ScrollRectV2_Resource::itemPrefab() {
    if (!_itemPrefabInPlay && !_itemPrefabRecourcePath.empty()) {
        loadedTemplate_ = ResourcePrefabs::Load(_itemPrefabRecourcePath);
        _itemPrefabInPlay = loadedTemplate_.get();
    }
    return _itemPrefabInPlay.Get();
}

// Setting null while a path is present makes the next itemPrefab() call load from the path again.
void ScrollRectV2_Resource::SetItemPrefab(GameObject* value) {
    if (_itemPrefabInPlay.Get() == value) return;
    _itemPrefabInPlay = value;
    SetDirty();
}

// Unlike the base version, elastic drags stop at `_elasticBounds` past the limits; the looping
// modes stay unrestricted.
Vector2 ScrollRectV2_Resource::LimitDrag(Vector2 target) const {
    switch (_movementType) {
        case Movement::Clamped:
        case Movement::PageClamped: return CalculateClampedBounds(target);
        case Movement::Elastic:
        case Movement::PageElastic: return CalculateElasticBounds(target);
        default: return target;
    }
}
