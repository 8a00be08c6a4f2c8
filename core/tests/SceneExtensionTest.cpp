/*
 * Runs the scene helpers against a live engine fixture: sibling order, binding of children,
 * sprites and text, application pause events and the drag threshold. Each test starts with a
 * parent holding six children, c0 to c5, and Order() reads their digits back as one string, so a
 * whole sibling order is compared at once. The pause and restore events are static and outlive a
 * test, so they are cleared before and after it. Work that the engine defers, such as removing
 * children or starting a component, is checked after Engine::RunFrames.
 */
#include "core/extensions/ImageExtension.h"
#include "core/extensions/TextExtension.h"
#include "core/extensions/TransformExtension.h"
#include "core/utility/ApplicationEx.h"
#include "core/utility/DragThresholdCorrector.h"
#include "core/utility/EditorMouseCorrector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using Drevon::YorrikUtils::Components::DragThresholdCorrector;
using Drevon::YorrikUtils::Components::EditorMouseCorrector;

namespace {

class SceneExtensionTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Handlers capture locals of the test that added them by reference, so one left subscribed
        // would use dead variables when a later test raises the event.
        ApplicationEx::OnAppPause.Clear();
        ApplicationEx::OnAppRestore.Clear();
        parent = GameObject::Create("Parent")->transform();
        for (int i = 0; i < 6; ++i) Child("c" + std::to_string(i), parent);
    }
    void TearDown() override {
        ApplicationEx::OnAppPause.Clear();
        ApplicationEx::OnAppRestore.Clear();
        UiFixture::TearDown();
    }

    // The new child becomes the last sibling, which is why the loop in SetUp yields c0 to c5 in
    // index order.
    static Transform* Child(const std::string& name, Transform* under) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetParent(under, false);
        return t;
    }
    std::string Order() const {
        std::string names;
        // Drops the first letter of each name, so c0 to c5 read as 012345.
        for (int32_t i = 0; i < parent->childCount(); ++i) names += parent->GetChild(i)->name().substr(1);
        return names;
    }

    Transform* parent = nullptr;
};

// Empty component with a type of its own, so a lookup by type can match only the objects that a
// test has marked.
struct MarkerComponent : public Behaviour {};

}  // namespace

// Over means the place right after the object, under the place right before it, and the returned
// index is where trans ends up. Taking trans out shifts the later siblings down by one: moving 1
// over 3 gives 023145 with trans at 3, because the object itself slid to 2, while moving 5 over 3
// shifts nothing before it and gives 4.
TEST_F(SceneExtensionTest, PlacingOverAndUnderAnObjectLandsBesideIt) {
    struct Case {
        bool over;
        int trans, obj;
        // Both values of this flag must give the same result for the same move, as the pairs of
        // cases with 5 and 3 show.
        bool isNewTrans;
        int32_t expected;
        const char* order;
    };
    for (const Case& c : {
             Case{true, 1, 3, false, 3, "023145"},
             Case{true, 5, 3, false, 4, "012354"},
             Case{true, 5, 3, true, 4, "012354"},   // just added as the last child
             Case{true, 3, 3, false, 3, "012345"},  // after itself: stays
             Case{false, 1, 3, false, 2, "021345"},
             Case{false, 5, 3, false, 3, "012534"},
             Case{false, 5, 3, true, 3, "012534"},
             Case{false, 3, 3, false, 3, "012345"},
         }) {
        SCOPED_TRACE(std::string(c.over ? "over " : "under ") + std::to_string(c.trans) + " " + std::to_string(c.obj));
        // Restores 012345 before each case. Going up from index 0 makes each place final once it
        // is set, since later moves only touch places to its right.
        for (int i = 0; i < 6; ++i) parent->Find("c" + std::to_string(i))->SetSiblingIndex(i);
        Transform* trans = parent->GetChild(c.trans);
        Transform* obj = parent->GetChild(c.obj);
        int32_t placed = c.over ? TransformExtension::ExSetOrderOverTheObj(trans, obj, c.isNewTrans)
                                : TransformExtension::ExSetOrderUnderTheObj(trans, obj, c.isNewTrans);
        EXPECT_EQ(placed, c.expected);
        EXPECT_EQ(trans->GetSiblingIndex(), c.expected);
        EXPECT_EQ(Order(), c.order);
    }

    // Either side missing: 0 and nothing moves.
    EXPECT_EQ(TransformExtension::ExSetOrderOverTheObj(parent->GetChild(4), nullptr, false), 0);
    EXPECT_EQ(TransformExtension::ExSetOrderUnderTheObj(parent->GetChild(4), nullptr, true), 0);
    EXPECT_EQ(TransformExtension::ExSetOrderOverTheObj(nullptr, parent->GetChild(2), false), 0);
    EXPECT_EQ(TransformExtension::ExSetOrderUnderTheObj(nullptr, parent->GetChild(2), false), 0);
    EXPECT_EQ(Order(), "012345");
}

