/*
 * Declares the slider's settings, callbacks and drag state. Owners call the page methods and read
 * the state back, while pointer events and the fixed update drive the private fields. Callbacks
 * are single std::function slots that may stay empty, and assigning one replaces the previous
 * handler.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <functional>
#include <vector>

// Turns a horizontal scroll view into a paged slider with one toggle per page; a swipe snaps to
// a neighbouring page and past either end the strip resists and springs back. Pages count from 1.
class SliderControl : public engine::Behaviour {
public:
    static constexpr float SMOOTH_TIME = 0.2f;

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::ToggleGroup> _toggleGroup;
    // Entry i belongs to page i + 1.
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    engine::Ref<engine::Toggle> _togglePrefab;
    // Receives the new page, counted from 1.
    std::function<void(int32_t)> OnPageChange;
    std::function<void()> OnMovingFinish;
    std::function<void()> OnFirstPageBump;
    std::function<void()> OnLastPageBump;

    SliderControl() = default;
    // Copies the setup only. Toggles, callbacks, current page and drag state start fresh, and the
    // copy's own Awake builds its toggles.
    SliderControl(const SliderControl& other)
        : Behaviour(other),
          _scrollRect(other._scrollRect),
          _toggleGroup(other._toggleGroup),
          _togglePrefab(other._togglePrefab),
          _pageCount(other._pageCount) {}

    engine::ScrollRect* scrollRect() const { return _scrollRect.Get(); }
    int32_t currentPage() const { return _currentPageID; }
    bool isFirstPage() const { return _currentPageID == 1; }
    bool isPageEnd() const { return _currentPageID == _pageCount; }
    int32_t pageCount() const { return _pageCount; }
    void SetPageCount(int32_t value) {
        if (_pageCount >= 1) _pageCount = value;
    }
    float MouseInput_X() const;
    bool moving() const { return _needMove; }

    void Init();
    void Refresh();
    void RefreshScrollParams();
    void RegenerateToggle(int32_t pages);
    void SetCurrentPage(int32_t page);
    void SetCurrentPageImmediately(int32_t page);
    void PrevPage();
    void NextPage();
    void OnPointerDown();
    void OnPointerDrag();
    void OnPointerUp();
    void OnTogglePageChange(engine::Toggle* toggle);

protected:
    void Awake() override { Init(); }
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // Distance between neighbouring pages in normalized scroll position: five pages give 1 / 4 =
    // 0.25. With fewer than two pages it returns 1, which avoids a division by zero here and in
    // OnPointerUp.
    float Step() const { return _pageCount >= 2 ? 1.0f / static_cast<float>(_pageCount - 1) : 1.0f; }
    float Position() const;
    void SetPosition(float value);
    void MakeToggles(bool switchOn);
    void SelectToggle(int32_t page);
    void StartMove(float target);

    int32_t _pageCount = 3;
    int32_t _currentPageID = 1;
    // Normalized position, 0 for the first page and 1 for the last; StartMove clamps it to that
    // range.
    float _targetValue = 0;
    bool _needMove = false;
    float _pointerDownPosX = 0;
    // Share of a step that a swipe must exceed before the page changes.
    float _checkValue = 0.05f;
    engine::Ref<engine::RectTransform> content;
    float _MoveSpeed = 0;
    // Content x at the moment of the press, the base for the whole drag.
    float previousContentX = 0;
    float dragDistance = 0;
    bool draging = false;
    // Doubles as a flag: nonzero means the present drag has run past an end.
    float elasticValue = 0;
    float extraDistance = 0;
    float contentSizeX = 0;
    float contentStartPositionX = 0;
    // Anchored x of the content at the last page, zero or negative for a positive page count and
    // width.
    float contextEndPositionX = 0;
};
