/*
 * Exercises a virtualised scroll list that keeps a few cells and rebinds them as it moves, along
 * with its dots and page buttons. The fixture builds the list disabled, so that tests can set
 * properties first, and Configure then enables it and runs a frame to lay it out. Listeners record
 * which data index each cell object was last given. Positions are read as the virtual x of cell
 * zero, which falls as the list scrolls forward.
 */
#include "ui/widgets/ScrollPointV2.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include "engine/runtime/Log.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <map>
#include <vector>

using namespace engine;

namespace {

// A list inside a 250 x 100 view: cells of 100 x 100, one row by default.
class ScrollRectV2Test : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = PlaceWith<ScrollRectV2_Resource>("List", root(), {0, 0}, {250, 100});
        // Disabled until Configure has given it a template, a container and a count.
        view->SetEnabled(false);
        container = Place("Content", view->transform(), {0, 0}, {0, 0});
        cellTemplate = GameObject::CreateTemplate("Cell");
        cellTemplate->AddComponent<RectTransform>();
        cellTemplate->AddComponent<Image>();
        view->OnItemIndexChanged().AddListener(
            Delegate<void(int32_t, GameObject*)>([this](int32_t index, GameObject* cell) {
                // Keyed by the cell object, so a recycled cell overwrites its old index, while
                // bindings goes on counting each call.
                bound[cell->GetInstanceID()] = index;
                ++bindings;
            }));
        view->OnItemHidden().AddListener(Delegate<void(GameObject*)>([this](GameObject*) { ++hidden; }));
    }
    void TearDown() override {
        Object::DestroyImmediate(cellTemplate);
        UiFixture::TearDown();
    }

    // Enabling comes last, after everything the layout depends on, and the tick lets the cells be
    // created and bound.
    void Configure(int32_t count, ScrollRectV2::Movement movement = ScrollRectV2::Movement::Elastic) {
        view->SetItemPrefab(cellTemplate);
        view->SetMovementType(movement);
        view->SetItemContainer(container);
        view->SetItemCount(count);
        view->SetEnabled(true);
        Engine::Tick();
    }

    // Counts shown and parked cells together, so a list that made new cells instead of reusing
    // them would be found out. There may be no hidden container yet, which counts as zero.
    int32_t CellObjects() const {
        int32_t pooled = view->hiddenContainer() ? view->hiddenContainer()->childCount() : 0;
        return container->childCount() + pooled;
    }

    // Every bound cell sits where its data index belongs: left edge at virtual x + index * pitch.
    void ExpectCellsMatchTheirData() const {
        const float virtualX = view->containerPositionFromZeroIndex().x;
        for (int32_t i = 0; i < container->childCount(); ++i) {
            auto* cell = static_cast<RectTransform*>(container->GetChild(i));
            const float left = container->anchoredPosition().x + cell->localPosition().x + cell->rect().x;
            // Throws if a shown cell was never bound, so an unbound cell cannot pass unnoticed.
            const int32_t index = bound.at(cell->gameObject()->GetInstanceID());
            EXPECT_NEAR(left - virtualX, index * 100.0f, 1e-2f) << cell->gameObject()->name();
            EXPECT_EQ(cell->gameObject()->name(), "item [" + std::to_string(index) + "]");
        }
    }

    // Moves the pointer in equal steps with a frame after each: 600 to 100 in 4 steps gives 475,
    // 350, 225, 100. The frames let the list pick up speed, so it can coast after release. Steps
    // must be above zero.
    void Drag(Vector2 from, Vector2 to, int steps) {
        PointerEventData data(nullptr);
        data.SetButton(PointerEventData::InputButton::Left);
        data.SetPosition(from);
        view->OnBeginDrag(data);
        for (int i = 1; i <= steps; ++i) {
            data.SetPosition(from + (to - from) * (static_cast<float>(i) / steps));
            view->OnDrag(data);
            Engine::Tick();
        }
        view->OnEndDrag(data);
    }

    ScrollRectV2_Resource* view = nullptr;
    RectTransform* container = nullptr;
    GameObject* cellTemplate = nullptr;
    // Last index bound to each cell, by instance id; entries stay when a cell is hidden.
    std::map<int32_t, int32_t> bound;
    int bindings = 0;
    int hidden = 0;
};

