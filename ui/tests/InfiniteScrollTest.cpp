/*
 * Checks a list that keeps a fixed number of items and moves one that leaves an end to the other
 * end under a new index, and the three controllers that decide what an index shows. Each test sets
 * the content's position by hand, runs one frame and compares either the announced indices or what
 * the items show. The endless controller shows whatever index it is given, the limited one hides
 * those outside its entries, and the loop wraps them round.
 */
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/ItemControllerInfinite.h"
#include "ui/widgets/ItemControllerLimited.h"
#include "ui/widgets/ItemControllerLoop.h"

#include "engine/tests/UiTestSupport.h"

#include <string>
#include <type_traits>
#include <vector>

using namespace engine;

namespace {

class InfiniteScrollTest : public enginetest::UiFixture {
protected:
    InfiniteScroll* Build(float itemHeight) {
        RectTransform* view = Place("List", root(), {0, 0}, {100, 200});
        view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = Place("Content", view, {0, 0}, {100, 1000});
        // The object stays off until m_ItemBase is set, since the list builds its items from it.
        content->gameObject()->SetActive(false);
        RectTransform* item = Place("Item", content, {0, 0}, {100, itemHeight});
        auto* scroll = content->gameObject()->AddComponent<InfiniteScroll>();
        scroll->m_ItemBase = item;
        content->gameObject()->SetActive(true);
        // Added after the list is switched on, so the first fill is not recorded and `announced`
        // holds just the later moves.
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
    // An item moves once the content is more than two item heights up: 101 > 2 * 50 sends item 0
    // to the end as index 9, after 0 to 8. The next move would need more than 150.
    content->SetAnchoredPosition({0, 101});  // up by more than two items
    Engine::Tick();
    EXPECT_EQ(announced, (std::vector<int32_t>{9}));
    EXPECT_EQ(scroll->items().back()->gameObject(), first);
    // Two moves in one frame bring back index 0 and then -1. The bare list has no lower bound;
    // limits are left to the controllers.
    content->SetAnchoredPosition({0, -1});  // pulled down past the top
    Engine::Tick();
    EXPECT_EQ(announced, (std::vector<int32_t>{9, 0, -1}));
}

TEST_F(InfiniteScrollTest, ZeroSizedItemsNeverSpin) {
    // Moving on by an item height of 0 would never catch up with the offset of 300, so a loop that
    // did so would not end.
    InfiniteScroll* scroll = Build(0);
    scroll->rectTransform()->SetAnchoredPosition({0, 300});
    Engine::Tick();
    EXPECT_TRUE(announced.empty());
}

// A list of 50-high items whose controller, the sample of a template, sits beside the recycler.
class ItemControllersTest : public enginetest::UiFixture {
protected:
    template <class Controller>
    InfiniteScroll* Build(int32_t limit = 0) {
        RectTransform* view = Place("List", root(), {0, 0}, {100, 200});
        scroll_ = view->gameObject()->AddComponent<ScrollRect>();
        // Set to a known type, so that the endless controller's change to Unrestricted can be
        // seen.
        scroll_->SetMovementType(ScrollRect::MovementType::Elastic);
        RectTransform* content = Place("Content", view, {0, 0}, {100, 1000});
        content->gameObject()->SetActive(false);
        RectTransform* item = Place("Item", content, {0, 0}, {100, 50});
        // Holds the index that Shown reads back from each item.
        item->gameObject()->AddComponent<ScrollItem>();
        auto* list = content->gameObject()->AddComponent<InfiniteScroll>();
        list->m_ItemBase = item;
        auto* controller = content->gameObject()->AddComponent<Controller>();
        // Compiled just for the limited controller, so the others need no `max`. It is set before
        // the object is switched on, when the controller first applies it.
        if constexpr (std::is_same_v<Controller, ItemControllerLimited>) controller->max = limit;
        content->gameObject()->SetActive(true);
        return list;
    }
    // What each item shows, in list order: its data index, or "-" while hidden.
    static std::vector<std::string> Shown(InfiniteScroll* list) {
        std::vector<std::string> shown;
        // Hidden items stay in the list and keep their place in the result as "-".
        for (const auto& item : list->items())
            shown.push_back(item->gameObject()->activeSelf()
                                ? std::to_string(item->gameObject()->GetComponent<ScrollItem>()->currentScrollIndex)
                                : "-");
        return shown;
    }
    static void ScrollTo(InfiniteScroll* list, float y) {
        list->rectTransform()->SetAnchoredPosition({0, y});
        // Items are moved during a frame, not when the position is set.
        Engine::Tick();
    }
    ScrollRect* scroll_ = nullptr;
};

TEST_F(ItemControllersTest, AnEndlessListShowsEveryIndexItsItemsReach) {
    InfiniteScroll* list = Build<ItemControllerInfinite>();
    using V = std::vector<std::string>;
    EXPECT_EQ(Shown(list), (V{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(scroll_->movementType(), ScrollRect::MovementType::Unrestricted);
    ScrollTo(list, 101);
    EXPECT_EQ(Shown(list), (V{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    ScrollTo(list, -1);
    EXPECT_EQ(Shown(list), (V{"-1", "0", "1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(ItemControllersTest, ALimitedListHidesWhatFallsOutsideItsEntriesAndEndsWithTheLast) {
    InfiniteScroll* list = Build<ItemControllerLimited>(10);
    using V = std::vector<std::string>;
    // Ten entries of 50 make 500, replacing the height of 1000 the content was built with.
    EXPECT_FLOAT_EQ(list->rectTransform()->sizeDelta().y, 500);
    scroll_->SetMovementType(ScrollRect::MovementType::Unrestricted);  // pulled past either end
    EXPECT_EQ(Shown(list), (V{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    // The item moved to the top gets index -1, which is no entry, so it is switched off but kept.
    ScrollTo(list, -1);
    EXPECT_EQ(Shown(list), (V{"-", "0", "1", "2", "3", "4", "5", "6", "7"}));
    // 151 is above 3 * 50, so the items now cover 2 to 10. The last entry is 9, so index 10 is
    // hidden.
    ScrollTo(list, 151);
    EXPECT_EQ(Shown(list), (V{"2", "3", "4", "5", "6", "7", "8", "9", "-"}));

    // Nine items are still made for three entries; the six left over stay hidden.
    InfiniteScroll* few = Build<ItemControllerLimited>(3);
    EXPECT_EQ(Shown(few), (V{"0", "1", "2", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(ItemControllersTest, ALoopGoesRoundItsItemsAtBothEnds) {
    InfiniteScroll* list = Build<ItemControllerLoop>();
    using V = std::vector<std::string>;
    ASSERT_TRUE(list->GetComponent<ItemControllerLoop>()->setUp());
    // With nine items, index 9 wraps to 0. At the other end -1 must wrap to 8, where a plain C++
    // remainder would stay at -1.
    ScrollTo(list, 101);
    EXPECT_EQ(Shown(list), (V{"1", "2", "3", "4", "5", "6", "7", "8", "0"}));
    ScrollTo(list, -1);
    EXPECT_EQ(Shown(list), (V{"8", "0", "1", "2", "3", "4", "5", "6", "7"}));
    // Starts from the shifted order above, so the reset has to bring index 0 back to the front.
    list->ResetItems(true, true);
    EXPECT_EQ(Shown(list), (V{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

}  // namespace
