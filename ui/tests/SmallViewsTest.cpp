/*
 * Checks several small view helpers one by one: a frame rate label, a shifting top bar,
 * null-tolerant setters, double math, two camera fitters and a folding menu. The tests share only
 * an empty UI fixture, and each builds the objects it needs. Components that act on activation are
 * added to an inactive object and configured before it is switched on. Clock and screen size are
 * engine-wide, so a test that depends on them sets them itself.
 */
#include "ui/BaseUI.h"
#include "ui/core/AutoRectifyScreen.h"
#include "ui/core/CameraFit.h"
#include "ui/core/FPS.h"
#include "ui/core/Mathd.h"
#include "ui/core/UIPopView.h"
#include "ui/core/UITopController.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class SmallViewsTest : public enginetest::UiFixture {};

TEST_F(SmallViewsTest, FrameRateLabelAveragesHalfSecondsAndColoursBySpeed) {
    Engine::UseManualClock(1.0f / 15);
    auto* label = PlaceWith<Text>("FPS", root(), {0, 0}, {100, 30});
    label->gameObject()->AddComponent<FPS>();
    // Ten frames of 1/15 s make about 0.67 s, enough to close one half-second window and write the
    // label.
    Engine::RunFrames(10);
    EXPECT_EQ(label->text(), "15.00");
    EXPECT_FLOAT_EQ(label->color().r, 1);
    EXPECT_FLOAT_EQ(label->color().b, 0.016f);
}

TEST_F(SmallViewsTest, TopBarShiftsFromItsRememberedPlaceEachTime) {
    auto* bar = GameObject::Create("Top")->AddComponent<UITopController>();
    // The bar has to be in place before the first SetScene, since shifts are measured from here
    // and not from the origin.
    bar->transform()->SetPosition({10, 20, 0});
    Engine::Tick();
    bar->SetScene(1);
    // The repeated call must not add up: x is 10 + 1600 = 1610 after both, where a shift from the
    // current place would give 3210.
    bar->SetScene(1);
    EXPECT_FLOAT_EQ(bar->transform()->position().x, 1610);
    bar->SetScene(0);
    EXPECT_FLOAT_EQ(bar->transform()->position().y, 20);
}

TEST_F(SmallViewsTest, NullSafeSettersAndDoubleMath) {
    auto* view = GameObject::Create("View")->AddComponent<BaseUI>();
    // A null label must be ignored; there is nothing to assert beyond getting past this call.
    view->SetTextContent(nullptr, "x");
    auto* label = PlaceWith<Text>("Label", root(), {0, 0}, {100, 30});
    label->gameObject()->SetActive(false);
    view->SetTextContent(label, "hello");
    EXPECT_TRUE(label->gameObject()->activeSelf());
    auto* image = PlaceWith<Image>("Image", root(), {0, 0}, {10, 10});
    view->ClearImage(image);
    EXPECT_FALSE(image->enabled());

    EXPECT_DOUBLE_EQ(Mathd::Repeat(7.5, 3), 1.5);
    // Repeat wraps negative values upwards into the range: -1 + 3 = 2, where a plain remainder
    // would give -1.
    EXPECT_DOUBLE_EQ(Mathd::Repeat(-1, 3), 2);
    EXPECT_DOUBLE_EQ(Mathd::Clamp(5, 0, 3), 3);
    // With the bounds reversed, a value below both yields the lower-bound argument.
    EXPECT_DOUBLE_EQ(Mathd::Clamp(-1, 2, 1), 2);
}

TEST_F(SmallViewsTest, DynamicFitWidensForAScreenNarrowerThanTheMainArea) {
    GameObject* object = GameObject::Create("SlotCamera");
    object->SetActive(false);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    auto* fit = object->AddComponent<CameraFit>();
    object->SetActive(true);
    fit->SetAdjustMode(CameraFit::Mode::Dynamic);
    fit->SetMainAreaAspectRatio(2);  // wider than the 4:3 screen
    fit->SetVerticalSize(5);
    // The height must grow until the main area's width fits: 5 * 2 / (4/3) = 7.5. In FixedHeight
    // mode the same vertical size is used as it stands, which gives 5.
    EXPECT_NEAR(camera->orthographicSize, 7.5f, 1e-4f);
    fit->SetAdjustMode(CameraFit::Mode::FixedHeight);
    fit->Fit();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_NEAR(CameraFit::AngleConversionByRatio(90, 1), 90, 1e-3f);
}

// Only a screen narrower than the design changes the camera, and then so that the design's whole
// width shows; a design without a size is left alone.
TEST_F(SmallViewsTest, FixedDesignFitWidensOnlyForANarrowerScreen) {
    struct Case {
        int width, height;
        float designWidth, designHeight, size;
    };
    // The design's half width is 800, so a narrower screen needs 800 divided by its aspect ratio:
    // 800 / (1024/768) = 600 and 800 / (1080/1920) = 1422.22. The first two screens are as wide as
    // the 16:9 design or wider and keep 450.
    const Case cases[] = {{1920, 1080, 1600, 900, 450}, {2400, 1080, 1600, 900, 450},
                          {1024, 768, 1600, 900, 600},  {1080, 1920, 1600, 900, 1422.2222f},
                          {1024, 768, 0, 900, 450},     {1024, 768, 1600, 0, 450}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", design " +
                     std::to_string(c.designWidth) + " x " + std::to_string(c.designHeight));
        Screen::SetResolution(c.width, c.height);
        GameObject* object = GameObject::Create("Camera");
        object->SetActive(false);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 450;
        auto* fit = object->AddComponent<AutoRectifyScreen>();
        fit->GameWidth = c.designWidth;
        fit->GameHeight = c.designHeight;
        // Activation comes last, when the camera size and the design size are both set, because no
        // explicit fit call follows.
        object->SetActive(true);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-2f);
    }
    // The resolution outlives the test's objects, so it has to be put back for the tests that
    // follow.
    Screen::Reset();
}

TEST_F(SmallViewsTest, PopViewUnfoldsItemsIntoTheirSlotsAndFoldsThemBack) {
    auto* menu = Place("Menu", root(), {0, 0}, {100, 100})->gameObject()->AddComponent<UIPopView>();
    for (int i = 0; i < 3; ++i)
        menu->menuItems.emplace_back(Place(("Item" + std::to_string(i)).c_str(), menu->transform(), {0, 0}, {20, 20}));
    menu->backGround = PlaceWith<Image>("Bg", menu->transform(), {0, 0}, {100, 40});
    menu->backgroundStartSize = 40;
    menu->firstItemOffset = -50;
    menu->itemStep = -40;
    bool shown = false, hidden = false;
    menu->PlayShowItemTween(0.9f, [&shown] { shown = true; });
    Engine::RunFor(3);
    EXPECT_TRUE(shown);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(menu->menuItems[static_cast<size_t>(i)]->localPosition().y, -50 - 40 * i, 1e-3f) << i;
    // The background grows by one step of 40 per item from its start size: 40 + 3 * 40 = 160.
    EXPECT_NEAR(menu->backGround->rectTransform()->sizeDelta().y, 160, 1e-3f);
    menu->PlayHideitemTween(0.9f, [&hidden] { hidden = true; });
    Engine::RunFor(3);
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(menu->menuItems[2]->localPosition().y, 0, 1e-3f);
}

}  // namespace
