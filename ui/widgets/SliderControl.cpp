/*
 * Moves a scroll view page by page and keeps a row of toggles in step with it. A page change
 * starts from a call, a toggle or a released drag; each sets a normalized target through
 * StartMove, and FixedUpdate eases towards it and reports the arrival. While the pointer is down,
 * FixedUpdate instead places the content by hand from the values OnPointerDown stored.
 * RefreshScrollParams must have measured the content before a drag can be converted into
 * positions.
 */
#include "ui/widgets/SliderControl.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <cmath>

using namespace engine;

ENGINE_TYPE(SliderControl, "SliderControl") {
    type.Base<Behaviour>()
        .Field("_scrollRect", &SliderControl::_scrollRect)
        .Field("_toggleGroup", &SliderControl::_toggleGroup)
        .Field("_togglePrefab", &SliderControl::_togglePrefab)
        .Property("_pageCount", &SliderControl::pageCount, &SliderControl::SetPageCount)
        .Method("PrevPage", &SliderControl::PrevPage)
        .Method("NextPage", &SliderControl::NextPage)
        .Method("OnPointerDown", &SliderControl::OnPointerDown)
        .Method("OnPointerUp", &SliderControl::OnPointerUp);
}

namespace {

float Clamp01(float v) { return std::max(0.0f, std::min(1.0f, v)); }

}  // namespace

float SliderControl::MouseInput_X() const {
    const float x = Input::mousePosition().x;
    // A reading this large cannot be a real position; the press position stands in for it, so the
    // drag distance becomes 0 instead of throwing the content far away.
    return std::fabs(x) >= 2147483648.0f ? _pointerDownPosX : x;
}

float SliderControl::Position() const {
    ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->horizontalNormalizedPosition() : 0;
}

void SliderControl::SetPosition(float value) {
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(value);
}

// Only forgets the old toggles, so callers that rebuild destroy the objects first. switchOn is for
// rebuilding after an earlier run has hidden the prefab, when clones would start hidden too.
void SliderControl::MakeToggles(bool switchOn) {
    Toggle* prefab = _togglePrefab.Get();
    ToggleGroup* group = _toggleGroup.Get();
    if (!prefab || !group) return;
    _toggles.clear();
    for (int32_t i = 0; i < _pageCount; ++i) {
        Toggle* toggle = Object::Instantiate(*prefab, group->transform(), false);
        toggle->gameObject()->SetName(NetFormat::Format("Toggle{0}", i + 1));
        toggle->SetGroup(group);
        // The listener holds Refs rather than raw pointers, so a toggle that fires after the
        // slider is gone does nothing.
        toggle->onValueChanged().AddListener(
            Delegate<void(bool)>([self = Ref<SliderControl>(this), ref = Ref<Toggle>(toggle)](bool) {
                if (SliderControl* live = self.Get()) live->OnTogglePageChange(ref.Get());
            }));
        toggle->SetIsOnWithoutNotify(false);
        if (switchOn) toggle->gameObject()->SetActive(true);
        _toggles.emplace_back(toggle);
    }
    // Must follow the loop: this can call OnTogglePageChange, which looks the toggle up in
    // _toggles.
    if (!_toggles.empty()) _toggles.front()->SetIsOn(true);
    if (prefab->gameObject()->activeInHierarchy()) prefab->gameObject()->SetActive(false);
}

void SliderControl::RefreshScrollParams() {
    ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !scroll->content()) return;
    content = scroll->content();
    RectTransform* rect = content.Get();
    // With both x anchors and the pivot at the left edge, sizeDelta.x is the full content width
    // and an anchored x of 0 shows the first page.
    rect->SetAnchorMin({0, rect->anchorMin().y});
    rect->SetAnchorMax({0, rect->anchorMax().y});
    rect->SetPivot({0, rect->pivot().y});
    contentSizeX = rect->sizeDelta().x;
    // Assumes pages of equal width. Three pages in a content 2400 wide give 800 - 2400 = -1600,
    // the anchored x at which the last page is shown.
    contextEndPositionX = _pageCount > 0 ? contentSizeX / static_cast<float>(_pageCount) - contentSizeX : 0;
    scroll->SetHorizontal(true);
}

void SliderControl::Init() {
    MakeToggles(false);
    RefreshScrollParams();
}

