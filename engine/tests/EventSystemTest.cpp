/*
 * Drives the UI with injected mouse, touch, text and key input and compares what the handlers
 * recorded in Trace, or the state the controls ended in. Injected input is routed by the next
 * Engine::Tick, while EventSystem::Tap and TapAt act at once without a frame. Objects are placed
 * by their centre relative to the parent's, and the root's centre is screen point {400, 300}, so
 * {200, 0} under the root lies at {600, 300}. Trace is shared by the handlers, so tests clear it
 * between steps whose events must be told apart.
 */
#include "UiTestSupport.h"

#include "engine/input/EventTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using enginetest::Record;
using enginetest::Trace;

namespace {

// Records the pointer events it receives as "<object>.<event>".
class PointerRecorder : public UIBehaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    // When set, the throw comes before the recording, so a failed click leaves no ".click" in the
    // trace.
    bool throwOnClick = false;
    void OnPointerDown(PointerEventData&) override { Record(name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { Record(name() + ".up"); }
    void OnPointerClick(PointerEventData&) override {
        if (throwOnClick) throw std::runtime_error("click handler failed");
        Record(name() + ".click");
    }
    void OnPointerEnter(PointerEventData&) override { Record(name() + ".enter"); }
    void OnPointerExit(PointerEventData&) override { Record(name() + ".exit"); }
};

class EventSystemTest : public enginetest::UiFixture {
public:
    // A button with an image; clicks are recorded as "<name>.onClick".
    Button* MakeButton(const char* name, Transform* parent, Vector2 position, Vector2 size = {100, 100}) {
        RectTransform* rect = Place(name, parent, position, size);
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        std::string label = name;
        // The listener outlives this call, so it holds its own copy of the name.
        button->onClick().AddListener([label] { Record(label + ".onClick"); });
        return button;
    }

protected:
    // Each of these helpers runs one frame after its injection, so a press, a move and a release
    // reach the event system in separate frames and in that order.
    static void MouseDown(Vector2 at) {
        Input::InjectMousePosition(at);
        Input::InjectMouseButton(0, true);
        Engine::Tick();
    }
    static void MouseMove(Vector2 to) {
        Input::InjectMousePosition(to);
        Engine::Tick();
    }
    // Releases wherever the pointer was last put, which after a move is not where it was pressed.
    static void MouseUp() {
        Input::InjectMouseButton(0, false);
        Engine::Tick();
    }
    static void Click(Vector2 at) {
        MouseDown(at);
        MouseUp();
    }
    // Keeps the buttons' entries and drops those of a PointerRecorder, whose clicks end in
    // ".click".
    static std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const std::string& e : Trace())
            if (e.ends_with(".onClick")) clicks.push_back(e);
        return clicks;
    }
};

constexpr Vector2 kOverlap{420, 300};  // inside both A (350..450) and B (370..470)