TEST_F(SceneExtensionTest, OrderSettersClampAndIgnoreNull) {
    // A negative index is clamped to 0, so c4 goes to the front.
    TransformExtension::ExSetOrder(parent->Find("c4"), -4);
    EXPECT_EQ(Order(), "401235");
    // The index is the place after the move: c0 stands at 1 behind c4 and changes places with c1.
    TransformExtension::ExSetOrder(parent->Find("c0"), 2);
    EXPECT_EQ(Order(), "410235");
    // Highest means the last sibling and lowest the first, so c4 goes to the end and c5 then goes
    // to the front.
    TransformExtension::ExSetHighestOrder(parent->Find("c4"));
    EXPECT_EQ(Order(), "102354");
    TransformExtension::ExSetLowestOrder(parent->Find("c5"));
    EXPECT_EQ(Order(), "510234");
    TransformExtension::ExSetOrder(nullptr, 1);
    TransformExtension::ExSetHighestOrder(nullptr);
    TransformExtension::ExSetLowestOrder(nullptr);
    EXPECT_EQ(Order(), "510234");
}

TEST_F(SceneExtensionTest, BindingFindsDescendantsByNameOrPath) {
    Transform* panel = Child("ScrollPanel", parent);
    Transform* content = Child("Content", panel);
    content->gameObject()->AddComponent<MarkerComponent>();
    // The parent carries a marker too, so a lookup that stays on the parent gives a different
    // component from one that reaches Content.
    parent->gameObject()->AddComponent<MarkerComponent>();

    EXPECT_EQ(TransformExtension::ExBindTransform(parent, "ScrollPanel/Content"), content);
    EXPECT_EQ(TransformExtension::ExBindTransform(parent, "c2"), parent->Find("c2"));
    EXPECT_EQ(TransformExtension::ExBindTransform(parent, "Content"), nullptr);  // not a direct child
    EXPECT_EQ(TransformExtension::ExBindTransform(nullptr, "c2"), nullptr);
    EXPECT_EQ(TransformExtension::ExBindGameObject(parent, "ScrollPanel"), panel->gameObject());
    EXPECT_EQ(TransformExtension::ExBindGameObject(parent, "missing"), nullptr);

    auto* own = parent->gameObject()->GetComponent<MarkerComponent>();
    // Both strings make the binding look on the parent itself, so its own marker comes back.
    for (const char* self : {"", "null"})
        EXPECT_EQ(TransformExtension::ExBindComponent<MarkerComponent>(parent, self), own) << self;
    EXPECT_EQ(TransformExtension::ExBindComponent<MarkerComponent>(parent, "ScrollPanel/Content"),
              content->gameObject()->GetComponent<MarkerComponent>());
    EXPECT_EQ(TransformExtension::ExBindComponent<MarkerComponent>(parent, "ScrollPanel"), nullptr);  // no component
    // A path that leads nowhere gives the same null as an object without the component, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(TransformExtension::ExBindComponent<MarkerComponent>(parent, "nowhere"), nullptr);
    EXPECT_EQ(TransformExtension::ExBindComponent<MarkerComponent>(nullptr, ""), nullptr);
    EXPECT_EQ(TransformExtension::ExBindComponent<Image>(parent, "c1"), nullptr);
}

