/*
 * Shows an endless list with a fixed set of item copies. InitScrollView makes the copies from the
 * template, and Update moves an item from one end to the other as the content scrolls, announcing
 * its new index. `m_itemList` stays in display order, `m_currentItemNo` is the index of its first
 * item, and `m_diffPreFramePosition` is the scroll distance already accounted for, so these three
 * must change together. ResetItems brings them back to the start, and ResetView also replaces the
 * template and the copies.
 */
#include "ui/widgets/InfiniteScroll.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_ENUM(InfiniteScroll::Direction, "InfiniteScroll.Direction", {{0, "Vertical"}, {1, "Horizontal"}});
ENGINE_TYPE(InfiniteScroll, "InfiniteScroll") {
    type.Base<UIBehaviour>()
        .Field("m_ItemBase", &InfiniteScroll::m_ItemBase)
        .Field("m_instantateItemCount", &InfiniteScroll::m_instantateItemCount)
        .Field("delayUpdate", &InfiniteScroll::delayUpdate)
        .Field("delayUpdateCount", &InfiniteScroll::delayUpdateCount)
        .Field("direction", &InfiniteScroll::direction);
}
ENGINE_TYPE(ScrollItem, "ScrollItem") {
    type.Base<UIBehaviour>().Field("_oddColor", &ScrollItem::_oddColor).Field("_evenColor", &ScrollItem::_evenColor);
}

ScrollRect* InfiniteScroll::Scroll() {
    if (!_scrollRect) _scrollRect = GetComponentInParent<ScrollRect>();
    return _scrollRect.Get();
}

// Length of an item along the scroll direction, measured once; -1 means not yet measured. Without
// a template it stays -1, which Update rejects.
float InfiniteScroll::ItemScale() {
    if (m_itemScale == -1 && m_ItemBase)
        m_itemScale = direction == Direction::Vertical ? m_ItemBase->sizeDelta().y : m_ItemBase->sizeDelta().x;
    return m_itemScale;
}

// Offset below which the first item moves to the end: -200 for items of 100, or -600 with a delay
// count of 3.
float InfiniteScroll::ToLastItemScale() {
    return -2 * ItemScale() * static_cast<float>(delayUpdate ? delayUpdateCount : 1);
}

// Offset above which the last item moves to the front: 0 for items of 100, or -300 with a delay
// count of 3. The gap to the other limit keeps an item from switching back and forth.
float InfiniteScroll::ToFirstItemScale() {
    return delayUpdate ? -ItemScale() * static_cast<float>(delayUpdateCount) : 0.0f;
}

// Scrolling forward moves the content left or up. The vertical sign is flipped so that both
// directions yield falling values.
float InfiniteScroll::AnchoredPosition() const {
    RectTransform* own = rectTransform();
    if (!own) return 0;
    return direction == Direction::Horizontal ? own->anchoredPosition().x : -own->anchoredPosition().y;
}

void InfiniteScroll::Place(RectTransform* item, int32_t index) {
    const float s = ItemScale();
    item->SetAnchoredPosition(direction == Direction::Horizontal ? Vector2(static_cast<float>(index) * s, 0)
                                                                 : Vector2(0, -static_cast<float>(index) * s));
}

void InfiniteScroll::Awake() {
    // The list is already filled if ResetView ran earlier; building again would double the items.
    if (m_itemList.empty()) InitScrollView();
}

void InfiniteScroll::InitScrollView() {
    _controller = nullptr;
    for (Component* component : GetComponents<Component>())
        if (auto* setup = dynamic_cast<IInfiniteScrollSetup*>(component)) {
            _controller = setup;
            // `_controller` is a raw interface pointer, so this Ref to the same component shows
            // whether it still exists. Both are tested before each call.
            controllerRef_ = component;
            break;
        }
    if (ScrollRect* scroll = Scroll()) {
        scroll->SetHorizontal(direction == Direction::Horizontal);
        scroll->SetVertical(direction == Direction::Vertical);
        scroll->SetContent(rectTransform());
    }
    RectTransform* shape = m_ItemBase.Get();
    if (!shape) return;
    // The template is hidden, so copies also start inactive and are switched on after being named
    // and placed.
    if (shape->gameObject()->activeInHierarchy()) shape->gameObject()->SetActive(false);
    for (int32_t i = 0; i < m_instantateItemCount; ++i) {
        GameObject* copy = Object::Instantiate(*shape->gameObject(), transform(), false);
        copy->SetName(std::to_string(i));
        auto* item = dynamic_cast<RectTransform*>(copy->transform());
        if (!item) continue;
        Place(item, i);
        m_itemList.emplace_back(item);
        copy->SetActive(true);
        if (_controller && controllerRef_) _controller->OnUpdateItem(i, copy);
    }
    if (_controller && controllerRef_) _controller->OnPostSetupItems();
}

