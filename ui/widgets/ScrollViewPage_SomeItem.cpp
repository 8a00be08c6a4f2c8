/*
 * Shows any number of pages with three panels, kept in the order left, current, right. A page turn
 * moves the far panel to the other side, gives it a new index and sends an event with the panels
 * so that a listener can fill them; Update then eases the content to its new place and sends STOP
 * on arrival. _currentPage is the page shown, while _offsetCount sets where the content rests, and
 * with isLoop the two drift apart. Initialize has to run before pages are turned, since it creates
 * the panels and records the view size.
 */
#include "ui/widgets/ScrollViewPage_SomeItem.h"

#include "core/DebugEx.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/GameObjectExtension.h"

#include <algorithm>
#include <cmath>

using namespace engine;

ENGINE_ENUM(ScrollViewPageState, "ScrollViewPageState",
            {{0, "GoAssignPage"}, {1, "GoLastPage"}, {2, "GoNextPage"}, {3, "STOP"}});

ENGINE_TYPE(ScrollViewPagePoint, "ScrollViewPagePoint") {
    type.Base<Behaviour>()
        .Field("_mainPoint", &ScrollViewPagePoint::_mainPoint)
        .Field("_subPoints", &ScrollViewPagePoint::_subPoints);
}
ENGINE_TYPE(ScrollViewPage_SomeItem, "ScrollViewPage_SomeItem") {
    using P = ScrollViewPage_SomeItem;
    type.Base<Behaviour>()
        .Field("RunStart", &P::RunStart)
        .Field("scrollItem", &P::scrollItem)
        .Field("RightBtn", &P::RightBtn)
        .Field("LeftBtn", &P::LeftBtn)
        .Field("pageNum", &P::pageNum)
        .Field("deltaTimeFrequency", &P::deltaTimeFrequency)
        .Field("deltaSide", &P::deltaSide)
        .Field("isLoop", &P::isLoop)
        .Field("scrollPoint", &P::scrollPoint)
        .Field("StageHeight", &P::StageHeight)
        .Method("OnLeft", &P::OnLeft)
        .Method("OnRight", &P::OnRight)
        .Method("ToLastPage", &P::ToLastPage)
        .Method("ToNextPage", &P::ToNextPage);
}

// Refuses when the marker or the dots are missing, or when there are more pages than dots. The
// caller subscribes the indicator only on true.
bool ScrollViewPagePoint::Initialize(int32_t pageNum) {
    if (!_mainPoint || _subPoints.empty()) {
        DebugEx::LogError("_mainPoint == null || _subPoints == null");
        return false;
    }
    if (pageNum > static_cast<int32_t>(_subPoints.size())) {
        DebugEx::LogError("pageNum > _subPoints.Length");
        return false;
    }
    SetPage(pageNum);
    return true;
}

// Takes a number of pages, not an index: 3 with five dots lights dots 0 to 2, and the marker goes
// to dot 0. With 0 the marker is hidden.
void ScrollViewPagePoint::SetPage(int32_t pageNum) {
    for (size_t i = 0; i < _subPoints.size(); ++i)
        if (GameObject* dot = _subPoints[i].Get()) dot->SetActive(static_cast<int32_t>(i) < pageNum);
    if (GameObject* main = _mainPoint.Get()) {
        main->SetActive(pageNum > 0);
        if (pageNum > 0) StartCoroutine(DelaySetMainPointPos(0));
    }
}

void ScrollViewPagePoint::GoToPage(int32_t nowNum) { StartCoroutine(DelaySetMainPointPos(nowNum)); }

void ScrollViewPagePoint::OnScrollEvent(const ScrollViewPageEvent& event) {
    // STOP brings no new page, as the marker was already sent there when the page turned.
    if (event.State != ScrollViewPageState::STOP) StartCoroutine(DelaySetMainPointPos(event.CurrentPage));
}

Coroutine ScrollViewPagePoint::DelaySetMainPointPos(int32_t pos) {
    // Waiting a frame lets dots that were just switched on settle before a position is read. The
    // checks come after the wait because objects may have gone in between.
    co_yield nullptr;
    GameObject* main = _mainPoint.Get();
    if (!main || pos < 0 || pos >= static_cast<int32_t>(_subPoints.size()) || !_subPoints[static_cast<size_t>(pos)])
        co_return;
    // Copies a local position, so the marker lands on the dot only if both have the same parent
    // space.
    main->transform()->SetLocalPosition(_subPoints[static_cast<size_t>(pos)]->transform()->localPosition());
}