TEST_F(ScrollRectV2Test, KeepsOnlyTheCellsThatFitAndBindsTheRightDataWhileFlung) {
    Configure(1000);
    EXPECT_EQ(container->childCount(), 5);  // ceiling(250 / 100) + 2
    ExpectCellsMatchTheirData();
    EXPECT_EQ(view->currentPageIndex(), 0);

    for (int fling = 0; fling < 6; ++fling) {
        // Each drag pulls 500 units, five cells, so six of them cover about 30 before any
        // coasting; hence the bound of 20 below.
        Drag({600, 50}, {100, 50}, 4);
        for (int frame = 0; frame < 40; ++frame) {
            Engine::Tick();
            // Checked on every coasting frame, because surplus cells could appear for a moment and
            // be gone by the end.
            EXPECT_LE(CellObjects(), 5);
            ExpectCellsMatchTheirData();
        }
    }
    EXPECT_GT(view->currentPageIndex(), 20);
    EXPECT_EQ(container->childCount(), 5);
}

TEST_F(ScrollRectV2Test, IndexOffsetShiftsDataAndScrollTargetsWrapAround) {
    view->SetItemIndexOffset(3);
    Configure(10);
    // With offset 3, cell 0 shows item 3 and cell 7 wraps round to item 0, as (7 + 3) mod 10 = 0.
    EXPECT_EQ(view->GetItemIndex(0, 0, true), 3);
    EXPECT_EQ(view->GetItemIndex(7, 0, true), 0);
    EXPECT_EQ(view->currentPageIndex(), 3);

    struct Case {
        int32_t target;
        float position;  // virtual x of cell (0, 0) afterwards, clamped to the list's end
    };
    // The target is wrapped and the offset taken off to find the cell: 5 is cell 2, at -200, and
    // 13 wraps to 3, cell 0. Item 2 is cell 9, whose -900 is clamped to 250 - 1000 = -750, and 22
    // wraps to the same item.
    for (const Case& c : {Case{5, -200}, Case{13, 0}, Case{2, -750}, Case{12 + 10, -750}}) {
        view->ScrollToItem(c.target, false);
        Engine::Tick();
        EXPECT_NEAR(view->containerPositionFromZeroIndex().x, c.position, 1e-3f) << c.target;
    }
}

TEST_F(ScrollRectV2Test, LoopTakesTheShorterWayRound) {
    view->SetMovementType(ScrollRectV2::Movement::Loop);
    Configure(10, ScrollRectV2::Movement::Loop);
    view->ScrollToItem(9, false);
    Engine::Tick();
    EXPECT_EQ(view->currentPageIndex(), 9);
    view->ScrollToItem(0, false);
    Engine::Tick();
    // Item 0 is reached as the cell after 9, at -10 * 100. A loop has no end to clamp to, and the
    // page still reads 0.
    EXPECT_NEAR(view->containerPositionFromZeroIndex().x, -1000, 1e-3f);  // one cell on, not nine back
    EXPECT_EQ(view->currentPageIndex(), 0);
}

