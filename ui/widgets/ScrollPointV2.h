#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <cstdint>

// The row of page dots under a paged list: `normalPoint` is the dot template and the first dot,
// `selectedPoint` the highlight that takes the position of the current page's dot.
class ScrollPointV2 : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> normalPoint;
    engine::Ref<engine::GameObject> selectedPoint;

    int32_t pageCount() const { return _pageCount; }
    void SetPageCount(int32_t value);
    int32_t currentPage() const { return _currentPage; }
    void SetCurrentPage(int32_t value);

    ScrollPointV2() = default;
    ScrollPointV2(const ScrollPointV2& other) = default;

protected:
    void LateUpdate() override;

private:
    bool _resetSelectedPointPos = false;
    int32_t _pageCount = 0;
    int32_t _currentPage = 0;
};

// One page of a paged view, as handed to page listeners.
struct ScrollItemStruct {
    engine::Ref<engine::GameObject> Panel;
    int32_t Index = 0;
};