void SliderControl::Refresh() {
    for (Ref<Toggle>& toggle : _toggles)
        if (Toggle* live = toggle.Get()) {
            live->onValueChanged().RemoveAllListeners();
            Object::Destroy(live->gameObject());
        }
    _toggles.clear();
    Init();
}

void SliderControl::RegenerateToggle(int32_t pages) {
    _needMove = false;
    // 0 keeps the present page count.
    if (pages != 0) _pageCount = pages;
    // Going to page 1 before the toggles are rebuilt means that switching on the first one finds
    // its page already current, so no move starts and OnPageChange stays silent.
    SetCurrentPageImmediately(1);
    for (Ref<Toggle>& toggle : _toggles)
        if (Toggle* live = toggle.Get()) Object::Destroy(live->gameObject());
    MakeToggles(true);
}

void SliderControl::SelectToggle(int32_t page) {
    if (static_cast<int32_t>(_toggles.size()) < page) return;
    // Sets the toggles without notifying, since the caller has already changed the page and a
    // notification would lead back into OnTogglePageChange.
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (Toggle* toggle = _toggles[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int32_t>(i) == page - 1);
}

// Jumps without animation and without calling OnPageChange. Page 2 of 3 has a step of 0.5 and
// lands at 0.5.
void SliderControl::SetCurrentPageImmediately(int32_t page) {
    _needMove = false;
    if (page == _currentPageID || page < 1 || page > _pageCount) return;
    SetPosition(static_cast<float>(page - 1) * Step());
    _currentPageID = page;
    SelectToggle(page);
}

void SliderControl::StartMove(float target) {
    _targetValue = Clamp01(target);
    _needMove = true;
    // SmoothDamp carries its velocity in _MoveSpeed from step to step; a new move must not inherit
    // the speed of the last one.
    _MoveSpeed = 0;
}

void SliderControl::SetCurrentPage(int32_t page) {
    if (page == _currentPageID || page < 1 || page > _pageCount) return;
    // Stored before OnPageChange runs, so a handler that reads currentPage() sees the new page and
    // one that requests the same page again returns at once.
    _currentPageID = page;
    StartMove(static_cast<float>(page - 1) * Step());
    SelectToggle(page);
    if (OnPageChange) OnPageChange(page);
}

void SliderControl::PrevPage() {
    if (!isFirstPage()) SetCurrentPage(_currentPageID - 1);
}

void SliderControl::NextPage() {
    if (!isPageEnd()) SetCurrentPage(_currentPageID + 1);
}

void SliderControl::OnTogglePageChange(Toggle* toggle) {
    // A toggle being switched off also notifies; only the one switched on selects a page.
    if (!toggle || !toggle->isOn()) return;
    auto it =
        std::find_if(_toggles.begin(), _toggles.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; });
    if (it == _toggles.end()) return;
    const int32_t page = static_cast<int32_t>(it - _toggles.begin()) + 1;
    if (page == _currentPageID || page < 1 || page > _pageCount) return;
    StartMove(static_cast<float>(page - 1) * Step());
    _currentPageID = page;
    if (OnPageChange) OnPageChange(page);
}

void SliderControl::OnPointerDown() {
    const float n = Position();
    // Converts the normalized position to an anchored x: with an end of -1600, a position of 0.5
    // gives -800. The drag is later added to this fixed start, so nothing accumulates between
    // steps.
    previousContentX = contentStartPositionX + (contextEndPositionX - contentStartPositionX) * n;
    _pointerDownPosX = MouseInput_X();
    _needMove = false;
    draging = true;
    dragDistance = 0;
    elasticValue = 0;
    // Keeps the scroll view from moving the content horizontally while OnPointerDrag places it;
    // OnPointerUp turns it back on.
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontal(false);
}