TEST_F(ScrollRectV2Test, DotsAndPageButtonsFollowThePage) {
    GameObject* dots = Place("Dots", root(), {0, -80}, {100, 20})->gameObject();
    GameObject* dot = Place("Dot", dots->transform(), {0, 0}, {10, 10})->gameObject();
    GameObject* highlight = Place("Selected", dots->transform(), {0, 0}, {10, 10})->gameObject();
    auto* point = dots->AddComponent<ScrollPointV2>();
    point->normalPoint = dot;
    point->selectedPoint = highlight;
    auto* prev = PlaceWith<Button>("Prev", root(), {-150, 0}, {20, 20});
    auto* next = PlaceWith<Button>("Next", root(), {150, 0}, {20, 20});
    view->SetScrollPoint(point);
    view->SetScrollPrevButton(prev);
    view->SetScrollNextButton(next);
    // Cells as wide as the view make each item one page.
    view->SetItemSize({250, 100});
    view->SetMovementType(ScrollRectV2::Movement::PageClamped);
    Configure(4, ScrollRectV2::Movement::PageClamped);

    EXPECT_EQ(dots->transform()->childCount(), 5);  // four dots and the highlight
    EXPECT_FALSE(prev->gameObject()->activeSelf());
    EXPECT_TRUE(next->gameObject()->activeSelf());
    next->onClick().Invoke();
    // Two clicks with no frame between them move on one page, not two.
    next->onClick().Invoke();
    Engine::RunFrames(20);
    EXPECT_EQ(view->currentPageIndex(), 1);
    EXPECT_TRUE(prev->gameObject()->activeSelf());
    view->ScrollToItem(3, false);
    Engine::Tick();
    EXPECT_EQ(point->currentPage(), 3);
    EXPECT_FALSE(next->gameObject()->activeSelf());

    point->SetPageCount(2);
    Engine::Tick();
    // Two dots and the highlight. The surplus dots have gone after a frame, and the original dot
    // stays first.
    EXPECT_EQ(dots->transform()->childCount(), 3);
    EXPECT_EQ(dots->transform()->GetChild(0)->gameObject(), dot);
    point->SetCurrentPage(5);
    EXPECT_EQ(point->currentPage(), 2);
}

TEST_F(ScrollRectV2Test, EmptyOrSizelessListsBindNothingAndIgnoreRequests) {
    Configure(0);
    EXPECT_EQ(container->childCount(), 0);
    // A smooth scroll with nothing to scroll to must be dropped, not carried out later.
    view->ScrollToItem(3, true);
    Engine::RunFrames(3);
    EXPECT_EQ(view->currentPageIndex(), 0);

    view->SetItemCount(5);
    // A zero size gives no pitch to divide by, so no cell may be laid out, scrolled to or dragged
    // until a real size is set.
    view->SetItemSize({0, 0});
    Engine::RunFrames(2);
    view->ScrollToItem(2, false);
    Drag({100, 50}, {0, 50}, 2);
    Engine::RunFrames(3);
    EXPECT_EQ(container->childCount(), 0);

    // The list recovers by itself on the next frame: five items fill the usual five cells.
    view->SetItemSize({100, 100});
    Engine::Tick();
    EXPECT_EQ(container->childCount(), 5);
}

TEST_F(ScrollRectV2Test, SettingTheCountRebindsAndDisablingParksEveryCell) {
    Configure(10);
    bindings = 0;
    // The count is unchanged, yet all five cells are bound again, so setting it serves as a
    // refresh.
    view->SetItemCount(10);
    Engine::Tick();
    EXPECT_EQ(bindings, 5);
    view->SetEnabled(false);
    // The cells are parked during the disabling call itself, with one hidden report each and no
    // tick.
    EXPECT_EQ(hidden, 5);
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_EQ(view->hiddenContainer()->childCount(), 5);
    view->SetEnabled(true);
    Engine::Tick();
    EXPECT_EQ(container->childCount(), 5);
    // Enabling took the parked cells back: with five shown, a total of five leaves none parked and
    // none newly made.
    EXPECT_EQ(CellObjects(), 5);
}

