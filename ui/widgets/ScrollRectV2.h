/*
 * Declares a scrolling grid whose layout setters meet in SetProperty, which stores a changed value
 * and then calls SetDirty, while movement type, speed and scrollbars are stored without it. As a
 * canvas element it takes Rebuild calls, and it also receives Update and drag events; the view
 * sizes, velocity, drag and alignment values they need are kept as private fields. Owners listen
 * through four events and reach other objects through engine::Ref members. A derived list can
 * change the template lookup, the drag limit, StopMovement and the disable hook, which are
 * virtual.
 */
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "ui/widgets/ScrollPointV2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A recycling list: cells laid out in a grid from a start corner, scene objects kept only for the
// cells that can be visible (plus one on each side), the rest parked in a hidden pool and reused.
// Every newly bound cell is announced with the data index its owner must show in it.
class ScrollRectV2 : public engine::UIBehaviour,
                     public engine::ICanvasElement,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // The numbers work as two bits, 1 for right and 2 for lower, so LowerRight is 1 + 2 = 3. Keep
    // them if a corner is ever split into its two directions.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class ConstraintEnum { FixedColumnCount = 0, FixedRowCount = 1 };
    // A paged kind is its plain kind plus 3: Loop is 2 and PageLoop is 5. A new value put in the
    // middle would break that spacing.
    enum class Movement { Clamped = 0, Elastic = 1, Loop = 2, PageClamped = 3, PageElastic = 4, PageLoop = 5 };

    struct SpeedStruct {
        float acceleration = 1.5f, deceleration = 0.92f, rebound = 0.1f, flip = 10, scrollTo = 30,
              flipStartVelocity = 2;
        SpeedStruct() = default;
        // Derives flipStartVelocity as a fifth of scrollTo, so scrollTo 30 gives 6, whereas
        // default construction keeps 2. Set the field afterwards if another value is wanted.
        SpeedStruct(float acceleration_, float deceleration_, float rebound_, float flip_, float scrollTo_)
            : acceleration(acceleration_),
              deceleration(deceleration_),
              rebound(rebound_),
              flip(flip_),
              scrollTo(scrollTo_),
              flipStartVelocity(scrollTo_ * 0.2f) {}
    };
    struct AxisSturct {
        bool horizontal = false, vertical = false;
        AxisSturct() = default;
        AxisSturct(bool horizontal_, bool vertical_) : horizontal(horizontal_), vertical(vertical_) {}
        // SetProperty compares old and new values, so a struct passed to it needs this operator;
        // PaddingStruct has one for the same reason.
        bool operator==(const AxisSturct&) const = default;
    };
    struct PaddingStruct {
        float left = 0, right = 0, top = 0, bottom = 0;
        PaddingStruct() = default;
        PaddingStruct(float left_, float right_, float top_, float bottom_)
            : left(left_), right(right_), top(top_), bottom(bottom_) {}
        // Total taken from the width by both sides: left 10 and right 20 give 30.
        float horizontal() const { return left + right; }
        float vertical() const { return top + bottom; }
        bool operator==(const PaddingStruct&) const = default;
    };
    // Held in the optional _alignParam, so an empty optional can stand for no target and index 0
    // stays an ordinary value. A new one starts with isCalculated false.
    struct AlignStruct {
        int32_t targetIndex = 0;
        bool isCalculated = false;
        bool animation = false;
        engine::Vector2 alignPos;
    };

    using OnItemIndexChangedEvent = engine::Event<int32_t, engine::GameObject*>;
    using OnExceedBoundsEvent = engine::Event<engine::Vector2>;
    using OnItemHiddenEvent = engine::Event<engine::GameObject*>;

    ScrollRectV2() = default;
    ScrollRectV2(const ScrollRectV2& other) = default;
    ~ScrollRectV2() override;

    engine::RectTransform* itemContainer() const { return _itemContainer.Get(); }
    void SetItemContainer(engine::RectTransform* value);
    // Virtual and non-const, so an override can fetch a template on demand and keep it in a
    // member.
    virtual engine::GameObject* itemPrefab();
    virtual void SetItemPrefab(engine::GameObject* value);
    int32_t itemCount() const { return _itemCount; }
    void SetItemCount(int32_t value);
    engine::Vector2 itemSize() const { return _itemSize; }
    // Writing the value the list already has does not mark it dirty, because SetProperty returns
    // early; the same holds for the other setters built on it.
    void SetItemSize(engine::Vector2 value) { SetProperty(_itemSize, value); }
    engine::Vector2 spacing() const { return _spacing; }
    void SetSpacing(engine::Vector2 value) { SetProperty(_spacing, value); }
    int32_t itemIndexOffset() const { return _itemIndexOffset; }
    void SetItemIndexOffset(int32_t value) { SetProperty(_itemIndexOffset, value); }
    int32_t ElasticBounds() const { return _elasticBounds; }
    void SetElasticBounds(int32_t value) { SetProperty(_elasticBounds, value); }
    int32_t constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int32_t value) { SetProperty(_constraintCount, value); }
    const PaddingStruct& padding() const { return _padding; }
    void SetPadding(const PaddingStruct& value) { SetProperty(_padding, value); }
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner value) { SetProperty(_startCorner, value); }
    Axis arranging() const { return _arranging; }
    void SetArranging(Axis value) { SetProperty(_arranging, value); }
    ConstraintEnum constraint() const { return _constraint; }
    void SetConstraint(ConstraintEnum value) { SetProperty(_constraint, value); }
    AxisSturct centering() const { return _centering; }
    void SetCentering(AxisSturct value) { SetProperty(_centering, value); }
    AxisSturct scrolling() const { return _scrolling; }
    void SetScrolling(AxisSturct value) { SetProperty(_scrolling, value); }
    Movement movementType() const { return _movementType; }
    // Stored without SetDirty and without touching _loopMode, so this call alone asks for no new
    // layout.
    void SetMovementType(Movement value) { _movementType = value; }
    const SpeedStruct& speed() const { return _speed; }
    // SpeedStruct has no operator==, so SetProperty could not be used with it; the value is simply
    // replaced and no layout is requested.
    void SetSpeed(const SpeedStruct& value) { _speed = value; }
    engine::Scrollbar* horizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(engine::Scrollbar* value) { _horizontalScrollbar = value; }
    engine::Scrollbar* verticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(engine::Scrollbar* value) { _verticalScrollbar = value; }
    ScrollPointV2* scrollPoint() const { return _scrollPoint.Get(); }
    void SetScrollPoint(ScrollPointV2* value);
    engine::Button* scrollPrevButton() const { return _scrollPrevButton.Get(); }
    void SetScrollPrevButton(engine::Button* value);
    engine::Button* scrollNextButton() const { return _scrollNextButton.Get(); }
    void SetScrollNextButton(engine::Button* value);

    // Returned by non-const reference so that callers can add and remove their own listeners. The
    // page event has the same type, so one handler signature fits both.
    OnItemIndexChangedEvent& OnItemIndexChanged() { return _onItemIndexChanged; }
    OnItemIndexChangedEvent& OnPageIndexChanged() { return _onPageIndexChanged; }
    OnExceedBoundsEvent& OnExceedBoundsAndRebound() { return _onExceedBoundsAndRebound; }
    OnItemHiddenEvent& OnItemHidden() { return _onItemHidden; }

    bool isDragging() const { return _isDragging; }
    bool isScrolling() const { return _isScrolling; }
    engine::Transform* hiddenContainer();
    engine::Vector2 containerPositionFromZeroIndex() const;
    void SetContainerPositionFromZeroIndex(engine::Vector2 value);
    int32_t currentPageIndex() const;
    engine::GameObject* currentPageObject() const;
    // Cell objects now bound, for callers that need to look at them.
    int32_t boundCellCount() const { return static_cast<int32_t>(_indexToItems.size()); }

    void ScrollToItem(int32_t itemIndex, bool animation);
    engine::Coroutine ScrollToItemAndWaitForCompletion(int32_t itemIndex);
    void ScrollToNextItem();
    void ScrollToPrevItem();
    virtual void StopMovement();
    void RemoveAllChindren(bool fireEvent);
    int32_t GetItemIndex(int32_t x, int32_t y, bool absolute) const;
    void SetDirty();
    bool IsActive() const override;
    // The parameters match OnItemIndexChangedEvent, which lets this method be a listener of
    // OnPageIndexChanged.
    void OnPageIndexChangedToScrollPointV2(int32_t index, engine::GameObject* object);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Rebuild(engine::CanvasUpdate executing) override;
    // One override serves the interfaces and the component base alike by forwarding to the
    // engine's own implementation; IsDestroyed does the same, so both routes agree.
    engine::Transform* transform() const override { return Component::transform(); }
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }
    void OnRectTransformDimensionsChange() override;
    // An animation can write fields without going through the setters, so there is no old value to
    // compare with and the list is marked dirty unconditionally.
    void OnDidApplyAnimationProperties() { SetDirty(); }

    bool SetContainerPosition(engine::Vector2 current, engine::Vector2 next, bool forceUpdate);
    void RepaintItems(engine::Vector2 page, engine::Vector2 start, engine::Vector2 end, bool forceUpdate);
    void UpdateScrollbars(engine::Vector2 position);
    void CalculateAlignPos();
    void CalculateVelocity(float multiple, int32_t axis);
    // Const, like the next two: it works on the position passed in and returns a vector, so a
    // position can be tried out before it is applied.
    engine::Vector2 CalculateOffsetOverBounds(engine::Vector2 position) const;
    engine::Vector2 CalculateNearestPageBounds(engine::Vector2 position) const;
    engine::Vector2 CalculateClampedBounds(engine::Vector2 position) const;
    // Static, so it can use nothing of the list's state and both lengths must be passed in,
    // measured in the same unit.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Where a drag may take the content, by movement type.
    virtual engine::Vector2 LimitDrag(engine::Vector2 target) const;
    engine::Vector2 CalculateElasticBounds(engine::Vector2 position) const;
    // ScrollRectV2_Resource overrides this with an empty body, so what the base does here does not
    // happen for that class.
    virtual void NoteDisabled();

    // Registration needs the protected fields below. Friendship is not inherited, which is why
    // ScrollRectV2_Resource repeats the declaration.
    friend struct ScrollRectV2Registration;

    // V is deduced from both arguments, so field and value must have exactly the same type, with
    // == and assignment. SetDirty comes after the assignment so that anything it triggers sees the
    // new value.
    template <class V>
    void SetProperty(V& current, const V& value) {
        if (current == value) return;
        current = value;
        SetDirty();
    }

    engine::Ref<engine::RectTransform> _itemContainer;
    engine::Ref<engine::GameObject> _itemPrefab;
    // Sits in the base although its getter and setter are declared in ScrollRectV2_Resource.
    std::string _itemPrefabRecourcePath;
    int32_t _itemCount = 1;
    engine::Vector2 _itemSize{100, 100};
    int32_t _itemIndexOffset = 0;
    int32_t _elasticBounds = 200;
    engine::Vector2 _spacing;
    PaddingStruct _padding;
    Corner _startCorner = Corner::UpperLeft;
    Axis _arranging = Axis::Vertical;
    // Together with a _constraintCount of 1 this default gives a single row, so 5 cells make 5
    // columns.
    ConstraintEnum _constraint = ConstraintEnum::FixedRowCount;
    int32_t _constraintCount = 1;
    AxisSturct _centering{false, false};
    AxisSturct _scrolling{true, true};
    Movement _movementType = Movement::Elastic;
    SpeedStruct _speed;
    engine::Ref<engine::Scrollbar> _horizontalScrollbar;
    engine::Ref<engine::Scrollbar> _verticalScrollbar;
    engine::Ref<ScrollPointV2> _scrollPoint;
    engine::Ref<engine::Button> _scrollPrevButton;
    engine::Ref<engine::Button> _scrollNextButton;
    OnItemIndexChangedEvent _onItemIndexChanged;
    OnItemIndexChangedEvent _onPageIndexChanged;
    OnExceedBoundsEvent _onExceedBoundsAndRebound;
    OnItemHiddenEvent _onItemHidden;

