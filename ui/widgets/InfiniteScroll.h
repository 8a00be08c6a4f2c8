#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

#include <vector>

// What a list's controller does when the list sets itself up and when an item is (re)filled.
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int32_t itemCount, engine::GameObject* obj) = 0;
};

// A one-dimensional recycler: a fixed number of items made once; the item leaving one end moves
// to the other and is announced with its new data index (unbounded: handlers hide or wrap).
class InfiniteScroll : public engine::UIBehaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    using OnItemPositionChange = engine::Event<int32_t, engine::GameObject*>;

    engine::Ref<engine::RectTransform> m_ItemBase;
    int32_t m_instantateItemCount = 9;
    bool delayUpdate = false;
    int32_t delayUpdateCount = 0;
    Direction direction = Direction::Vertical;
    OnItemPositionChange onUpdateItem;

    InfiniteScroll() = default;
    InfiniteScroll(const InfiniteScroll& other)
        : UIBehaviour(other),
          m_ItemBase(other.m_ItemBase),
          m_instantateItemCount(other.m_instantateItemCount),
          delayUpdate(other.delayUpdate),
          delayUpdateCount(other.delayUpdateCount),
          direction(other.direction) {}

    void InitScrollView();
    void ResetView(engine::GameObject* firstItem);
    void ResetItems(bool setToTop, bool resetItemPosition);
    void SetNormalizedPosition(float value);
    float ItemScale();
    float ToLastItemScale();
    float ToFirstItemScale();
    float AnchoredPosition() const;
    const std::vector<engine::Ref<engine::RectTransform>>& items() const { return m_itemList; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Place(engine::RectTransform* item, int32_t index);
    engine::ScrollRect* Scroll();

    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> m_itemList;
    float m_diffPreFramePosition = 0;
    int32_t m_currentItemNo = 0;
    IInfiniteScrollSetup* _controller = nullptr;
    engine::Ref<engine::Component> controllerRef_;
    float m_itemScale = -1;
};

// Keeps the data index an item currently shows.
class ScrollItem : public engine::UIBehaviour {
public:
    engine::Color _oddColor = engine::Color::white();
    engine::Color _evenColor = engine::Color::white();
    int32_t currentScrollIndex = 0;

    ScrollItem() = default;
    ScrollItem(const ScrollItem& other) = default;
    void UpdateItem(int32_t idx) { currentScrollIndex = idx; }
};