// Copies the settings but not the panels, callbacks or current page, so a copy needs its own
// Initialize.
ScrollViewPage_SomeItem::ScrollViewPage_SomeItem(const ScrollViewPage_SomeItem& other)
    : Behaviour(other),
      RunStart(other.RunStart),
      scrollItem(other.scrollItem),
      RightBtn(other.RightBtn),
      LeftBtn(other.LeftBtn),
      pageNum(other.pageNum),
      deltaTimeFrequency(other.deltaTimeFrequency),
      deltaSide(other.deltaSide),
      isLoop(other.isLoop),
      scrollPoint(other.scrollPoint),
      StageHeight(other.StageHeight) {}

void ScrollViewPage_SomeItem::Awake() {
    // With RunStart off, other code has to call Initialize with the page count.
    if (!RunStart) return;
    DebugEx::Log("立即執行滑動介面");
    Initialize(pageNum);
}

RectTransform* ScrollViewPage_SomeItem::Content() {
    // The result is cached, and the search is repeated while nothing has been found. The child
    // must be named exactly "content" and have a RectTransform, or null is returned.
    if (!_content)
        if (Transform* found = transform()->Find("content")) _content = dynamic_cast<RectTransform*>(found);
    return _content.Get();
}

bool ScrollViewPage_SomeItem::Enabled() const {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    return enabled() && scroll && scroll->enabled();
}

// Switches the scroll rect along with this component, so dragging stops when paging does.
void ScrollViewPage_SomeItem::SetEnabled(bool value) {
    Behaviour::SetEnabled(value);
    if (ScrollRect* scroll = GetComponent<ScrollRect>()) scroll->SetEnabled(value);
}

void ScrollViewPage_SomeItem::Initialize(int32_t MaxPage) {
    pageNum = std::max(0, MaxPage);
    _scrollRect = GetComponent<ScrollRect>();
    if (ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetHorizontalScrollbar(nullptr);
        scroll->SetVerticalScrollbar(nullptr);
    }
    // Must come before SetPage, because SetContentWidth uses the recorded height.
    if (auto* own = dynamic_cast<RectTransform*>(transform()))
        scrollRectRange = {own->rect().width, own->rect().height};
    RectTransform* content = Content();
    GameObject* first = scrollItem.Get();
    // Emptied first, so that without a template the panels stay null, which the page code tests
    // for.
    _scrollItems = {};
    if (first && content) {
        first->transform()->SetParent(content, true);
        _scrollItems[0].Panel = first;
        // The template itself serves as the first panel, so two copies make up the three.
        for (size_t i = 1; i < 3; ++i) {
            GameObject* copy = GameObjectExtension::ExAddChild(content->gameObject(), first, std::string(), true);
            _scrollItems[i].Panel = copy;
        }
        // Read after the move under the content, so it is in the content's space. Its y becomes
        // the height of the visible panels.
        const Vector3 local = first->transform()->localPosition();
        scrollPos = {local.x, local.y};
    }
    if (ScrollViewPagePoint* point = scrollPoint.Get(); point && point->Initialize(pageNum))
        AddCallback(Listener::Bind(point, &ScrollViewPagePoint::OnScrollEvent));
    SetPage(0);
    UpdateBtnStatus();
}

