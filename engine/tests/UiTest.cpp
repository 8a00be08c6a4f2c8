/*
 * Checks the UI layer against worked numbers: rectangle arithmetic, canvas scaling, layout groups,
 * the rebuild pass, widget state, prefab loading and injected input. Tests build a small tree
 * under a root canvas, change it through setters, and then read results at once, force a rebuild,
 * or advance the engine by a tick when the result depends on the frame pass. Expected positions
 * assume an 800 by 600 screen whose canvas centre lies at (400, 300), except where a test sets
 * another resolution. Several tests loop over a table of cases, and state left by one case can
 * carry into the next. Callbacks, frame hooks and a recording element collect strings or values,
 * so that order and repetition are compared as well as end state.
 */
#include "UiTestSupport.h"

#include "engine/assets/SceneFile.h"
#include "engine/input/EventTrigger.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

using namespace engine;

namespace {

class UiTest : public enginetest::UiFixture {};

// Stands in for a real graphic or layout group, writing each call from the canvas pass to the
// shared trace so a test can compare the whole sequence.
class RebuildRecorder : public UIBehaviour, public ICanvasElement {
public:
    // The phase is logged as its enum number, so expected traces depend on the order of the
    // CanvasUpdate enumerators.
    void Rebuild(CanvasUpdate executing) override {
        enginetest::Record(name() + "." + std::to_string(static_cast<int>(executing)));
    }
    // Both bases offer a transform(), so the interface's version is answered explicitly with the
    // component's own.
    Transform* transform() const override { return Component::transform(); }
    void LayoutComplete() override { enginetest::Record(name() + ".layout done"); }
    void GraphicUpdateComplete() override { enginetest::Record(name() + ".graphic done"); }
};

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // Because the test asks for differences below the tolerance, a NaN coordinate fails it: every
    // comparison with NaN is false.
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") != (" << expected.x << ", "
                                         << expected.y << ")";
}

// A child's rectangle as left, top, width, height from its parent's top-left corner.
Rect Placed(const RectTransform* child) {
    // A rect is measured from its own pivot with y pointing up, while localPosition runs from the
    // parent's pivot to the child's. Adding the two gives edges in the parent's space, and
    // subtracting from the parent's top edge turns y downwards. For a 160 by 80 child at (-10, -5)
    // in a centred 200 by 100 parent, left is -10 - 80 + 100 = 10 and top is 50 - (-5 - 40 + 80) =
    // 15. Scale and rotation are not taken into account.
    const Rect parent = child->parentRect();
    const Rect r = child->rect();
    const Vector3 p = child->localPosition();
    return {p.x + r.x - parent.x, (parent.y + parent.height) - (p.y + r.y + r.height), r.width, r.height};
}

::testing::AssertionResult SameRect(const Rect& a, const Rect& b) {
    if (std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.width - b.width) < 1e-3f &&
        std::fabs(a.height - b.height) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << a.x << ", " << a.y << ", " << a.width << ", " << a.height << "} != {"
                                         << b.x << ", " << b.y << ", " << b.width << ", " << b.height << "}";
}

// Size is the anchor span times the parent's size plus sizeDelta; the rect then starts at minus
// pivot times size. The local position is the anchor point, measured from the parent's pivot, plus
// the anchored position.
TEST_F(UiTest, RectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;
        Vector2 localPosition;
    };
    // In "stretched across" the width is 200 - 40 = 160 and the height just 30, since the anchors
    // span only x. In "top-left corner" the anchor point is (-100, 50), so an anchored position of
    // (5, -5) gives (-95, 45).
    const std::vector<Case> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 5}, {-25, -10, 50, 20}, {10, 5}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {0, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {30, 40}, {5, -5}, {0, -40, 30, 40}, {-95, 45}},
        {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {30, 40}, {0, 0}, {-30, 0, 30, 40}, {100, -50}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-40, 30}, {0, 10}, {-80, -15, 160, 30}, {0, 10}},
    };
    RectTransform* parent = Place("Parent", root(), {0, 0}, {200, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = Place(c.name, parent, {0, 0}, {100, 100});
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_TRUE(SameRect(child->rect(), c.rect));
        EXPECT_TRUE(Near(Vector2(child->localPosition()), c.localPosition));
        // Reading the anchored position back shows that deriving the local position from it loses
        // nothing.
        EXPECT_TRUE(Near(child->anchoredPosition(), c.anchoredPosition));
    }
}

