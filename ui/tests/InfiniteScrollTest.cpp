#include "ui/widgets/InfiniteScroll.h"

#include "engine/tests/UiTestSupport.h"

#include <vector>

using namespace engine;

namespace {

class InfiniteScrollTest : public enginetest::UiFixture {
protected:
    InfiniteScroll* Build(float itemHeight) {
        RectTransform* view = Place("List", root(), {0, 0}, {100, 200});
        view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = Place("Content", view, {0, 0}, {100, 1000});
        content->gameObject()->SetActive(false);
        RectTransform* item = Place("Item", content, {0, 0}, {100, itemHeight});
        auto* scroll = content->gameObject()->AddComponent<InfiniteScroll>();
        scroll->m_ItemBase = item;
        content->gameObject()->SetActive(true);
        scroll->onUpdateItem.AddListener(
            Delegate<void(int32_t, GameObject*)>([this](int32_t index, GameObject*) { announced.push_back(index); }));
        return scroll;
    }
    std::vector<int32_t> announced;
};

TEST_F(InfiniteScrollTest, ItemsLeavingOneEndReappearAtTheOtherWithTheirNewIndex) {
    InfiniteScroll* scroll = Build(50);
    ASSERT_EQ(scroll->items().size(), 9u);
    RectTransform* content = scroll->rectTransform();
    GameObject* first = scroll->items().front()->gameObject();
    content->SetAnchoredPosition({0, 101});  // up by more than two items
    Engine::Tick();
    EXPECT_EQ(announced, (std::vector<int32_t>{9}));
    EXPECT_EQ(scroll->items().back()->gameObject(), first);
    content->SetAnchoredPosition({0, -1});  // pulled down past the top
    Engine::Tick();
    EXPECT_EQ(announced, (std::vector<int32_t>{9, 0, -1}));
}

TEST_F(InfiniteScrollTest, ZeroSizedItemsNeverSpin) {
    InfiniteScroll* scroll = Build(0);
    scroll->rectTransform()->SetAnchoredPosition({0, 300});
    Engine::Tick();
    EXPECT_TRUE(announced.empty());
}

}  // namespace
