/*
 * Drives a three-page slider built by hand, and checks page turning by swipe and by call, toggle
 * sync, and the page and bump callbacks. Build wires the widgets and makes the callbacks write to
 * the fixture's lists, while Swipe plays one drag from press to release. The page number changes
 * at once and the strip follows over later frames, so the tests run frames before they look at
 * positions.
 */
#include "ui/widgets/SliderControl.h"

#include "engine/input/Input.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Three 100-wide pages in a 100-wide view.
class SliderControlTest : public enginetest::UiFixture {
protected:
    SliderControl* Build() {
        RectTransform* view = Place("Help", root(), {0, 0}, {100, 100});
        // The view stays inactive until the scroll rect, toggle group and prefab are assigned, so
        // that SliderControl is not activated with empty references.
        view->gameObject()->SetActive(false);
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* strip = Place("Content", view, {0, 0}, {300, 100});
        scroll->SetContent(strip);
        scroll->SetViewport(view);
        // Unrestricted movement without inertia keeps the strip where a test puts it, with no
        // clamping or coasting.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        auto* group = Place("Toggles", root(), {0, -80}, {100, 20})->gameObject()->AddComponent<ToggleGroup>();
        auto* prefab = PlaceWith<Toggle>("TogglePrefab", root(), {0, -120}, {10, 10});
        auto* slider = view->gameObject()->AddComponent<SliderControl>();
        slider->_scrollRect = scroll;
        slider->_toggleGroup = group;
        slider->_togglePrefab = prefab;
        slider->OnPageChange = [this](int32_t page) { pages.push_back(page); };
        slider->OnFirstPageBump = [this] { bumps.push_back("first"); };
        slider->OnLastPageBump = [this] { bumps.push_back("last"); };
        view->gameObject()->SetActive(true);
        slider->Refresh();
        return slider;
    }
    // A negative dx is a drag to the left, towards the next page. The strip is placed between
    // press and release, because the release compares where it ended with where the page rests.
    void Swipe(SliderControl* slider, float dx, float endPosition) {
        Input::InjectMousePosition({500, 300});
        slider->OnPointerDown();
        slider->scrollRect()->SetHorizontalNormalizedPosition(endPosition);
        Input::InjectMousePosition({500 + dx, 300});
        slider->OnPointerUp();
    }
    std::vector<int32_t> pages;
    std::vector<std::string> bumps;
};

TEST_F(SliderControlTest, ASwipeMustPassFivePercentOfAPageToTurnIt) {
    struct Case {
        int32_t from;
        float dx;
        float released;
        int32_t to;
    };
    // The strip can travel 300 - 100 = 200, so a page is 0.5 of the normalized range and five
    // percent of it is 0.025. From page 1 at 0, 0.02 falls short and 0.03 turns; from page 2 at
    // 0.5, 0.49 is only 0.01 away and 0.47 is 0.03 away.
    for (const Case& c :
         {Case{1, -50, 0.02f, 1}, Case{1, -50, 0.03f, 2}, Case{2, 50, 0.49f, 2}, Case{2, 50, 0.47f, 1}}) {
        SliderControl* slider = Build();
        slider->SetCurrentPageImmediately(c.from);
        Swipe(slider, c.dx, c.released);
        EXPECT_EQ(slider->currentPage(), c.to) << c.from << " " << c.released;
        Engine::RunFrames(20);
        EXPECT_FALSE(slider->moving());
        EXPECT_NEAR(slider->scrollRect()->horizontalNormalizedPosition(), (c.to - 1) * 0.5f, 1e-3f);
        Object::DestroyImmediate(slider->gameObject());
    }
}

TEST_F(SliderControlTest, TogglesFollowThePageAndOutOfRangePagesChangeNothing) {
    SliderControl* slider = Build();
    ASSERT_EQ(slider->_toggles.size(), 3u);
    EXPECT_EQ(slider->_toggles[1]->gameObject()->name(), "Toggle2");
    EXPECT_TRUE(slider->_toggles[0]->isOn());
    slider->NextPage();
    slider->NextPage();
    slider->NextPage();
    EXPECT_EQ(slider->currentPage(), 3);
    EXPECT_TRUE(slider->_toggles[2]->isOn());
    // The third NextPage has nowhere to go and must not report a page, hence two entries for three
    // calls.
    EXPECT_EQ(pages, (std::vector<int32_t>{2, 3}));
    slider->SetCurrentPage(0);
    slider->SetCurrentPage(4);
    EXPECT_EQ(slider->currentPage(), 3);
    // Lets the move to page 3 finish, so the swipe starts from a strip at rest.
    Engine::RunFrames(20);
    Swipe(slider, -30, 1.0f);
    EXPECT_EQ(bumps, (std::vector<std::string>{"last"}));
}

}  // namespace