void ScrollViewPage_SomeItem::SetPage(int32_t num) {
    if (num < 0) {
        DebugEx::LogError("SetScrollPage < 0");
        return;
    }
    // No pages: there is no page to show and no index to give the panels.
    if (pageNum < 1) return;
    // A number past the end means the last page: 9 with 5 pages gives 4.
    const int32_t page = std::min(num, pageNum - 1);
    _currentPage = _offsetCount = page;
    SetScrollRange(page);
    RectTransform* content = Content();
    if (!content) return;
    content->SetLocalPosition({-Width() * static_cast<float>(page), 0, 0});
    const float c = content->localPosition().x;
    // Positions that put the current page in view: with width 100 and page 2 the content is at
    // -200 and the panels at 100, 200 and 300.
    const float xs[3] = {-c - Width(), -c, Width() - c};
    for (int32_t i = 0; i < 3; ++i) {
        ScrollItemStruct& item = _scrollItems[static_cast<size_t>(i)];
        // Adding pageNum keeps the left side from going negative: page 0 of 5 gives the indices 4,
        // 0 and 1.
        item.Index = (page - 1 + i + pageNum) % pageNum;
        if (GameObject* panel = item.Panel.Get()) panel->transform()->SetLocalPosition({xs[i], scrollPos.y, 0});
    }
    // Without looping, the wrapped index at either end names a page that must not be seen beside
    // this one, so that panel is moved to StageHeight.
    if (!isLoop) {
        auto park = [this](ScrollItemStruct& item) {
            if (GameObject* panel = item.Panel.Get()) {
                Vector3 p = panel->transform()->localPosition();
                panel->transform()->SetLocalPosition({p.x, static_cast<float>(StageHeight), p.z});
            }
        };
        if (page == 0) park(_scrollItems[0]);
        if (page == pageNum - 1) park(_scrollItems[2]);
    }
}

void ScrollViewPage_SomeItem::ToTargetPage(int32_t num) {
    SetPage(num);
    UpdateBtnStatus();
    // Sends _currentPage rather than num, since SetPage may have limited it. SetPage itself sends
    // nothing.
    DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::GoAssignPage, _currentPage, &_scrollItems));
}

void ScrollViewPage_SomeItem::ResetMaxPage(int32_t max) {
    pageNum = std::max(0, max);
    if (ScrollViewPagePoint* point = scrollPoint.Get()) point->SetPage(max);
    // A current page that no longer exists is replaced by the new last one: on page 4 with max 3,
    // page 2 is shown.
    if (_currentPage >= max) SetPage(max - 1);
}

void ScrollViewPage_SomeItem::ToLastPage() {
    isUpdate = true;
    OnLastPage();
}

void ScrollViewPage_SomeItem::ToNextPage() {
    isUpdate = true;
    OnNextPage();
}

// Stops the easing in Update, which would otherwise pull against the finger.
void ScrollViewPage_SomeItem::OnBeginDrag(PointerEventData&) { isUpdate = false; }

void ScrollViewPage_SomeItem::OnEndDrag(PointerEventData& eventData) {
    // Set before the tests, so the content also eases back when no page is turned.
    isUpdate = true;
    const float moved = eventData.delta().x;
    // A quick flick at release turns the page however short the drag was; the distance is checked
    // only after that.
    if (moved > static_cast<float>(deltaSide)) {
        OnLastPage();
        return;
    }
    if (moved < -static_cast<float>(deltaSide)) {
        OnNextPage();
        return;
    }
    RectTransform* content = Content();
    if (!content) return;
    // Distance from the resting place: with width 400 and offset 2 that place is -800, so content
    // at -690 gives 110, over the quarter of 100, and goes back a page.
    const float d = content->localPosition().x + Width() * static_cast<float>(_offsetCount);
    if (d > 0.25f * Width())
        OnLastPage();
    else if (d < -0.25f * Width())
        OnNextPage();
}

void ScrollViewPage_SomeItem::OnLastPage() {
    if (pageNum < 1) return;
    --_currentPage;
    --_offsetCount;
    if (_currentPage < 0) {
        if (isLoop) {
            // _offsetCount is left to go on: from page 0 of 5 the page becomes 4 but the offset
            // -1, so the content slides one view instead of running back across all pages.
            _currentPage = pageNum - 1;
        } else {
            // Already at the first page: both counters are restored, no event is sent, and Update
            // eases the content back.
            _currentPage = _offsetCount = 0;
            return;
        }
    }
    // Turns A, B, C into C, A, B: the far right panel becomes the left one, and the two others
    // stay where they are.
    std::rotate(_scrollItems.begin(), _scrollItems.begin() + 2, _scrollItems.end());
    ScrollItemStruct& first = _scrollItems[0];
    first.Index = (pageNum + _currentPage - 1) % pageNum;
    if (GameObject* panel = first.Panel.Get()) {
        // Placed beside the panel now in the middle rather than from the page index, which stops
        // matching the position after a loop.
        const float middle = _scrollItems[1].Panel ? _scrollItems[1].Panel->transform()->localPosition().x : 0;
        const bool parked = !isLoop && _currentPage == 0;
        panel->transform()->SetLocalPosition(
            {middle - Width(), parked ? static_cast<float>(StageHeight) : scrollPos.y, 0});
    }
    // The content is 2 * |offset| + 3 views wide: moving away from 0 adds two views, moving back
    // removes two, and 0 sets it to three again. Offset -1 gives 5.
    if (_offsetCount < 0)
        AddScrollRange();
    else if (_offsetCount > 0)
        SubtractScrollRange();
    else
        SetScrollRange(0);
    UpdateBtnStatus();
    DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::GoLastPage, _currentPage, &_scrollItems));
    // Lets Update send one STOP for this turn.
    isStop = false;
}