void SliderControl::OnPointerDrag() {
    dragDistance = MouseInput_X() - _pointerDownPosX;
    const float n = Position();
    // Remembers the drag distance at which the strip first went more than 0.5 % past an end. Zero
    // means this has not happened, so the value is taken once per drag.
    if ((n >= 1.005f || n <= -0.005f) && elasticValue == 0) elasticValue = dragDistance;
    float offset = dragDistance;
    if (elasticValue != 0 && _pageCount > 0) {
        const float half = contentSizeX / static_cast<float>(_pageCount) * 0.5f;
        const float sign = dragDistance < 0 ? -1.0f : 1.0f;
        // Past that point the content follows at a fifth of the pointer's speed, up to half a
        // page. With pages 800 wide, elasticValue -10 and a drag of -510, t is 500 / 5 / 400 =
        // 0.25, so extraDistance is -100 and the offset -110.
        const float t = half > 0 ? Clamp01(std::fabs(std::fabs(dragDistance) - std::fabs(elasticValue)) / 5 / half) : 0;
        extraDistance = half * sign * t;
        offset = extraDistance + elasticValue;
    }
    if (RectTransform* rect = content.Get()) {
        Vector2 p = rect->anchoredPosition();
        rect->SetAnchoredPosition({previousContentX + offset, p.y});
    }
}

void SliderControl::OnPointerUp() {
    dragDistance = 0;
    elasticValue = 0;
    draging = false;
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontal(true);
    const float d = MouseInput_X() - _pointerDownPosX;
    const float n = Position();
    const float step = Step();
    bool firstBump = false, lastBump = false;
    float target = _targetValue;
    // A leftward drag goes forward once it covers more than 5 % of a step. With three pages the
    // step is 0.5: from page 1, position 0.02 is within 0.025 and stays, while 0.03 falls through
    // to page 2. Without movement the earlier target stands, which resumes a move interrupted by
    // the press.
    if (d < 0) {
        for (int32_t i = 0; i < _pageCount; ++i)
            if (n <= step * (static_cast<float>(i) + _checkValue)) {
                target = step * static_cast<float>(i);
                break;
            }
        // Read before the page changes below, so a swipe that only arrives at the last page is no
        // bump; one that begins there is.
        lastBump = _currentPageID == _pageCount;
    } else if (d > 0) {
        // The mirror case: from page 2 at 0.5, position 0.47 is below 0.475 and goes to page 1,
        // while 0.48 returns to page 2.
        for (int32_t i = 1; i < _pageCount; ++i)
            if (n <= step * (static_cast<float>(i) - _checkValue)) {
                target = step * static_cast<float>(i - 1);
                break;
            }
        firstBump = _currentPageID == 1;
    }
    // Rounds because the float quotient can fall just below a whole number. Step() is never zero,
    // even with one page.
    const int32_t index = static_cast<int32_t>(std::lround(target / step));
    if (index >= 0 && index < static_cast<int32_t>(_toggles.size()))
        if (Toggle* toggle = _toggles[static_cast<size_t>(index)].Get();
            toggle && toggle->gameObject()->activeInHierarchy()) {
            toggle->SetIsOn(true);
            if (ToggleGroup* group = toggle->group()) group->NotifyToggleOn(toggle);
        }
    StartMove(target);
    // Switching the toggle on normally updates the page through OnTogglePageChange. This covers a
    // missing or inactive toggle, and the comparison keeps OnPageChange from firing twice.
    if (_currentPageID != index + 1) {
        _currentPageID = index + 1;
        if (OnPageChange) OnPageChange(index + 1);
    }
    if (firstBump && OnFirstPageBump) OnFirstPageBump();
    if (lastBump && OnLastPageBump) OnLastPageBump();
}

void SliderControl::FixedUpdate() {
    if (draging) OnPointerDrag();
    if (!_needMove) return;
    const float n = Position();
    // Smoothing only creeps towards the target, so the last bit is snapped. _needMove is cleared
    // before the callback, which lets a handler start another move.
    if (std::fabs(n - _targetValue) < 0.0001f) {
        SetPosition(_targetValue);
        _needMove = false;
        if (OnMovingFinish) OnMovingFinish();
        return;
    }
    SetPosition(engine::Mathf::SmoothDamp(n, _targetValue, _MoveSpeed, SMOOTH_TIME, Time::fixedDeltaTime()));
}

void SliderControl::OnDestroy() {
    // The clamp to 0 matters because a negative count would turn into a huge size_t.
    const size_t n = std::min(_toggles.size(), static_cast<size_t>(std::max(0, _pageCount)));
    for (size_t i = 0; i < n; ++i)
        if (Toggle* toggle = _toggles[i].Get()) toggle->onValueChanged().RemoveAllListeners();
}