TEST_F(UiTest, OffsetsInsetsAndSizeHelpers) {
    RectTransform* parent = Place("Parent", root(), {0, 0}, {200, 100});
    RectTransform* stretched = Place("Stretched", parent, {0, 0}, {0, 0});
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetOffsetMin({10, 5});
    stretched->SetOffsetMax({-30, -15});
    // offsetMin runs from the parent's lower-left corner and offsetMax from its upper-right one,
    // so left is 10, top is 15, width is 200 - 10 - 30 = 160 and height is 100 - 5 - 15 = 80.
    EXPECT_TRUE(SameRect(Placed(stretched), {10, 15, 160, 80}));
    EXPECT_TRUE(Near(stretched->offsetMin(), {10, 5}));
    EXPECT_TRUE(Near(stretched->offsetMax(), {-30, -15}));
    // The anchors still span the parent's 200 units, so a width of 120 needs a horizontal size
    // delta of -80, not 120.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_FLOAT_EQ(stretched->rect().width, 120);

    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        Rect placed;  // left, top, width, height
    };
    // Insets count inwards from the named edge. Right therefore lands at 200 - 10 - 50 = 140 and
    // Bottom at 100 - 5 - 20 = 75 from the top.
    const std::vector<Case> cases = {
        {RectTransform::Edge::Left, 10, 50, {10, 0, 50, 100}},
        {RectTransform::Edge::Right, 10, 50, {140, 0, 50, 100}},
        {RectTransform::Edge::Top, 5, 20, {0, 5, 200, 20}},
        {RectTransform::Edge::Bottom, 5, 20, {0, 75, 200, 20}},
    };
    for (const Case& c : cases) {
        RectTransform* child = Place("Edge", parent, {0, 0}, {0, 0});
        // Starting from full stretch with no size delta makes the axis that the call leaves alone
        // show up as the parent's whole extent, 200 or 100.
        child->SetAnchorMin({0, 0});
        child->SetAnchorMax({1, 1});
        child->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        EXPECT_TRUE(SameRect(Placed(child), c.placed)) << static_cast<int>(c.edge);
    }
}

// Anchored values are the stored truth and local positions follow from them, so resizing the
// parent must move children without touching their anchored positions, down through nested levels.
TEST_F(UiTest, ChildrenKeepTheirAnchoringWhenTheParentResizes) {
    RectTransform* parent = Place("Parent", root(), {0, 0}, {200, 100});
    RectTransform* corner = Place("Corner", parent, {-10, -10}, {20, 20});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    // The size delta of -20 is given while the anchors are still a point. It survives the anchor
    // change and then means 20 units less than the parent, 10 on each side.
    RectTransform* fill = Place("Fill", parent, {0, 0}, {-20, -20});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    RectTransform* grandchild = Place("Grandchild", fill, {0, 0}, {0, 0});
    grandchild->SetAnchorMin({0, 0});
    grandchild->SetAnchorMax({1, 1});

    parent->SetSizeDelta({400, 300});

    EXPECT_TRUE(Near(corner->anchoredPosition(), {-10, -10}));
    // The parent's upper-right corner is (200, 150) from its centre pivot, and the anchored offset
    // of -10 on both axes gives (190, 140).
    EXPECT_TRUE(Near(Vector2(corner->localPosition()), {190, 140}));
    EXPECT_TRUE(SameRect(Placed(fill), {10, 10, 380, 280}));
    // The grandchild fills a parent that is itself stretched, so this passes only if the resize
    // reaches two levels down.
    EXPECT_TRUE(SameRect(grandchild->rect(), {-190, -140, 380, 280}));
    // A pivot change moves the rectangle, not its anchored position.
    parent->SetPivot({0, 0});
    EXPECT_TRUE(Near(corner->anchoredPosition(), {-10, -10}));
    // With the pivot at the lower-left corner the same anchor is (400, 300) away, which gives
    // (390, 290).
    EXPECT_TRUE(Near(Vector2(corner->localPosition()), {390, 290}));
}

TEST_F(UiTest, ReparentingCopyingAndDirectPositions) {
    RectTransform* left = Place("Left", root(), {-200, 0}, {200, 200});
    RectTransform* right = Place("Right", root(), {200, 0}, {100, 100});
    RectTransform* item = Place("Item", left, {0, 0}, {20, 20});
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({0, 1});
    item->SetAnchoredPosition({15, -15});

    // A copy placed under another parent keeps its anchored values.
    GameObject* copy = Object::Instantiate(*item->gameObject(), right, false);
    auto* copied = static_cast<RectTransform*>(copy->transform());
    EXPECT_TRUE(Near(copied->anchoredPosition(), {15, -15}));
    // Canvas centre, plus the new parent's offset of 200, plus its top-left corner at (-50, 50),
    // plus the anchored (15, -15) comes to (565, 335).
    EXPECT_TRUE(Near(Vector2(copied->position()), {400 + 200 - 50 + 15, 300 + 50 - 15}));

    // Moving it without keeping the world position keeps its anchored values too.
    item->SetParent(right, false);
    EXPECT_TRUE(Near(Vector2(item->position()), Vector2(copied->position())));
    const Vector2 before = Vector2(item->position());
    // Keeping the world position has to rewrite the anchored one. The left parent's top-left
    // corner is at (100, 400) in the world, so (565, 335) becomes an anchored position of (465,
    // -65).
    item->SetParent(left, true);
    EXPECT_TRUE(Near(Vector2(item->position()), before));

    // A local position written through the plain Transform moves the anchored position with it.
    const Vector2 anchored = item->anchoredPosition();
    // The offset is relative because the anchored position was just recalculated and is no longer
    // the (15, -15) set at the start.
    item->SetLocalPosition(item->localPosition() + Vector3{5, 5, 0});
    EXPECT_TRUE(Near(item->anchoredPosition(), anchored + Vector2{5, 5}));
}