TEST_F(SceneExtensionTest, RemovingAllChildrenTakesEffectAtTheEndOfTheFrame) {
    // A Ref turns false once its object is destroyed, so it can still be tested after the frame,
    // when a raw pointer would dangle.
    Ref<GameObject> first = parent->GetChild(0)->gameObject();
    Ref<GameObject> last = parent->GetChild(5)->gameObject();
    TransformExtension::ExRemoveAllChildren(parent);
    EXPECT_TRUE(first);
    Engine::RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(last);
    EXPECT_EQ(parent->childCount(), 0);
    // The parent is empty by now; a second removal, like one on null, has nothing to do.
    TransformExtension::ExRemoveAllChildren(parent);
    TransformExtension::ExRemoveAllChildren(nullptr);
}

TEST_F(SceneExtensionTest, SettingASpriteShowsOrHidesTheImage) {
    auto* image = PlaceWith<Image>("Icon", root(), {0, 0}, {10, 10});
    auto first = std::make_shared<Sprite>("first", nullptr, Rect{0, 0, 64, 32});
    auto second = std::make_shared<Sprite>("second", nullptr, Rect{0, 0, 20, 40});

    // The last argument decides about the size: false keeps the 10 by 10 rect although the sprite
    // measures 64 by 32, and true further down resizes it to the 20 by 40 of the second sprite.
    ImageExtension::ExSetSprite(image, first, false);
    EXPECT_EQ(image->sprite(), first);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{10, 10}));

    // A null sprite hides the image by disabling the component, so the next real sprite has to
    // enable it again.
    ImageExtension::ExSetSprite(image, nullptr, true);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->sprite(), first);  // kept while hidden

    ImageExtension::ExSetSprite(image, second, true);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite(), second);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{20, 40}));

    ImageExtension::ExSetSprite(nullptr, second, true);
}

TEST_F(SceneExtensionTest, ClearingTextEmptiesTheLabel) {
    auto* label = PlaceWith<Text>("Label", root(), {0, 0}, {100, 20});
    label->SetText("<b>Win</b>");
    TextExtension::ClearText(label);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->visibleText(), "");
    TextExtension::ClearText(nullptr);
}

TEST_F(SceneExtensionTest, TheExecutorIsOneHiddenPersistentObject) {
    ApplicationEx::Init();
    ApplicationEx::ApplicationExecutor* executor = ApplicationEx::ApplicationExecutor::Instance();
    // A repeated Init must reuse the executor that exists, so the pointer taken before it still
    // has to match.
    ApplicationEx::Init();
    EXPECT_EQ(ApplicationEx::ApplicationExecutor::Instance(), executor);
    EXPECT_EQ(executor->gameObject()->name(), "ApplicationEx.ApplicationExecutor");
    EXPECT_EQ(executor->gameObject()->hideFlags(), HideFlags::HideAndDontSave);
    // Objects in this scene stay alive when other scenes are loaded, so the executor lasts across
    // scene changes.
    EXPECT_EQ(executor->gameObject()->scene().name(), "DontDestroyOnLoad");
    ASSERT_NE(TypeRegistry::Find("ApplicationEx.ApplicationExecutor"), nullptr);

    // A destroyed executor is replaced on the next use.
    Object::DestroyImmediate(executor->gameObject());
    ApplicationEx::ApplicationExecutor* replaced = ApplicationEx::ApplicationExecutor::Instance();
    ASSERT_NE(replaced, nullptr);
    // A non-null pointer alone would not show a live object, so it is tested through Ref. It is
    // not compared with the old pointer, since new memory may come at the same address.
    EXPECT_TRUE(Ref<ApplicationEx::ApplicationExecutor>(replaced));
}