TEST_F(EventSystemTest, TheTopmostTargetTakesTheClick) {
    struct Case {
        const char* name;
        std::function<void(EventSystemTest&, RectTransform*)> build;
        std::vector<std::string> clicks;
    };
    const std::vector<Case> cases = {
        {"the later sibling is on top",
         [](EventSystemTest& t, RectTransform* at) {
             t.MakeButton("A", at, {0, 0});
             t.MakeButton("B", at, {20, 0});
         },
         {"B.onClick"}},
        {"moved to the front by sibling order",
         [](EventSystemTest& t, RectTransform* at) {
             t.MakeButton("A", at, {0, 0});
             // B is made last but becomes the first sibling, which leaves A later in the order and
             // so on top.
             t.MakeButton("B", at, {20, 0})->transform()->SetAsFirstSibling();
         },
         {"A.onClick"}},
        {"a nested canvas with a higher sorting order wins over hierarchy order",
         [](EventSystemTest& t, RectTransform* at) {
             // The overlay comes before A among the siblings, so A would win by hierarchy. Sorting
             // order 5 lifts B above it.
             RectTransform* overlay = Place("Overlay", at, {0, 0}, {800, 600});
             auto* sorted = overlay->gameObject()->AddComponent<Canvas>();
             sorted->SetOverrideSorting(true);
             sorted->SetSortingOrder(5);
             t.MakeButton("B", overlay, {20, 0});
             t.MakeButton("A", at, {0, 0});
         },
         {"B.onClick"}},
        {"an image that takes no raycasts lets the click through",
         [](EventSystemTest& t, RectTransform* at) {
             t.MakeButton("A", at, {0, 0});
             t.MakeButton("B", at, {20, 0})->GetComponent<Image>()->SetRaycastTarget(false);
         },
         {"A.onClick"}},
        {"a canvas group that blocks no raycasts lets the click through",
         [](EventSystemTest& t, RectTransform* at) {
             t.MakeButton("A", at, {0, 0});
             t.MakeButton("B", at, {20, 0})->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {"A.onClick"}},
        {"a button that is not interactable takes the click and does nothing",
         [](EventSystemTest& t, RectTransform* at) {
             t.MakeButton("A", at, {0, 0});
             // B still catches the ray, so the click stops there and does not fall through to A.
             // That is why no click is expected, rather than A's.
             t.MakeButton("B", at, {20, 0})->SetInteractable(false);
         },
         {}},
        {"a canvas group above that forbids interaction",
         [](EventSystemTest& t, RectTransform* at) {
             t.MakeButton("A", at, {0, 0});
             RectTransform* group = Place("Group", at, {0, 0}, {800, 600});
             // Forbidding interaction is not the same as letting raycasts through: B still covers
             // A and swallows the click.
             group->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
             t.MakeButton("B", group, {20, 0});
         },
         {}},
        {"a group that ignores its parents restores interaction",
         [](EventSystemTest& t, RectTransform* at) {
             RectTransform* outer = Place("Outer", at, {0, 0}, {800, 600});
             outer->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
             Button* b = t.MakeButton("B", outer, {20, 0});
             // The group on B itself ends the walk up through its parents, so the outer group's
             // ban does not reach it.
             b->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         {"B.onClick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace().clear();
        // Each case builds under a parent of its own that has the root's centre, so kOverlap means
        // the same point in all of them.
        RectTransform* at = Place(c.name, root(), {0, 0}, {800, 600});
        c.build(*this, at);
        Click(kOverlap);
        EXPECT_EQ(Clicks(), c.clicks) << "by mouse";
        Trace().clear();
        // The same layout is hit again through the direct route, which has to pick the same target
        // as the mouse did.
        EventSystem::TapAt(kOverlap);
        EXPECT_EQ(Clicks(), c.clicks) << "by tap";
        // Left active, a finished case could take the next one's clicks: the nested canvas with
        // sorting order 5 would stay above the plain layouts that follow.
        at->gameObject()->SetActive(false);
    }
}

TEST_F(EventSystemTest, MasksClipWhatTheirChildrenReceive) {
    RectTransform* viewport = Place("Viewport", root(), {0, 0}, {100, 100});  // 350..450
    // The image no longer takes rays itself, so a hit in this area can come only from the button
    // inside.
    viewport->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
    auto* mask = viewport->gameObject()->AddComponent<Mask>();
    MakeButton("Inner", viewport, {30, 0});  // 380..480, partly outside the mask
    auto* clip = Place("Clip", root(), {0, 200}, {100, 100})->gameObject()->AddComponent<RectMask2D>();  // y 450..550
    MakeButton("Clipped", clip->transform(), {0, 30});                                                   // y 480..580

    EXPECT_EQ(EventSystem::TapAt({420, 300}), GameObject::Find("Canvas/Viewport/Inner"));
    // x 470 is within Inner's 380..480 but past the mask's right edge at 450.
    EXPECT_EQ(EventSystem::TapAt({470, 300}), nullptr) << "outside the mask";
    EXPECT_EQ(EventSystem::TapAt({400, 520}), GameObject::Find("Canvas/Clip/Clipped"));
    EXPECT_EQ(EventSystem::TapAt({400, 570}), nullptr) << "outside the 2-D mask";
    // The fourth number is the top inset. It lowers the clip's upper edge from 550 to 510, so y
    // 520 is now cut off although the button still covers it.
    clip->SetPadding({0, 0, 0, 40});
    EXPECT_EQ(EventSystem::TapAt({400, 520}), nullptr) << "inside the rectangle, outside the padded clip";
    mask->SetEnabled(false);
    EXPECT_EQ(EventSystem::TapAt({470, 300}), GameObject::Find("Canvas/Viewport/Inner"))
        << "a disabled mask clips nothing";
}

// A finger taps what shows of an item: one half scrolled out of its list is tapped on its half in
// view, one wholly out of view shows nothing to tap.
TEST_F(EventSystemTest, ATapLandsOnThePartOfAnItemItsMasksLeaveInView) {
    RectTransform* frame = Place("Frame", root(), {-10, 0}, {200, 100});  // x 290..490
    frame->gameObject()->AddComponent<Mask>();
    RectTransform* list = Place("List", frame, {10, 0}, {200, 100});            // x 300..500
    list->gameObject()->AddComponent<RectMask2D>()->SetPadding({20, 0, 0, 0});  // in view: x 320..490
    // The tap point is the centre of the part in view. RightPart covers 470..570, of which
    // 470..490 shows, giving 480; LeftPart covers 250..350, of which 320..350 shows, giving 335.
    const struct {
        const char* name;
        float x;  // the item's centre; it is 100 wide
        std::optional<Vector2> tapPoint;
    } cases[] = {
        {"Inside", 410, Vector2{410, 300}},     // 360..460, all in view
        {"RightPart", 520, Vector2{480, 300}},  // 470..570, in view to the frame's edge
        {"LeftPart", 300, Vector2{335, 300}},   // 250..350, in view from the list's padding
        {"Beyond", 560, std::nullopt},          // 510..610, none in view
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is centred at screen x 400, so taking 400 off turns the screen centre into a
        // position within it.
        Button* button = MakeButton(c.name, list, {c.x - 400, 0});
        EXPECT_EQ(EventSystem::VisibleScreenRect(button->gameObject()).has_value(), c.tapPoint.has_value());
        Trace().clear();
        if (c.tapPoint) {
            EXPECT_EQ(EventSystem::TapPointOf(button->gameObject()), c.tapPoint);
            EXPECT_EQ(EventSystem::Tap(button->gameObject()), button->gameObject());
            EXPECT_EQ(Clicks(), std::vector<std::string>{std::string(c.name) + ".onClick"});
        } else {
            // With nothing in view there is no point to press, so the tap reaches nobody, not even
            // another object at that place.
            EXPECT_EQ(EventSystem::Tap(button->gameObject()), nullptr);
            EXPECT_TRUE(Clicks().empty());
        }
        button->gameObject()->SetActive(false);
    }
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameHandler) {
    RectTransform* a = Place("A", root(), {0, 0}, {100, 100});
    a->gameObject()->AddComponent<Image>();
    a->gameObject()->AddComponent<PointerRecorder>();
    RectTransform* b = Place("B", root(), {200, 0}, {100, 100});
    b->gameObject()->AddComponent<PointerRecorder>();
    Place("Icon", b, {0, 0}, {50, 50})->gameObject()->AddComponent<Image>();  // no handler: events go up to B

    MouseDown({400, 300});
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    MouseMove({600, 300});
    MouseUp();
    // The release goes to A, which took the press, although the pointer is over B by then. Press
    // and release have different handlers, so neither gets a click.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.enter", "A.down", "A.exit", "B.enter", "A.up"}));

    Trace().clear();
    Click({600, 300});
    // There is no "B.enter" because the pointer was already resting over B. The ray hits Icon,
    // which has no handler, so its parent receives the events.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"B.down", "B.up", "B.click"}));
    MouseMove({10, 10});
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());

    Trace().clear();
    // A touch is a pointer of its own, known by its finger id. The mouse was moved away first, so
    // the events below come from the finger alone.
    Input::InjectTouch(7, {400, 300}, TouchPhase::Began);
    Engine::Tick();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(7));
    Input::InjectTouch(7, {400, 300}, TouchPhase::Ended);
    Engine::Tick();
    // Lifting a finger also ends its hover, hence "A.exit". The mouse stays over its target after
    // a release, as B showed above.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
}

TEST_F(EventSystemTest, TapRoutesLikeAPointerAndAFailingHandlerIsLogged) {
    Button* a = MakeButton("A", root(), {0, 0});
    MakeButton("Cover", root(), {0, 0}, {40, 40});
    // The tap aims at A's centre, {400, 300}, which the 40-wide Cover hides. The result names the
    // object that took the tap, not the one asked for.
    EXPECT_EQ(EventSystem::Tap(a->gameObject()), GameObject::Find("Canvas/Cover")) << "what is on top takes the tap";
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Cover.onClick"}));

    LogCapture log;
    GameObject* cover = GameObject::Find("Canvas/Cover");
    // Cover now has two click handlers, its Button and this recorder. An exception from one must
    // not keep the other from being called.
    cover->AddComponent<PointerRecorder>()->throwOnClick = true;
    Trace().clear();
    EventSystem::Tap(cover);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Cover.onClick"})) << "the other handler still runs";
    EXPECT_TRUE(log.Contains("click handler failed", LogLevel::Error));

    cover->SetActive(false);
    EXPECT_EQ(EventSystem::Tap(cover), nullptr);
    // With Cover inactive the same point belongs to A again.
    EXPECT_EQ(EventSystem::Tap(a->gameObject()), a->gameObject());
}

TEST_F(EventSystemTest, AHandlerMayDisableTheEventSystem) {
    Button* off = MakeButton("Off", root(), {0, 0});
    // The event system is switched off from inside a click that it is still delivering.
    off->onClick().AddListener([this] { eventSystem->SetEnabled(false); });
    RectTransform* held = Place("Held", root(), {200, 0}, {100, 100});
    held->gameObject()->AddComponent<Image>();
    held->gameObject()->AddComponent<PointerRecorder>();
    // Finger 1 presses Held and stays down, so there is an open press when the other finger's
    // click disables the system.
    Input::InjectTouch(1, {600, 300}, TouchPhase::Began);
    Engine::Tick();
    Input::InjectTouch(2, {400, 300}, TouchPhase::Began);
    // Press and release arrive in the same frame and still count as a full click.
    Input::InjectTouch(2, {400, 300}, TouchPhase::Ended);
    Engine::Tick();
    EXPECT_EQ(EventSystem::current(), nullptr);
    // Disabling lets go of the held press at once, so Held gets its "up" and "exit" and is not
    // left pressed. It gets no click.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Held.enter", "Held.down", "Off.onClick", "Held.up", "Held.exit"}))
        << "the press still held is let go";
    Trace().clear();
    // The real release comes after the forced one. With the system off it is not routed, so Held
    // hears no second "up".
    Input::InjectTouch(1, {600, 300}, TouchPhase::Ended);
    Click({400, 300});
    EXPECT_EQ(Trace(), (std::vector<std::string>{}));
}

TEST_F(EventSystemTest, EventTriggerRaisesItsEntries) {
    RectTransform* area = Place("Area", root(), {0, 0}, {100, 100});
    area->gameObject()->AddComponent<Image>();
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    for (EventTriggerType type :
         {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::PointerClick}) {
        trigger->On(type).AddListener([type](BaseEventData& data) {
            // Triggers hand over the base event type. If the data were not a pointer event, the "
            // at" part would be missing and the comparison would fail.
            const auto* pointer = dynamic_cast<PointerEventData*>(&data);
            Record(std::to_string(static_cast<int>(type)) +
                   (pointer ? " at " + std::to_string(static_cast<int>(pointer->position().x)) : ""));
        });
    }
    EXPECT_EQ(EventSystem::Tap(area->gameObject()), area->gameObject());
    // 2, 3 and 4 are the enum values of down, up and click, in the order a tap raises them; 400 is
    // the x of the area's centre.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2 at 400", "3 at 400", "4 at 400"}));
}

// A viewport 200 high over content 600 high, which leaves 400 to scroll. The content's anchored y
// is 0 at the top and 400 at the bottom, and the normalized position runs the other way: 1 - y /
// 400.
class ScrollRectTest : public EventSystemTest {
protected:
    void SetUp() override {
        EventSystemTest::SetUp();
        RectTransform* view = Place("View", root(), {0, 0}, {200, 200});  // y 200..400 on screen
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Place("Content", view, {0, 0}, {200, 600});
        // Anchors and pivot all sit at the top centre, so the anchored y is directly the distance
        // scrolled.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }
    // Presses at the view's centre, moves past the drag threshold, then by `dy` in `steps`.
    void Drag(float dy, int steps = 1, bool release = true) {
        MouseDown({400, 300});
        // These 20 units go into passing the threshold and do not scroll. The content follows from
        // here on, so Drag(100) moves it by 100, not 120.
        MouseMove({400, 320});
        // Positions are counted from the start, so the last step ends exactly dy away: Drag(120,
        // 4) visits y 350, 380, 410 and 440.
        for (int i = 1; i <= steps; ++i) MouseMove({400, 320 + dy * static_cast<float>(i) / static_cast<float>(steps)});
        // Without the release the drag is still open, so the caller can look at the content in
        // mid-pull and has to call MouseUp itself.
        if (release) MouseUp();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsLimits) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Inertia is off so that the positions checked after a release are where the drag left them.
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    std::vector<Vector2> reported;
    scroll->onValueChanged().AddListener([&reported](Vector2 v) { reported.push_back(v); });

    Drag(100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    // 100 of the 400 are scrolled, so 1 - 0.25 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.75f, 1e-5);

    Drag(-300);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "held at the top";
    // From the top, 1000 is far more than there is to scroll, so the content stops at 600 - 200 =
    // 400.
    Drag(1000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400) << "held at the bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndInertiaCoasts) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    scroll->SetInertia(false);
    // The button is held down, because the spring back starts once the content is let go.
    Drag(-100, 1, false);
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100) << "pulled beyond the edge less than the pointer moved";
    MouseUp();
    Engine::RunFrames(20);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // With no limits there is no spring, so what moves the content after the release is inertia
    // alone.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(true);
    // Spread over four frames, the drag is still moving when it is let go, which leaves a velocity
    // to coast on.
    Drag(120, 4);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Engine::Tick();
    EXPECT_GT(content->anchoredPosition().y, released) << "it coasts after the release";
    scroll->StopMovement();
    const float stopped = content->anchoredPosition().y;
    // Further frames are run because a velocity left behind would show only there.
    Engine::RunFrames(3);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

TEST_F(EventSystemTest, InputFieldEditsWhileFocused) {
    RectTransform* field = Place("Field", root(), {0, 0}, {200, 40});
    field->gameObject()->AddComponent<Image>();
    auto* label = PlaceWith<Text>("Text", field, {0, 0}, {200, 40});
    auto* input = field->gameObject()->AddComponent<InputField>();
    input->SetTextComponent(label);
    input->SetContentType(InputField::ContentType::IntegerNumber);
    input->SetCharacterLimit(4);
    std::vector<std::string> ended;
    input->onEndEdit().AddListener([&ended](const std::string& text) { ended.push_back(text); });

    // The letter goes, and so does a minus that is not at the front, leaving "12345", which is cut
    // to four characters. Cutting first would have left "12".
    input->SetText("12a-345");
    EXPECT_EQ(input->text(), "1234") << "filtered, then cut to the limit";
    input->SetText("");

    // The tap gives the field focus, and typed text goes to the focused field. The earlier text is
    // emptied first so that the minus can come at the front.
    EventSystem::Tap(field->gameObject());
    ASSERT_TRUE(input->isFocused());
    Input::InjectText("-7x8");
    Engine::Tick();
    // The leading minus is valid in an integer and stays; the "x" is dropped.
    EXPECT_EQ(input->text(), "-78");
    EXPECT_EQ(label->text(), "-78");
    Input::InjectKey(KeyCode::Backspace, true);
    Engine::Tick();
    // The key is let go before the next frame so that it cannot delete a second character: "-78"
    // becomes "-7" and no shorter.
    Input::InjectKey(KeyCode::Backspace, false);
    Input::InjectKey(KeyCode::Return, true);
    Engine::Tick();
    EXPECT_EQ(input->text(), "-7");
    EXPECT_FALSE(input->isFocused());
    // Return ends the edit, which drops the focus and reports the text once. The earlier SetText
    // calls reported nothing here.
    EXPECT_EQ(ended, (std::vector<std::string>{"-7"}));

    input->SetContentType(InputField::ContentType::Password);
    input->SetText("ab");
    // The label shows a star for each character in place of the text.
    EXPECT_EQ(label->text(), "**");
}

TEST_F(EventSystemTest, DropdownOpensAListAndTakesTheTappedItem) {
    RectTransform* dropdownRect = Place("Dropdown", root(), {0, 200}, {160, 30});
    dropdownRect->gameObject()->AddComponent<Image>();
    auto* caption = PlaceWith<Text>("Label", dropdownRect, {0, 0}, {160, 30});
    RectTransform* tmpl = Place("Template", dropdownRect, {0, -100}, {160, 150});
    tmpl->gameObject()->AddComponent<Image>();
    RectTransform* item = Place("Item", tmpl, {0, 0}, {160, 30});
    item->gameObject()->AddComponent<Image>();
    // The toggle marks the template's item as something that can be picked; the copies in the
    // opened list are made from it.
    auto* itemToggle = item->gameObject()->AddComponent<Toggle>();
    (void)itemToggle;
    auto* itemLabel = PlaceWith<Text>("Item Label", item, {0, 0}, {160, 30});
    auto* dropdown = dropdownRect->gameObject()->AddComponent<Dropdown>();
    dropdown->SetTemplate(tmpl);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemText(itemLabel);
    dropdown->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
    std::vector<int> chosen;
    dropdown->onValueChanged().AddListener([&chosen](int v) { chosen.push_back(v); });
    Engine::Tick();
    EXPECT_EQ(caption->text(), "Low");
    // The test does not hide the template itself; the dropdown has done so, since it serves as a
    // pattern and not as the visible list.
    EXPECT_FALSE(tmpl->gameObject()->activeSelf());

    EventSystem::Tap(dropdownRect->gameObject());
    ASSERT_TRUE(dropdown->isExpanded());
    // Items in the open list are named by index and option text, counted from 0, so "High" is item
    // 2.
    Transform* high = dropdown->list()->transform()->Find("Item 2: High");
    ASSERT_NE(high, nullptr);
    // The label inside the copy is found by the name it has in the template.
    EXPECT_EQ(static_cast<Text*>(high->Find("Item Label")->gameObject()->GetComponent<Text>())->text(), "High");
    // The items stack one item's height apart, so a tap on one is not taken by another.
    Transform* mid = dropdown->list()->transform()->Find("Item 1: Mid");
    ASSERT_NE(mid, nullptr);
    // Items are 30 high, so item 1 sits 30 below item 0.
    EXPECT_EQ(mid->gameObject()->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{0, -30}));
    high->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -60});  // apart from the other items
    // Brings the layout up to date now, since the tap below runs without a frame in between.
    Canvas::ForceUpdateCanvases();
    EventSystem::Tap(high->gameObject());
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    // Picking an item closes the list, sets the value and the caption, and calls the listener a
    // single time.
    EXPECT_EQ(chosen, (std::vector<int>{2}));

    EventSystem::Tap(dropdownRect->gameObject());
    ASSERT_TRUE(dropdown->isExpanded());
    EventSystem::TapAt({20, 20});  // the blocker covers the screen
    EXPECT_FALSE(dropdown->isExpanded());
    // Closing by a tap elsewhere is a cancel: the earlier choice stays.
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(EventSystemTest, SliderFollowsThePointer) {
    RectTransform* sliderRect = Place("Slider", root(), {0, 0}, {200, 20});  // x 300..500
    sliderRect->gameObject()->AddComponent<Image>();
    RectTransform* area = Place("Fill Area", sliderRect, {0, 0}, {0, 0});
    // Anchors from corner to corner with zero size make the area as large as the slider, so the
    // fill's travel is the full 200 units.
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    RectTransform* fill = Place("Fill", area, {0, 0}, {0, 0});
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    MouseDown({450, 300});
    // The press alone sets the value, without a drag: (450 - 300) / 200 = 0.75.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5);
    MouseMove({320, 300});
    MouseUp();
    // The drag goes on to (320 - 300) / 200 = 0.1, and the release leaves it there.
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5);
    slider->SetInteractable(false);
    // On a working slider this click would give 0.9, so an unchanged 0.1 shows that it was
    // ignored.
    Click({480, 300});
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5);
}

}  // namespace