TEST_F(UiTest, RootCanvasFitsTheScreenThroughItsScaler) {
    RectTransform* box = Place("Box", root(), {0, 0}, {100, 100});
    EXPECT_TRUE(SameRect(box->worldRect(), {350, 250, 100, 100}));
    // Index 0 is the lower-left corner and index 2 the upper-right, diagonally opposite, so the
    // two together pin the whole rectangle.
    const auto corners = box->GetWorldCorners();
    EXPECT_TRUE(Near(Vector2(corners[0]), {350, 250}));
    EXPECT_TRUE(Near(Vector2(corners[2]), {450, 350}));

    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({400, 300});
    // Applies the scaler without running a frame; the scale factor and root size below are read
    // straight afterwards.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // The root shrinks to 800 / 2 by 600 / 2 units, so the canvas still covers the screen. The
    // 100-unit box now spans 200 pixels around the unchanged centre (400, 300).
    EXPECT_TRUE(Near(root()->sizeDelta(), {400, 300}));
    EXPECT_TRUE(SameRect(box->worldRect(), {300, 200, 200, 200}));

    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        Vector2 screen;
        float expected;
    };
    // On a 1600 by 600 screen the width ratio is 1600 / 800 = 2 and the height ratio 600 / 600 =
    // 1. Match 0 takes the first and match 1 the second; halfway gives their geometric mean, the
    // square root of 2, rather than 1.5. Expand takes the smaller ratio and Shrink the larger.
    const std::vector<Case> cases = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 1200}, 2},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {1600, 600}, 1},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1600, 600}, std::sqrt(2.0f)},
        {CanvasScaler::ScreenMatchMode::Expand, 0, {1600, 600}, 1},
        {CanvasScaler::ScreenMatchMode::Shrink, 0, {1600, 600}, 2},
    };
    scaler->SetReferenceResolution({800, 600});
    for (const Case& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        // The screen size is passed in, so these cases need neither a resolution change nor a
        // canvas update.
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen, 160), c.expected, 1e-4)
            << static_cast<int>(c.mode) << " " << c.match;
    }
}

// What one child asks of its group. A value of -1 makes no request for that dimension, so an empty
// initialiser in the table describes a child with no wishes at all.
struct LayoutChild {
    float preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1;
    bool ignoreLayout = false;
};

// One row of the layout table. setUp adds and configures the group on a parent that has no
// children yet; expected holds one rectangle per child that takes part, in child order.
struct LayoutCase {
    const char* name;
    Vector2 parentSize;
    std::function<void(GameObject*)> setUp;
    std::vector<LayoutChild> children;
    std::vector<Rect> expected;  // left, top, width, height in the parent; ignored children omitted
};