private:
    // x and y have no initialisers, so give both when building an entry, as in {2, 0, object}.
    struct BoundCell {
        int32_t x, y;
        engine::Ref<engine::GameObject> object;
    };

    engine::GameObject* FindCell(int32_t x, int32_t y) const;
    void ParkCell(engine::GameObject* object);
    void ApplyPageButtons();
    void HookIndicatorAndButtons();
    void UnhookIndicatorAndButtons();
    engine::Vector2 ClampToBounds(engine::Vector2 position) const;
    bool LoopsOn(int axis) const;
    engine::Vector2 PageCell() const;

    engine::Vector2 _viewSize;
    engine::Vector2 _containerTotalSize;
    // Counts and indices are kept as floats, one component per axis. Whole numbers stay exact up
    // to 16,777,216; convert to int32_t before using one as an index.
    engine::Vector2 _itemAxisTotalCount;
    engine::Vector2 _itemAxisShowCount;
    engine::Vector2 _itemStartIndex;
    engine::Vector2 _itemEndIndex;
    // Slot 0 is the horizontal edge and slot 1 the vertical one. Left and Top agree with the
    // default UpperLeft corner.
    std::array<engine::RectTransform::Edge, 2> _itemEdge{engine::RectTransform::Edge::Left,
                                                         engine::RectTransform::Edge::Top};
    engine::Vector2 _itemEdgePadding;
    engine::Vector2 _itemTotalSize;
    engine::Vector2 _dragStartCursor;
    engine::Vector2 _dragLastCursor;
    engine::Vector2 _containerDragStartPosition;
    engine::Vector2 _velocity;
    bool _isDragging = false;
    bool _isScrolling = false;
    std::optional<AlignStruct> _alignParam;
    bool _isDraggingAndDecreasing = false;
    bool _rebuildFlag = false;
    bool _onExceedFlag = false;
    engine::Vector2 _containerLeftBounds;
    engine::Vector2 _containerRightBounds;
    // The starting values of these two factors and of the two mode flags belong to the default
    // UpperLeft corner; a change of that default has to change them too.
    int32_t _xFactor = 1;
    int32_t _yFactor = 1;
    bool _leftMode = true;
    bool _upperMode = true;
    bool _loopMode = false;
    bool _isFirstRebuild = true;
    bool _laidOut = false;  // a layout with a usable pitch has run; cells can be placed
    // A plain vector, where x and y act as the key. Its type does not stop two entries from naming
    // the same cell, so look a cell up before adding one.
    std::vector<BoundCell> _indexToItems;
    engine::Ref<engine::Transform> _hiddenContainer;
    // The largest finite float and its negative cannot be a real page, so the first page worked
    // out differs from this and counts as a change.
    engine::Vector2 _currentPageIndex{3.40282347e+38f, -3.40282347e+38f};
    // Kept apart from _scrollPoint and the two button fields, so the objects that were hooked can
    // still be found and unhooked after those fields have been given new values.
    engine::Ref<ScrollPointV2> hookedPoint_;
    engine::Ref<engine::Button> hookedPrev_;
    engine::Ref<engine::Button> hookedNext_;
};