void ScrollViewPage_SomeItem::OnNextPage() {
    if (pageNum < 1) return;
    ++_currentPage;
    ++_offsetCount;
    if (_currentPage >= pageNum) {
        if (isLoop) {
            _currentPage = 0;
        } else {
            _currentPage = _offsetCount = pageNum - 1;
            return;
        }
    }
    // Turns A, B, C into B, C, A, so the old left panel is reused on the right.
    std::rotate(_scrollItems.begin(), _scrollItems.begin() + 1, _scrollItems.end());
    ScrollItemStruct& last = _scrollItems[2];
    last.Index = (_currentPage + 1) % pageNum;
    if (GameObject* panel = last.Panel.Get()) {
        const float middle = _scrollItems[1].Panel ? _scrollItems[1].Panel->transform()->localPosition().x : 0;
        const bool parked = !isLoop && _currentPage == pageNum - 1;
        panel->transform()->SetLocalPosition(
            {middle + Width(), parked ? static_cast<float>(StageHeight) : scrollPos.y, 0});
    }
    // The signs are the reverse of OnLastPage, since going forward from a negative offset brings
    // the content closer to 0.
    if (_offsetCount < 0)
        SubtractScrollRange();
    else if (_offsetCount > 0)
        AddScrollRange();
    else
        SetScrollRange(0);
    UpdateBtnStatus();
    DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::GoNextPage, _currentPage, &_scrollItems));
    isStop = false;
}

void ScrollViewPage_SomeItem::SetContentWidth(float width) {
    if (RectTransform* content = Content()) content->SetSizeDelta({width, scrollRectRange.y});
}

void ScrollViewPage_SomeItem::SetScrollRange(int32_t num) {
    SetContentWidth(Width() * static_cast<float>(2 * num + 3));
}

void ScrollViewPage_SomeItem::AddScrollRange() {
    if (RectTransform* content = Content()) SetContentWidth(content->sizeDelta().x + 2 * Width());
}

void ScrollViewPage_SomeItem::SubtractScrollRange() {
    if (RectTransform* content = Content()) SetContentWidth(content->sizeDelta().x - 2 * Width());
}

void ScrollViewPage_SomeItem::UpdateBtnStatus() {
    if (GameObject* left = LeftBtn.Get()) left->SetActive(isLoop || _currentPage != 0);
    if (GameObject* right = RightBtn.Get()) right->SetActive(isLoop || _currentPage != pageNum - 1);
    // Started on the indicator, so the coroutine belongs to that object and not to this one.
    if (ScrollViewPagePoint* point = scrollPoint.Get())
        point->StartCoroutine(point->DelaySetMainPointPos(_currentPage));
}

void ScrollViewPage_SomeItem::DispatchEvent(const ScrollViewPageEvent& event) { _callback.Invoke(event); }

void ScrollViewPage_SomeItem::Update() {
    RectTransform* content = Content();
    if (!content) return;
    const Vector3 target{-Width() * static_cast<float>(_offsetCount), 0, 0};
    // Easing covers a share of the remaining way and only creeps closer, so within 1 unit the
    // content is set exactly on target. isStop keeps STOP from being sent again every frame.
    if (!isStop && std::fabs(content->localPosition().x + Width() * static_cast<float>(_offsetCount)) < 1) {
        content->SetLocalPosition(target);
        DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::STOP, _currentPage, &_scrollItems));
        isStop = true;
    }
    if (isUpdate) {
        // At a frequency of 10, a frame of 0.02 s covers 0.2 of the remaining way. The cap keeps a
        // long frame from overshooting: 0.5 s would give 5.
        const float t = std::min(1.0f, Time::deltaTime() * static_cast<float>(deltaTimeFrequency));
        const Vector3 p = content->localPosition();
        content->SetLocalPosition(p + (target - p) * t);
    }
}
