#include "engine/device/BuildFlags.h"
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
        previousLevel_ = engine::Log::MinimumLevel();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::BuildFlags::SetDebugBuild(false);
        engine::Log::SetMinimumLevel(previousLevel_);
        engine::Log::SetConsoleEnabled(true);
        EngineFixture::TearDown();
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

    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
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

}  // namespace