TEST_F(UiTest, LayoutGroupsPlaceTheirChildren) {
    // Builds a setup function for a row. The inner lambda captures by copy because it runs from
    // the table long after this call has returned. RectOffset lists left, right, top, bottom, so
    // {5, 5, 0, 0} pads only the sides.
    auto horizontal = [](float spacing, RectOffset padding, bool forceExpand, TextAnchor alignment) {
        return [=](GameObject* parent) {
            auto* group = parent->AddComponent<HorizontalLayoutGroup>();
            group->SetSpacing(spacing);
            group->SetPadding(padding);
            group->SetChildForceExpandWidth(forceExpand);
            group->SetChildForceExpandHeight(forceExpand);
            group->SetChildAlignment(alignment);
        };
    };
    // Cells are 100 square with gaps of 10, a step of 110. With Flexible the width decides: two
    // columns need 210 and three need 320, so a 250-wide parent takes two. Starting from the lower
    // right in a 210 square, the first cell sits at (110, 110), the second to its left, and the
    // third one row up.
    auto grid = [](GridLayoutGroup::Constraint constraint, int count, GridLayoutGroup::Corner corner) {
        return [=](GameObject* parent) {
            auto* group = parent->AddComponent<GridLayoutGroup>();
            group->SetCellSize({100, 100});
            group->SetSpacing({10, 10});
            group->SetConstraint(constraint);
            group->SetConstraintCount(count);
            group->SetStartCorner(corner);
        };
    };
    // In the centred row the content is 50 + 60 + 70 plus two gaps of 10, or 200, within 290 of
    // padded width; half of the spare 90 plus the padding of 5 starts it at x = 50. With flexible
    // widths 0, 1 and 2, the spare 300 - 150 = 150 splits into 0, 50 and 100, giving widths of 50,
    // 100 and 150. The ignoring child takes no share, so the other two get 150 each.
    const std::vector<LayoutCase> cases = {
        {"row: equal shares by force-expand",
         {300, 100},
         horizontal(0, {}, true, TextAnchor::UpperLeft),
         {{}, {}, {}},
         {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}}},
        {"row: preferred widths, padding and spacing, upper left",
         {300, 100},
         horizontal(10, {5, 5, 0, 0}, false, TextAnchor::UpperLeft),
         {{50, 40}, {60, 40}, {70, 40}},
         {{5, 0, 50, 40}, {65, 0, 60, 40}, {135, 0, 70, 40}}},
        {"row: the same, middle centre",
         {300, 100},
         horizontal(10, {5, 5, 0, 0}, false, TextAnchor::MiddleCenter),
         {{50, 40}, {60, 40}, {70, 40}},
         {{50, 30, 50, 40}, {110, 30, 60, 40}, {180, 30, 70, 40}}},
        {"row: surplus shared by flexible widths",
         {300, 100},
         horizontal(0, {}, false, TextAnchor::UpperLeft),
         {{50, 100, 0}, {50, 100, 1}, {50, 100, 2}},
         {{0, 0, 50, 100}, {50, 0, 100, 100}, {150, 0, 150, 100}}},
        {"row: an ignoring child is left out",
         {300, 100},
         horizontal(0, {}, true, TextAnchor::UpperLeft),
         {{}, {-1, -1, -1, true}, {}},
         {{0, 0, 150, 100}, {150, 0, 150, 100}}},
        {"column: preferred heights and spacing",
         {100, 300},
         [](GameObject* parent) {
             auto* group = parent->AddComponent<VerticalLayoutGroup>();
             group->SetSpacing(5);
             // Only height expansion is turned off; the expected rectangles still have children
             // without a preferred width filling all 100 units across.
             group->SetChildForceExpandHeight(false);
         },
         {{-1, 40}, {-1, 60}},
         {{0, 0, 100, 40}, {0, 45, 100, 60}}},
        {"grid: as many columns as fit",
         {250, 400},
         grid(GridLayoutGroup::Constraint::Flexible, 2, GridLayoutGroup::Corner::UpperLeft),
         {{}, {}, {}, {}, {}},
         {{0, 0, 100, 100}, {110, 0, 100, 100}, {0, 110, 100, 100}, {110, 110, 100, 100}, {0, 220, 100, 100}}},
        {"grid: three fixed columns",
         {400, 400},
         grid(GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Corner::UpperLeft),
         {{}, {}, {}, {}},
         {{0, 0, 100, 100}, {110, 0, 100, 100}, {220, 0, 100, 100}, {0, 110, 100, 100}}},
        {"grid: from the lower right",
         {210, 210},
         grid(GridLayoutGroup::Constraint::FixedColumnCount, 2, GridLayoutGroup::Corner::LowerRight),
         {{}, {}, {}},
         {{110, 110, 100, 100}, {0, 110, 100, 100}, {110, 0, 100, 100}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = Place(c.name, root(), {0, 0}, c.parentSize);
        c.setUp(parent->gameObject());
        std::vector<RectTransform*> laidOut;
        for (const LayoutChild& spec : c.children) {
            RectTransform* child = Place("Child", parent, {0, 0}, {10, 10});
            auto* element = child->gameObject()->AddComponent<LayoutElement>();
            element->SetPreferredWidth(spec.preferredWidth);
            element->SetPreferredHeight(spec.preferredHeight);
            element->SetFlexibleWidth(spec.flexibleWidth);
            element->SetIgnoreLayout(spec.ignoreLayout);
            if (!spec.ignoreLayout) laidOut.push_back(child);
        }
        // Lays out this subtree at once, so no frame has to pass between building the children and
        // reading their rectangles.
        LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
        // A fatal check, because the loop below indexes both lists by the same position and a
        // short expected list would be read past its end.
        ASSERT_EQ(laidOut.size(), c.expected.size());
        for (size_t i = 0; i < laidOut.size(); ++i)
            EXPECT_TRUE(SameRect(Placed(laidOut[i]), c.expected[i])) << "child " << i;
        // All cases hang from the same root, so each finished group is switched off before the
        // next is built.
        parent->gameObject()->SetActive(false);
    }
}

TEST_F(UiTest, ContentSizeFitterGrowsWithItsColumnEachFrame) {
    RectTransform* content = Place("Content", root(), {0, 0}, {100, 10});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandHeight(false);
    // Only the vertical axis is fitted; the width given to Place stays as it is.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) PlaceWith<LayoutElement>("Row", content, {0, 0}, {0, 0})->SetPreferredHeight(40);
    Engine::Tick();  // the canvas rebuilds its layouts in LateUpdate
    // Three rows of 40 and two gaps of 10 make 140. Once one row is inactive, both the row and its
    // gap drop out: 80 + 10 = 90.
    EXPECT_FLOAT_EQ(content->rect().height, 140);
    content->GetChild(1)->gameObject()->SetActive(false);
    Engine::Tick();
    EXPECT_FLOAT_EQ(content->rect().height, 90);
}

// The registry sorts and deduplicates what is queued. The child is registered first and the parent
// twice, yet each layout phase visits the parent once and then the child.
TEST_F(UiTest, RegisteredElementsAreRebuiltOnceInTheUpdatePass) {
    auto* parent = PlaceWith<RebuildRecorder>("Parent", root(), {0, 0}, {10, 10});
    auto* child = PlaceWith<RebuildRecorder>("Child", parent->transform(), {0, 0}, {10, 10});
    auto* gone = PlaceWith<RebuildRecorder>("Gone", root(), {0, 0}, {10, 10});
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(child);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(parent);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(parent);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(gone);
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(child);
    // Destroyed while still queued, so the pass has to drop it: no line from "Gone" may appear in
    // the trace.
    Object::DestroyImmediate(gone->gameObject());
    Engine::Tick();
    // The second tick must add nothing, which shows that the queues are emptied by the pass and
    // elements have to register again.
    Engine::Tick();
    // Phases 0 to 2 are layout and run for all queued elements before the next phase starts;
    // layout completion follows, and only then graphic phases 3 and 4. The parent was never queued
    // for graphics, so those lines name the child alone.
    EXPECT_EQ(enginetest::Trace(), (std::vector<std::string>{"Parent.0", "Child.0", "Parent.1", "Child.1", "Parent.2",
                                                             "Child.2", "Parent.layout done", "Child.layout done",
                                                             "Child.3", "Child.4", "Child.graphic done"}));
}

TEST_F(UiTest, ToggleGroupKeepsOneToggleOn) {
    auto* group = Place("Group", root(), {0, 0}, {300, 100})->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        auto* toggle =
            PlaceWith<Toggle>("Toggle", group->transform(), {static_cast<float>(i * 100 - 100), 0}, {90, 90});
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable changes, while the event list
        // is shared by all three listeners.
        toggle->onValueChanged().AddListener(
            [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    group->EnsureValidState();
    ASSERT_TRUE(toggles[0]->isOn()) << "with switch-off refused, the first toggle is turned on";
    // Turning on the first toggle may have reported events of its own; clearing them leaves only
    // what the next change causes.
    events.clear();

    toggles[2]->SetIsOn(true);
    // The old toggle reports off before the new one reports on, so a listener never hears of two
    // being on at once.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn()) << "the last toggle on stays on";

    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());

    toggles[1]->SetIsOn(true);
    // Skipping the notification does not skip the group rule: toggle 1 still goes off.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
    toggles[0]->gameObject()->SetActive(false);
    // Toggle 0 left the group when its object was deactivated, so turning on toggle 1 no longer
    // switches it off.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn()) << "an inactive toggle is out of its group";
}

TEST_F(UiTest, SliderClampsRoundsAndReportsChanges) {
    auto* slider = PlaceWith<Slider>("Slider", root(), {0, 0}, {200, 20});
    RectTransform* fill = Place("Fill", slider->transform(), {0, 0}, {0, 0});
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> changes;
    slider->onValueChanged().AddListener([&changes](float v) { changes.push_back(v); });

    struct Case {
        bool wholeNumbers;
        float input, expected;
    };
    // Input is clamped to 0 to 10. NaN compares false with both bounds, so it needs an answer of
    // its own, which is the minimum here. Whole-number mode rounds halves to the even neighbour:
    // 2.5 gives 2 but 3.5 gives 4.
    const std::vector<Case> cases = {
        {false, 15, 10}, {false, -3, 0},  {false, 2.5f, 2.5f}, {false, std::numeric_limits<float>::quiet_NaN(), 0},
        {true, 2.5f, 2}, {true, 3.5f, 4}, {true, 3.4f, 3},     {true, 9.6f, 10},
    };
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.wholeNumbers);
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.input << (c.wholeNumbers ? " whole" : "");
    }
    changes.clear();
    // The last table row left the value at 10 with whole numbers on, so both calls change nothing
    // and must stay silent. Reordering the table would break this check.
    slider->SetValue(10);
    slider->SetValue(10);
    slider->SetValueWithoutNotify(4);
    EXPECT_EQ(changes, (std::vector<float>{}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    // The fill is drawn by moving its right anchor, so 4 out of 10 puts anchorMax.x at 0.4.
    EXPECT_TRUE(Near(fill->anchorMax(), {0.4f, 1}));
    // The value 4 no longer fits, so it is clamped to 2. This reports a change although SetValue
    // was not called.
    slider->SetMaxValue(2);
    EXPECT_EQ(changes, (std::vector<float>{2})) << "a narrower range clamps the value and says so";
}

TEST_F(UiTest, ImageFillAmountAndNativeSize) {
    auto* image = PlaceWith<Image>("Image", root(), {0, 0}, {100, 100});
    // The amount is kept within 0 to 1, and NaN becomes 0 instead of passing through the clamp.
    for (auto [input, expected] : std::vector<std::pair<float, float>>{
             {-1, 0}, {0.3f, 0.3f}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}}) {
        image->SetFillAmount(input);
        EXPECT_FLOAT_EQ(image->fillAmount(), expected) << input;
    }
    auto texture = std::make_shared<Texture2D>(128, 64);
    // The sprite covers a quarter of its texture, so a native size of 64 by 32 can come only from
    // the sprite's rectangle and not from the 128 by 64 texture.
    image->SetSprite(std::make_shared<Sprite>("coin", texture, Rect{0, 0, 64, 32}));
    image->SetNativeSize();
    EXPECT_TRUE(Near(image->rectTransform()->sizeDelta(), {64, 32}));
    image->rectTransform()->SetSizeDelta({100, 100});
    image->SetPreserveAspect(true);
    // The sprite's 2:1 shape fits the 100 square at full width and half height, centred, so y
    // starts at -25.
    EXPECT_TRUE(SameRect(image->GetDrawingRect(), {-50, -25, 100, 50}));
}

// A tag is removed only if it is recognised and properly closed. Anything else, such as an unknown
// name, an unclosed tag or a bare comparison sign, has to stay readable as typed.
TEST_F(UiTest, RichTextStripsOnlyWellFormedTags) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<b>Win</b> <color=#ffcc00>100</color>", "Win 100"},
        {"<size=20>Big</size> <i>it</i>", "Big it"},
        {"<b><i>x</i></b>", "x"},
        {"<b>never closed", "<b>never closed"},
        {"5 < 6 and 7 > 2", "5 < 6 and 7 > 2"},
        {"<color=>x</color>", "<color=>x</color>"},
        {"<quad material=1 size=20 x=0 y=0 width=1 height=1/>coins", "coins"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Text::StripRichText(input), expected) << input;
    auto* label = PlaceWith<Text>("Label", root(), {0, 0}, {100, 20});
    label->SetText("<b>Hi</b>");
    EXPECT_EQ(label->visibleText(), "Hi");
    // The markup comes back because the visible text is worked out from the stored text, which
    // stripping leaves intact.
    label->SetSupportRichText(false);
    EXPECT_EQ(label->visibleText(), "<b>Hi</b>");
}

