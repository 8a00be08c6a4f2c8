/*
 * Checks the immediate-mode GUI: behaviours issue draws and controls from OnGUI, and the tests
 * read back the lists that GUI kept of the latest pass. Painter covers textures, depth and the
 * place of the pass in the frame; Panel covers controls, scaling and player input. Simulated input
 * is given between two ticks and answered during the next tick's OnGUI, so a test must call Tick
 * before it looks at the result.
 */
#include "EngineTestSupport.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/ui/GUI.h"

#include <memory>

using namespace engine;
using enginetest::Record;
using enginetest::Trace;

namespace {

class GuiTest : public enginetest::EngineFixture {};

// Draws its texture at its depth in every pass, and notes the frame's phases around it.
class Painter : public Behaviour {
public:
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(4, 2);
    int32_t drawDepth = 0;

protected:
    void LateUpdate() override { Record(name() + ".LateUpdate"); }
    void OnGUI() override {
        // Notes the depth before setting its own, so the trace shows what the behaviour before it
        // left.
        Record(name() + ".OnGUI depth " + std::to_string(GUI::depth()));
        GUI::SetDepth(drawDepth);
        GUI::DrawTexture(Rect{1, 2, 3, 4}, texture, ScaleMode::ScaleToFit, false);
    }
};

TEST_F(GuiTest, EnabledBehavioursOnActiveObjectsDrawOncePerFrameAfterLateUpdate) {
    auto* first = GameObject::Create("A")->AddComponent<Painter>();
    first->drawDepth = 5;
    auto* off = GameObject::Create("Off")->AddComponent<Painter>();
    off->SetEnabled(false);
    GameObject* hiddenParent = GameObject::Create("Hidden");
    // The child itself stays active; switching off its parent has to be enough to keep its Painter
    // silent.
    GameObject* hidden = GameObject::Create("Child");
    hidden->transform()->SetParent(hiddenParent->transform());
    hidden->AddComponent<Painter>();
    hiddenParent->SetActive(false);
    int32_t frameHookSaw = -1;
    // Shows that the GUI pass comes before the AfterLateUpdate hooks: in the last tick the hook
    // must already see both draws.
    Engine::AddFrameHook(FramePhase::AfterLateUpdate,
                         [&] { frameHookSaw = static_cast<int32_t>(GUI::draws().size()); });

    Engine::Tick();
    // Depth starts each pass at 0; a behaviour's change carries to the next one in the pass.
    auto* second = GameObject::Create("B")->AddComponent<Painter>();
    second->drawDepth = -1;
    Trace().clear();
    Engine::Tick();

    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"A.LateUpdate", "B.LateUpdate", "A.OnGUI depth 0", "B.OnGUI depth 5"}));
    // A draws in both ticks, so a list that was not emptied between them would hold three entries.
    ASSERT_EQ(GUI::draws().size(), 2u) << "the list holds this pass only";
    EXPECT_EQ(frameHookSaw, 2);
    const GUIDraw& draw = GUI::draws()[0];
    EXPECT_EQ(draw.position, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(draw.texture, first->texture);
    EXPECT_EQ(draw.scaleMode, ScaleMode::ScaleToFit);
    EXPECT_FALSE(draw.alphaBlend);
    EXPECT_EQ(draw.depth, 5);
    EXPECT_EQ(GUI::draws()[1].depth, -1);
    EXPECT_EQ(GUI::depth(), -1) << "readable after the pass";
}

TEST_F(GuiTest, DrawingOutsideThePassOrWithoutATextureRecordsNothing) {
    auto* painter = GameObject::Create("A")->AddComponent<Painter>();
    // The object is still active and enabled, so it is the null texture that keeps the list empty.
    painter->texture = nullptr;
    Engine::Tick();
    EXPECT_TRUE(GUI::draws().empty());

    LogCapture log;
    GUI::DrawTexture(Rect{0, 0, 1, 1}, std::make_shared<Texture2D>(1, 1));
    EXPECT_TRUE(GUI::draws().empty());
    EXPECT_TRUE(log.Contains("outside the GUI pass", LogLevel::Error));
}

// A small panel: a disabled box, a button, a slider; it keeps what its controls answered.
class Panel : public Behaviour {
public:
    int32_t clicked = 0;
    float level = 10;
    bool disableAll = false;

protected:
    void OnGUI() override {
        GUI::ScaleAroundPivot(Vector2(2, 2), Vector2(100, 100));
        GUI::SetEnabled(!disableAll);
        GUI::Box(Rect{100, 100, 50, 20}, "frame");
        if (GUI::Button(Rect{110, 90, 10, 10}, "OK")) ++clicked;
        // The returned value is passed in again in the next frame, so level carries the slider's
        // position from pass to pass.
        level = GUI::HorizontalSlider(Rect{0, 0, 10, 1}, level, 0, 100);
    }
};

TEST_F(GuiTest, ControlsAreRecordedScaledAndAnswerAPlayersInputOnce) {
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    Engine::Tick();
    ASSERT_EQ(GUI::controls().size(), 3u);
    EXPECT_EQ(GUI::controls()[0].position, (Rect{100, 100, 100, 40}));
    // Scaled by 2 around (100, 100): x is 100 + (110 - 100) * 2 = 120, y is 100 + (90 - 100) * 2 =
    // 80, and the size doubles.
    EXPECT_EQ(GUI::controls()[1].position, (Rect{120, 80, 20, 20}));
    EXPECT_EQ(panel->clicked, 0);

    GUI::ClickButton("OK");
    // Sliders are counted apart from other controls: 0 means the first slider, though it is the
    // third control. 250 lies past the end of the range, so the panel gets 100.
    GUI::MoveSlider(0, 250);
    Engine::Tick();
    EXPECT_EQ(panel->clicked, 1);
    EXPECT_EQ(panel->level, 100) << "held to the slider's range";
    Engine::Tick();
    EXPECT_EQ(panel->clicked, 1) << "one click, one answer";

    // Disabled controls are still recorded but answer nothing: the button gives false and the
    // slider hands back the level it was given.
    panel->disableAll = true;
    GUI::ClickButton("OK");
    GUI::MoveSlider(0, 5);
    Engine::Tick();
    EXPECT_EQ(panel->clicked, 1);
    EXPECT_EQ(panel->level, 100);
    EXPECT_FALSE(GUI::controls()[1].enabled);

    // Outside the pass nothing is drawn and nothing is answered.
    EXPECT_FALSE(GUI::Button(Rect{}, "OK"));
    EXPECT_EQ(GUI::controls().size(), 3u);
}

}  // namespace