TEST_F(SceneExtensionTest, PauseAndResumeReachSubscribersInOrderAndOnlyOnce) {
    // Makes the real executor first, so that the copy added below is the one that has to give way.
    ApplicationEx::Init();
    // A second copy placed in a scene removes itself.
    Ref<GameObject> copy = GameObject::Create("Copy");
    copy->AddComponent<ApplicationEx::ApplicationExecutor>();
    Engine::RunFrames(1);
    EXPECT_FALSE(copy);

    std::vector<std::string> heard;
    // The handlers are kept in variables because the removal further down has to name the one to
    // take out.
    ApplicationEx::AppEvent::Handler first = [&] { heard.push_back("pause 1"); };
    ApplicationEx::AppEvent::Handler second = [&] { heard.push_back("pause 2"); };
    ApplicationEx::OnAppPause += first;
    ApplicationEx::OnAppPause += second;
    ApplicationEx::OnAppRestore += [&] { heard.push_back("restore"); };

    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause 1", "pause 2", "restore"}));

    ApplicationEx::OnAppPause -= first;
    heard.clear();
    // The application was resumed above, so this is a new pause and not a repeat of the current
    // state.
    Application::SetPaused(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause 2"}));
}

// Four threads each leave 200 restore handlers behind and add and remove 200 pause handlers, so a
// lost update shows as a count other than 800 or 0.
TEST_F(SceneExtensionTest, SubscribingFromManyThreadsLosesNothing) {
    constexpr int kThreads = 4, kEach = 200;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                ApplicationEx::AppEvent::Handler h = [&] { ++calls; };
                ApplicationEx::OnAppRestore += h;
                ApplicationEx::OnAppPause += h;
                // Each addition is paired with one removal in the same thread, so the event must
                // end empty however the threads interleave.
                ApplicationEx::OnAppPause -= h;
            }
        });
    // The counts are final only when all threads have finished.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(ApplicationEx::OnAppRestore.Count(), static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(ApplicationEx::OnAppPause.Count(), 0u);
    // Raising the event shows that the 800 entries can really be called and are not merely
    // counted.
    ApplicationEx::OnAppRestore.Raise();
    EXPECT_EQ(calls.load(), kThreads * kEach);
}

// The threshold is baseTH * dpi / basePPI cut to a whole number, so 420 dpi gives 6 * 420 / 210 =
// 12. Without a usable density or reference density the result is baseTH, which keeps a zero
// divisor or a NaN out of the conversion.
TEST_F(SceneExtensionTest, DragThresholdFollowsTheScreenDensity) {
    struct Case {
        float dpi;
        int32_t baseTH, basePPI, expected;
    };
    for (const Case& c : {
             Case{420, 6, 210, 12},
             Case{160, 6, 210, 4},      // 4.57 truncated
             Case{420.9f, 6, 210, 12},  // density truncated first
             Case{0, 6, 210, 6},        // unknown density: the reference threshold, not 0
             Case{300, 6, 0, 6},        // no reference density
             Case{std::nanf(""), 6, 210, 6},
         }) {
        EXPECT_EQ(DragThresholdCorrector::Compute(c.dpi, c.baseTH, c.basePPI), c.expected) << c.dpi << " " << c.basePPI;
    }

    // The density must be set before the frame in which the components start, because they read it
    // then and not again.
    Screen::SetDpi(420);
    auto* corrector = eventSystem->gameObject()->AddComponent<DragThresholdCorrector>();
    // This one sits away from the event system: it works out its own value, 10 * 420 / 210 = 20,
    // and leaves the event system's threshold at 12.
    auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<DragThresholdCorrector>();
    elsewhere->baseTH = 10;
    Engine::RunFrames(1);
    EXPECT_EQ(corrector->dragTH, 12);
    EXPECT_EQ(eventSystem->pixelDragThreshold(), 12);
    EXPECT_EQ(elsewhere->dragTH, 20);

    Screen::SetDpi(160);  // not followed after start
    Engine::RunFrames(1);
    EXPECT_EQ(eventSystem->pixelDragThreshold(), 12);

    // A lookup by name finds a type only under its full dotted name, so both components must be
    // registered with exactly these strings.
    for (const char* name :
         {"Drevon.YorrikUtils.Components.DragThresholdCorrector", "Drevon.YorrikUtils.Components.EditorMouseCorrector"})
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
}