// Folds the check over the whole list with &&, so one type that cannot be copied makes the result
// false. An empty list would give true.
template <class... T>
constexpr bool AllCopyable() {
    return (std::is_copy_constructible_v<T> && ...);
}
// Stops the build as soon as a listed component loses its copy constructor. The message does not
// say which type failed.
static_assert(AllCopyable<RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, RawImage, Text, Button, Toggle,
                          ToggleGroup, Slider, Scrollbar, ScrollRect, InputField, Dropdown, HorizontalLayoutGroup,
                          VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter, Mask, RectMask2D,
                          EventSystem, EventTrigger, Shadow, Outline>(),
              "Instantiate copies components with their copy constructors");

TEST_F(UiTest, ComponentsAreCreatedByNameAndCopiedWithTheirReferences) {
    GameObject* object = GameObject::Create("ByName");
    for (const char* name :
         {"engine.RectTransform", "engine.Image", "engine.Button", "engine.ScrollRect", "engine.LayoutElement",
          "engine.VerticalLayoutGroup", "engine.Mask", "engine.CanvasGroup", "engine.InputField"})
        EXPECT_NE(object->AddComponent(name), nullptr) << name;
    // Adding a RectTransform by name also changes what transform() returns, so the object ends up
    // with a rectangle as its transform.
    EXPECT_NE(dynamic_cast<RectTransform*>(object->transform()), nullptr);

    const TypeInfo* type = TypeRegistry::Find("engine.Image");
    ASSERT_NE(type, nullptr);
    auto* image = object->GetComponent<Image>();
    // The field setter takes an untyped pointer. dynamic_cast to void* yields the address of the
    // complete object, whichever base the pointer refers to.
    type->FindField("fillAmount")->Set(dynamic_cast<void*>(image), Any(0.25f));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);

    auto* button = object->GetComponent<Button>();
    button->SetTargetGraphic(image);
    button->SetInteractable(false);
    GameObject* copy = Object::Instantiate(*object);
    auto* copiedButton = copy->GetComponent<Button>();
    // A reference to a component inside the copied object must point at the copy's counterpart,
    // not back at the original's image.
    EXPECT_EQ(copiedButton->targetGraphic(), copy->GetComponent<Image>());
    EXPECT_FALSE(copiedButton->interactable());
    EXPECT_FLOAT_EQ(copy->GetComponent<Image>()->fillAmount(), 0.25f);
}