void InfiniteScroll::ResetView(GameObject* firstItem) {
    Transform* own = transform();
    // Runs backward because detaching a child shifts those after it. Detaching at once also keeps
    // old items out of the hierarchy should Destroy act later.
    for (int32_t i = own->childCount() - 1; i >= 0; --i) {
        GameObject* child = own->GetChild(i)->gameObject();
        child->transform()->SetParent(nullptr, false);
        Object::Destroy(child);
    }
    m_ItemBase = nullptr;
    if (firstItem) {
        GameObject* copy = Object::Instantiate(*firstItem, own, false);
        m_ItemBase = dynamic_cast<RectTransform*>(copy->transform());
    }
    m_itemList.clear();
    // Forces a new measurement, as the new template may differ in size.
    m_itemScale = -1;
    InitScrollView();
    ResetItems(true, true);
}

void InfiniteScroll::ResetItems(bool setToTop, bool resetItemPosition) {
    if (m_itemList.empty()) return;
    if (resetItemPosition) {
        m_diffPreFramePosition = 0;
        m_currentItemNo = 0;
    }
    for (size_t i = 0; i < m_itemList.size(); ++i) {
        RectTransform* item = m_itemList[i].Get();
        if (!item) continue;
        int32_t index = static_cast<int32_t>(i);
        if (resetItemPosition) {
            Place(item, index);
        } else if (ScrollItem* scrollItem = item->gameObject()->GetComponent<ScrollItem>()) {
            // After recycling, the list position no longer equals the data index, so the item's
            // own record is used. Items without a ScrollItem fall back to the list position.
            index = scrollItem->currentScrollIndex;
        }
        item->gameObject()->SetActive(true);
        if (_controller && controllerRef_) _controller->OnUpdateItem(index, item->gameObject());
    }
    if (setToTop) SetNormalizedPosition(direction == Direction::Horizontal ? 0.0f : 1.0f);
}

void InfiniteScroll::SetNormalizedPosition(float value) {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    if (direction == Direction::Horizontal)
        scroll->SetHorizontalNormalizedPosition(value);
    else
        scroll->SetVerticalNormalizedPosition(value);
}

void InfiniteScroll::Update() {
    if (m_itemList.empty()) return;
    const float s = ItemScale();
    // Each turn of the loops below advances by s; zero or a negative size would keep them from
    // ending.
    if (!(s > 0)) return;
    // With 5 items of 100 and an offset of -201, the first item moves to index 5 + 0 = 5 and the
    // accounted distance becomes -100. The remainder of -101 is above -200, so the loop ends. A
    // fast scroll takes several turns.
    while (AnchoredPosition() - m_diffPreFramePosition < ToLastItemScale()) {
        m_diffPreFramePosition -= s;
        Ref<RectTransform> item = m_itemList.front();
        m_itemList.erase(m_itemList.begin());
        m_itemList.push_back(item);
        const int32_t index = m_instantateItemCount + m_currentItemNo;
        if (RectTransform* live = item.Get()) {
            Place(live, index);
            onUpdateItem.Invoke(index, live->gameObject());
        }
        ++m_currentItemNo;
    }
    while (ToFirstItemScale() < AnchoredPosition() - m_diffPreFramePosition) {
        m_diffPreFramePosition += s;
        const size_t last = static_cast<size_t>(std::max(0, m_instantateItemCount - 1));
        if (last >= m_itemList.size()) break;
        Ref<RectTransform> item = m_itemList[last];
        m_itemList.erase(m_itemList.begin() + static_cast<std::ptrdiff_t>(last));
        m_itemList.insert(m_itemList.begin(), item);
        // Lowered before placing, because the moved item becomes the new first one. Nothing stops
        // at 0: pulling the content past its start announces index -1, which listeners must
        // expect.
        --m_currentItemNo;
        if (RectTransform* live = item.Get()) {
            Place(live, m_currentItemNo);
            onUpdateItem.Invoke(m_currentItemNo, live->gameObject());
        }
    }
}
