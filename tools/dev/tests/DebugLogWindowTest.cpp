#include "engine/device/BuildFlags.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "tools/dev/DebugLogWindow.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class DebugLogWindowTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::BuildFlags::SetDebugBuild(false);
    }
    static std::vector<std::string> ListTexts(const DebugLogWindow& window) {
        std::vector<std::string> texts;
        const engine::Transform* list = window.transform()->Find("LogList");
        if (!list || !list->gameObject()->activeSelf()) return texts;
        for (int32_t i = 0; i < list->childCount(); ++i) {
            const std::string text = list->GetChild(i)->gameObject()->GetComponent<engine::Text>()->text();
            if (!text.empty()) texts.push_back(text);
        }
        return texts;
    }

    // The GUI pass's control with this text, as the headless presenter lists it; null without one.
    static const engine::GUIControl* Drawn(std::string_view text) {
        for (const engine::GUIControl& control : engine::GUI::controls())
            if (control.text == text) return &control;
        return nullptr;
    }
    // The pointer at a point of the GUI pass (y from the top), for the next frame.
    static void PointAt(float x, float y) {
        engine::Input::InjectMousePosition({x, static_cast<float>(engine::Screen::height()) - y});
    }

    enginetest::ScopedLogLevel infoLevel_{engine::LogLevel::Info};
};

TEST_F(DebugLogWindowTest, OutsideADevelopmentBuildItRemovesItselfAndCollectsNothing) {
    const engine::Ref<DebugLogWindow> window(DebugLogWindow::Create());
    engine::Engine::RunFrames(1);
    engine::Log::Warning("Lobby", "after the start");
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(window);
}

TEST_F(DebugLogWindowTest, KeepsEveryThreadsLinesWithTheirLevelMaskedAndListsTheNewest) {
    engine::BuildFlags::SetDebugBuild(true);
    const engine::Ref<DebugLogWindow> window(DebugLogWindow::Create());
    engine::Engine::RunFrames(1);
    std::thread worker([] { engine::Log::Error("Host", "socket closed, Bearer s3cr3t-value"); });
    worker.join();
    engine::Log::Warning("WebService", R"(reply {"token": "abc123", "mail": "kim@mail.example"})");
    for (int i = 0; i < 10; ++i) engine::Log::Info("Spin", "round " + std::to_string(i));
    engine::Engine::RunFrames(1);

    ASSERT_TRUE(window);
    ASSERT_EQ(window->logs.size(), 12u);
    EXPECT_EQ(DebugLogWindow::LineText(window->logs[0]), "[Error] Host: socket closed, Bearer ***");
    EXPECT_EQ(DebugLogWindow::LineText(window->logs[1]),
              R"([Warning] WebService: reply {"token": "***", "mail": "***"})");
    EXPECT_EQ(window->displayPosition.y, 1200);

    // Closed, the console sees no list; open, the newest lines, oldest of them first.
    EXPECT_TRUE(ListTexts(*window).empty());
    window->SetDisplay(true);
    engine::Engine::RunFrames(1);
    const std::vector<std::string> shown = ListTexts(*window);
    ASSERT_EQ(shown.size(), DebugLogWindow::kShownLines);
    EXPECT_EQ(shown.front(), "[Log] Spin: round 2");
    EXPECT_EQ(shown.back(), "[Log] Spin: round 9");

    // "Clear" empties the list and leaves the scroll where it was; the next line moves it on.
    engine::GUI::ClickButton("Clear");
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(window->logs.empty());
    EXPECT_EQ(window->displayPosition.y, 1200);
    engine::Log::Info("Spin", "round 10");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(window->logs.size(), 1u);
    EXPECT_EQ(window->displayPosition.y, 1300);

    // Gone, the log no longer reaches it.
    engine::Object::DestroyImmediate(window->gameObject());
    engine::Log::Info("Spin", "after the window");
}

TEST_F(DebugLogWindowTest, TheTraceWindowFollowsThePointerOnlyWhileHeldByItsTitleStrip) {
    engine::BuildFlags::SetDebugBuild(true);
    DebugLogWindow* window = DebugLogWindow::Create();
    engine::Engine::RunFrames(1);
    for (int i = 0; i < 20; ++i)
        window->Log("round " + std::to_string(i), "trace " + std::to_string(i), DebugLogWindow::LogType::Log);
    window->SetDisplay(true);
    // Twenty rows in a list 300 high, scrolled on by 100 a line: drawn at its end.
    PointAt(50, 330);  // over the last row
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Drawn("round 4"), nullptr);
    ASSERT_NE(Drawn("round 19"), nullptr);
    EXPECT_EQ(Drawn("round 19")->position.y, 320);
    EXPECT_NE(Drawn("trace 19"), nullptr);  // the trace of the row under the pointer

    struct Step {
        float x, y;
        bool held;
        engine::Rect expected;
    };
    const engine::Rect start = window->windowRect;  // 240, 360, 560 x 200
    const Step steps[] = {
        {300, 450, true, start},                  // pressed below the strip: no drag
        {400, 500, true, start},                  // ...nor while that press is held
        {300, 370, false, start},                 // released, over the strip
        {300, 370, true, start},                  // pressed on the strip
        {400, 420, true, {340, 410, 560, 200}},   // the window follows
        {380, 400, true, {320, 390, 560, 200}},   // and follows back
        {380, 400, false, {320, 390, 560, 200}},  // released
        {600, 700, false, {320, 390, 560, 200}},  // the pointer alone moves nothing
        {900, 395, true, {320, 390, 560, 200}},   // a press right of the window misses the strip
    };
    for (const Step& step : steps) {
        PointAt(step.x, step.y);
        engine::Input::InjectMouseButton(0, step.held);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(window->windowRect.x, step.expected.x) << step.x << ", " << step.y;
        EXPECT_EQ(window->windowRect.y, step.expected.y) << step.x << ", " << step.y;
    }
    // The presenter draws the window where it was left.
    ASSERT_NE(Drawn("TraceStake"), nullptr);
    EXPECT_EQ(Drawn("TraceStake")->position.x, 320);
    EXPECT_EQ(Drawn("TraceStake")->position.y, 390);
    engine::Input::InjectMouseButton(0, false);
    engine::Object::DestroyImmediate(window->gameObject());  // its log sink goes with it
}

}  // namespace