TEST_F(UiTest, UiPrefabsLoadFromFiles) {
    // References are paths that begin with the prefab root's name. One without a component
    // resolves to the transform, as with the scroll content, while one with a component picks that
    // component on the object.
    constexpr const char* kPrefab = R"({"root": {"name": "Panel", "components": [
        {"type": "engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}},
        {"type": "engine.VerticalLayoutGroup", "fields": {"padding": {"left": 4, "top": 2}, "spacing": 3,
                                                           "childAlignment": "MiddleCenter"}},
        {"type": "engine.ScrollRect", "fields": {"content": {"ref": "Panel/Ok"}, "movementType": "Clamped"}}],
      "children": [{"name": "Ok", "components": [
        {"type": "engine.RectTransform", "fields": {"sizeDelta": [120, 40], "anchoredPosition": [0, -30]}},
        {"type": "engine.Image", "fields": {"color": "#FF000080", "type": "Filled", "fillAmount": 0.5}},
        {"type": "engine.Button", "fields": {"interactable": false, "colors": {"pressedColor": [0, 1, 0]},
                                              "targetGraphic": {"ref": "Panel/Ok", "component": "engine.Image"}}},
        {"type": "engine.Text", "fields": {"text": "<b>OK</b>", "fontSize": 20, "alignment": "MiddleCenter"}}]}]}})";
    std::shared_ptr<GameObject> prefab = PrefabFile::Load(kPrefab, "panel.prefab.json");
    ASSERT_TRUE(prefab);
    // Passing false keeps the stored anchored values under the new parent. Stretched over 800 by
    // 600 with a size delta of -20, the panel becomes 780 by 580.
    GameObject* panel = Object::Instantiate(*prefab, root(), false);
    auto* panelRect = dynamic_cast<RectTransform*>(panel->transform());
    ASSERT_NE(panelRect, nullptr);
    EXPECT_TRUE(SameRect(panelRect->rect(), {-390, -290, 780, 580}));
    auto* group = panel->GetComponent<VerticalLayoutGroup>();
    // The prefab gives only left and top; the sides it omits read as 0.
    EXPECT_EQ(group->padding(), (RectOffset{4, 0, 2, 0}));
    EXPECT_EQ(group->childAlignment(), TextAnchor::MiddleCenter);
    // Find works from the panel itself, so the path is "Ok" here, without the root name that the
    // prefab's references carry.
    GameObject* ok = panel->transform()->Find("Ok")->gameObject();
    EXPECT_EQ(panel->GetComponent<ScrollRect>()->content(), ok->transform());
    EXPECT_EQ(panel->GetComponent<ScrollRect>()->movementType(), ScrollRect::MovementType::Clamped);
    auto* okRect = static_cast<RectTransform*>(ok->transform());
    EXPECT_TRUE(Near(okRect->sizeDelta(), {120, 40}));
    auto* image = ok->GetComponent<Image>();
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    // The last two hex digits are alpha: 80 is 128 of 255. The pressed colour further down has
    // three components and gets an alpha of 1.
    EXPECT_FLOAT_EQ(image->color().a, 128 / 255.0f);
    auto* button = ok->GetComponent<Button>();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->colors().pressedColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(button->targetGraphic(), image) << "the copy's own image";
    EXPECT_EQ(ok->GetComponent<Text>()->visibleText(), "OK");
}

