/*
 * Declares a pager built on three panels, a row of dots that marks the page, and the event that
 * carries page changes out. Handlers added with AddCallback are held in one multicast delegate and
 * receive a ScrollViewPageEvent; the dot row's OnScrollEvent accepts the same type. The pager
 * takes drag start and end through the engine's handler interfaces and has its own Awake and
 * Update. The current page, the offset count and the three items are private, and outsiders read
 * them through accessors.
 */
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/ScrollPointV2.h"

#include <array>
#include <cstdint>
#include <vector>

enum class ScrollViewPageState { GoAssignPage = 0, GoLastPage = 1, GoNextPage = 2, STOP = 3 };

using ScrollItemArray = std::array<ScrollItemStruct, 3>;

// What a pager tells its listeners; `ScrollItems` is the pager's own array (previous, current,
// next after a page change).
struct ScrollViewPageEvent {
    ScrollViewPageState State;
    int32_t CurrentPage;
    // Points at an array and copies nothing, so a listener that keeps the event sees later changes
    // to the items and must not use the pointer once the array's owner is gone.
    ScrollItemArray* ScrollItems;
    ScrollViewPageEvent(ScrollViewPageState state, int32_t currentPage, ScrollItemArray* scrollItems)
        : State(state), CurrentPage(currentPage), ScrollItems(scrollItems) {}
};

// One dot per page and a highlight that jumps to the current page's dot.
class ScrollViewPagePoint : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _mainPoint;
    std::vector<engine::Ref<engine::GameObject>> _subPoints;

    ScrollViewPagePoint() = default;
    // Copies the references to the dots, not the dot objects themselves.
    ScrollViewPagePoint(const ScrollViewPagePoint& other) = default;

    virtual bool Initialize(int32_t pageNum);
    void SetPage(int32_t pageNum);
    void GoToPage(int32_t nowNum);
    void OnScrollEvent(const ScrollViewPageEvent& event);
    engine::Coroutine DelaySetMainPointPos(int32_t pos);
};

// A horizontal pager over any number of pages with three panels (previous, current, next); it
// sits beside the standard scroll view that moves the content while the finger drags.
class ScrollViewPage_SomeItem : public engine::Behaviour,
                                public engine::IBeginDragHandler,
                                public engine::IEndDragHandler {
public:
    using Listener = engine::Delegate<void(const ScrollViewPageEvent&)>;

    bool RunStart = false;
    engine::Ref<engine::GameObject> scrollItem;
    engine::Ref<engine::GameObject> RightBtn;
    engine::Ref<engine::GameObject> LeftBtn;
    int32_t pageNum = 3;
    int32_t deltaTimeFrequency = 10;
    int32_t deltaSide = 2;
    bool isLoop = false;
    engine::Ref<ScrollViewPagePoint> scrollPoint;
    int32_t StageHeight = 800;

    ScrollViewPage_SomeItem() = default;
    // Defined out of line, unlike the defaulted copy of the dot row, so after adding a field check
    // that definition to see whether copies carry it.
    ScrollViewPage_SomeItem(const ScrollViewPage_SomeItem& other);

    engine::RectTransform* Content();
    int32_t CurrentPage() const { return _currentPage; }
    int32_t offsetCount() const { return _offsetCount; }
    bool Enabled() const;
    void SetEnabled(bool value);
    // Hands out the live array by reference; a caller that needs the items to stay unchanged must
    // take its own copy.
    const ScrollItemArray& scrollItems() const { return _scrollItems; }

    void Initialize(int32_t MaxPage);
    void SetPage(int32_t num);
    void ToTargetPage(int32_t num);
    void ResetMaxPage(int32_t max);
    void ToLastPage();
    void ToNextPage();
    // OnLeft and OnRight only forward, so a handler call and a direct call to ToLastPage() or
    // ToNextPage() run the same code.
    void OnLeft() { ToLastPage(); }
    void OnRight() { ToNextPage(); }
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void SetScrollRange(int32_t num);
    void AddScrollRange();
    void SubtractScrollRange();
    void UpdateBtnStatus();
    void DispatchEvent(const ScrollViewPageEvent& event);
    void AddCallback(Listener listener) { _callback.Add(std::move(listener)); }
    void RemoveCallback(const Listener& listener) { _callback.Remove(listener); }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnLastPage();
    void OnNextPage();
    void SetContentWidth(float width);
    // Follows scrollRectRange, so the result means something only after that range has been filled
    // in.
    float Width() const { return scrollRectRange.x; }

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Vector2 scrollRectRange;
    // CurrentPage() returns this -1 until a page is assigned, so it must not be used as an index
    // unchecked.
    int32_t _currentPage = -1;
    int32_t _offsetCount = 0;
    ScrollItemArray _scrollItems;
    engine::MulticastDelegate<void(const ScrollViewPageEvent&)> _callback;
    bool isUpdate = false;
    bool isStop = true;
    engine::Vector2 scrollPos;
};