// A list destroyed with its cells (the lobby's carousel when a game opens) leaves them in place:
// they go with it, and moving them would be a change to a tree being torn down.
TEST_F(ScrollRectV2Test, DestroyingTheListTakesItsCellsWithoutMovingThem) {
    Configure(10);
    ASSERT_EQ(container->childCount(), 5);
    // A Ref reads as empty once its object is destroyed, where a raw pointer could not be tested.
    const Ref<GameObject> cell(container->GetChild(0)->gameObject());
    // Must exist before the destruction, to catch errors logged during it.
    LogCapture log;
    Object::Destroy(view->gameObject());
    Engine::Tick();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(cell);
    EXPECT_EQ(hidden, 0);
}

// The drag limit by movement type: clamped stops at the bounds, the elastic twin stretches by at
// most its elastic bounds and springs back with one exceed report per release.
TEST_F(ScrollRectV2Test, ClampedStopsAtTheBoundsAndElasticStretchesAndSpringsBackOncePerRelease) {
    Configure(10, ScrollRectV2::Movement::Clamped);
    Drag({100, 50}, {600, 50}, 5);  // pulled past the start
    EXPECT_NEAR(view->containerPositionFromZeroIndex().x, 0, 1e-3f);

    std::vector<Vector2> exceeded;
    // Added after the clamped drag, so only the elastic releases are counted.
    view->OnExceedBoundsAndRebound().AddListener(
        Delegate<void(Vector2)>([&exceeded](Vector2 over) { exceeded.push_back(over); }));
    view->SetMovementType(ScrollRectV2::Movement::Elastic);
    view->SetElasticBounds(120);
    for (int release = 1; release <= 2; ++release) {
        Drag({100, 50}, {600, 50}, 5);
        // A pull of 500 stretches the list by its limit of 120 and no further.
        EXPECT_NEAR(view->containerPositionFromZeroIndex().x, 120, 1e-3f) << release;
        // The rebound takes a number of frames, so the loop runs until the list rests, with a cap
        // in case it never does.
        for (int frame = 0; frame < 200 && view->isScrolling(); ++frame) Engine::Tick();
        EXPECT_NEAR(view->containerPositionFromZeroIndex().x, 0, 0.01f) << release;
        // Fatal, since back() on an empty vector is undefined. The size must match the release
        // number: one report each, not one per frame.
        ASSERT_EQ(exceeded.size(), static_cast<size_t>(release));
        EXPECT_GT(exceeded.back().x, 0);
    }
}

// A virtual position half a pitch between two cells takes the even cell as the page; a paged list
// settles on the nearest page after a fling.
TEST_F(ScrollRectV2Test, AHalfPitchRoundsToTheEvenCellAndAPagedListSettlesOnAPage) {
    Configure(100, ScrollRectV2::Movement::PageClamped);  // long enough that the fling stops short of the end
    PointerEventData data(nullptr);
    data.SetButton(PointerEventData::InputButton::Left);
    data.SetPosition({400, 50});
    view->OnBeginDrag(data);
    // No ticks between the moves, so the list follows the pointer exactly, from 400 to 250.
    for (float x : {350.0f, 300.0f, 250.0f}) {  // 150 to the left: half way between cells 1 and 2
        data.SetPosition({x, 50});
        view->OnDrag(data);
    }
    EXPECT_NEAR(view->containerPositionFromZeroIndex().x, -150, 1e-3f);
    // 150 / 100 = 1.5 rounds to 2, the even neighbour.
    EXPECT_EQ(view->currentPageIndex(), 2);
    view->OnEndDrag(data);
    for (int frame = 0; frame < 400 && view->isScrolling(); ++frame) Engine::Tick();
    EXPECT_FALSE(view->isScrolling());
    const float x = view->containerPositionFromZeroIndex().x;
    // It settles further along in the direction of the drag, not back on page 1.
    EXPECT_LT(x, -150);
    // The remainder is the signed distance to the nearest multiple of 100, so it is near zero just
    // short of a page as well as just past it.
    EXPECT_NEAR(std::remainder(x, 100.0f), 0, 0.01f) << x;
}

}  // namespace