// Press and release flags last for one frame, while held keys and touches persist. A hook that
// runs before each update writes one string per frame, so an empty string is a frame in which
// nothing was seen.
TEST_F(UiTest, InputAgesWithTheFrames) {
    std::vector<std::string> frames;
    Engine::AddFrameHook(FramePhase::BeforeUpdate, [&frames] {
        std::string seen;
        if (Input::GetKeyDown(KeyCode::Space)) seen += "down ";
        if (Input::GetKey("space")) seen += "held ";
        if (Input::GetKeyUp(KeyCode::Space)) seen += "up ";
        // Phases are printed as numbers, so the expected strings rely on the enum order: 0 began,
        // 1 moved, 2 stationary, 3 ended, 4 cancelled.
        for (const Touch& t : Input::touches())
            seen += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + " ";
        if (Input::GetMouseButtonDown(0)) seen += "mouse-down ";
        if (Input::GetMouseButtonUp(0)) seen += "mouse-up ";
        frames.push_back(seen);
    });

    Input::InjectKey(KeyCode::Space, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)) << "seen before the next frame starts";
    Engine::RunFrames(2);
    Input::InjectKey(KeyCode::Space, false);
    Engine::RunFrames(2);
    // Two frames follow each injection. The press shows as down only in the first and the release
    // as up only in the third; by the fourth nothing is left.
    EXPECT_EQ(frames, (std::vector<std::string>{"down held ", "held ", "up ", ""}));
    EXPECT_THROW(Input::GetKey("no such key"), std::invalid_argument);

    frames.clear();
    Input::InjectTouch(3, {10, 10}, TouchPhase::Began);
    Input::InjectTouch(4, {50, 50}, TouchPhase::Began);
    Engine::RunFrames(2);
    Input::InjectTouch(3, {20, 15}, TouchPhase::Moved);
    Engine::Tick();
    EXPECT_TRUE(Near(Vector2(Input::mousePosition()), {20, 15})) << "the first touch moves the mouse";
    Input::InjectTouch(3, {20, 15}, TouchPhase::Ended);
    Input::InjectTouch(4, {50, 50}, TouchPhase::Canceled);
    Engine::RunFrames(2);
    // A touch with no new event turns stationary in the next frame, as finger 4 does while finger
    // 3 moves. Ended and cancelled touches are reported for one more frame and then vanish. Only
    // the first touch drives the mouse button, hence a single down and a single up.
    EXPECT_EQ(frames,
              (std::vector<std::string>{"3:0 4:0 mouse-down ", "3:2 4:2 ", "3:1 4:2 ", "3:3 4:4 mouse-up ", ""}));
    EXPECT_FALSE(Input::mousePresent()) << "touches move the mouse without making one present";
    Input::InjectMousePosition({1, 1});
    EXPECT_TRUE(Input::mousePresent());

    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(1, {0, 0}, TouchPhase::Began);
    Input::InjectTouch(2, {0, 0}, TouchPhase::Began);
    // With multi-touch off the second finger is dropped on arrival. Earlier touches were already
    // gone after the last two frames, so the count is exactly 1.
    EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace

using UiFiles = enginetest::EngineFixture;

TEST_F(UiFiles, RawImageRectLoadsFromAPrefab) {
    auto prefab = engine::PrefabFile::Load(R"({"root": {"name": "Art", "components": [
        {"type": "engine.RectTransform", "fields": {}},
        {"type": "engine.RawImage", "fields": {"uvRect": {"x": 0.25, "y": 0, "width": 0.5, "height": 1}}}]}})",
                                           "art.prefab");
    engine::GameObject* copy = engine::Object::Instantiate(*prefab);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<engine::RawImage>()->uvRect(), (engine::Rect{0.25f, 0, 0.5f, 1}));
    // Text where a number belongs must raise a file error instead of quietly falling back to a
    // default.
    EXPECT_THROW(engine::PrefabFile::Load(R"({"root": {"name": "Art", "components": [
        {"type": "engine.RawImage", "fields": {"uvRect": {"x": "left"}}}]}})",
                                          "bad.prefab"),
                 engine::SceneFileError);
}

// The pass runs from the first enabled root canvas and covers every root; a disabled, destroyed or
// reset-away canvas leaves it, and a nested canvas never runs it.
TEST_F(UiTest, TheFramePassCoversEveryEnabledRootCanvasOnce) {
    // Each stage sets a resolution different from the one before, so a canvas that the pass missed
    // keeps its old size and fails.
    auto fitted = [](RectTransform* rect) { return Near(rect->sizeDelta(), {800, 600}); };
    GameObject* second = GameObject::Create("Second");
    auto* secondRect = second->AddComponent<RectTransform>();
    second->AddComponent<Canvas>();
    RectTransform* nested = Place("Nested", root(), {0, 0}, {10, 10});
    nested->gameObject()->AddComponent<Canvas>();

    Screen::SetResolution(400, 300);
    Engine::Tick();
    EXPECT_TRUE(Near(root()->sizeDelta(), {400, 300}));
    EXPECT_TRUE(Near(secondRect->sizeDelta(), {400, 300}));
    // The nested canvas keeps its own 10 by 10 size; only root canvases are fitted to the screen.
    EXPECT_TRUE(Near(nested->sizeDelta(), {10, 10}));

    canvas->SetEnabled(false);  // the second canvas now runs the pass
    Screen::SetResolution(800, 600);
    Engine::Tick();
    EXPECT_TRUE(fitted(secondRect));
    // Removes the canvas that ran the last pass before the first one is enabled again, so the pass
    // has to move back. secondRect must not be used from here on.
    Object::DestroyImmediate(second);
    canvas->SetEnabled(true);
    Screen::SetResolution(640, 480);
    Engine::Tick();
    EXPECT_TRUE(Near(root()->sizeDelta(), {640, 480}));

    Engine::Reset();  // frees every object without disabling it
    // The fixture's canvas and root() went with the reset, so the remaining steps use only objects
    // created after it.
    GameObject* fresh = GameObject::Create("Fresh");
    auto* freshRect = fresh->AddComponent<RectTransform>();
    fresh->AddComponent<Canvas>();
    Screen::SetResolution(800, 600);
    Engine::Tick();
    EXPECT_TRUE(fitted(freshRect));
}
