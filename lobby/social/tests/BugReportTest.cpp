#include "app/MainControl.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "engine/present/LogConsole.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedBugReport.h"
#include "lobby/social/QuillexBugReport.h"

namespace {

class BugReportTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        engine::sdk::Platform::SetBugReporter(reporter_);
        QuillexBugReport::BindHooks();
        MainControl::logConsole = &console_;
    }
    void TearDown() override {
        MainControl::logConsole = nullptr;
        MainControl::bugReport = {};
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // Runs the report command to its end, noting whether the console was shown when each frame was drawn.
    bool Report(std::vector<bool>* shownWhenDrawn = nullptr) {
        const int hook = engine::Engine::AddFrameHook(engine::FramePhase::AfterLateUpdate, [this, shownWhenDrawn] {
            if (shownWhenDrawn) shownWhenDrawn->push_back(console_.show);
        });
        engine::CoroutineHandle sending = CoroutineV2::StartCoroutine(MainControl::SendBug());
        const bool ended = RunUntil([&] { return !sending.IsRunning(); });
        engine::Engine::RemoveFrameHook(hook);
        return ended;
    }

    std::shared_ptr<engine::sdk::ScriptedBugReport> reporter_ = std::make_shared<engine::sdk::ScriptedBugReport>();
    engine::LogConsole console_;
};

TEST_F(BugReportTest, WithoutASelectedLineNothingIsSent) {
    engine::LogCapture log;
    engine::Log::Warning("Test", "something odd");
    ASSERT_TRUE(Report());
    EXPECT_EQ(reporter_->CountCalls("Send"), 0u);
    EXPECT_TRUE(log.Contains("請先選擇一條記錄做回報!", engine::LogLevel::Warning));
}

TEST_F(BugReportTest, TheSelectedLineGoesWithThePlayerAndTheConsoleHidesForOneFrame) {
    user_->NickName = "Nova";
    user_->Id = "A-17";
    engine::Log::Error("Shop", "receipt refused");
    engine::Log::Warning("Lobby", "later line");
    const std::vector<engine::LogConsole::Line> lines = console_.lines();
    ASSERT_GE(lines.size(), 2u);
    console_.Select(lines.size() - 2);
    engine::LogCapture log;
    std::vector<bool> shown;
    ASSERT_TRUE(Report(&shown));
    EXPECT_EQ(reporter_->CallsTo("Send"),
              (std::vector<engine::sdk::CallRecord>{{"Send", {"ga=BINGO", "na=Nova", "id=A-17", "ve=" + std::string(Config::Version),
                                                              "pl=Android", "ms=Shop: receipt refused", "st=", "dl=0"}}}));
    ASSERT_GE(shown.size(), 2u);
    EXPECT_FALSE(shown[0]);
    EXPECT_TRUE(shown[1]);
    EXPECT_TRUE(console_.show);
    EXPECT_TRUE(log.Contains("[回報錯誤成功:1]", engine::LogLevel::Info));
}

TEST_F(BugReportTest, AReportBeforeLoginIsAnonymousAndAFailureIsLogged) {
    engine::Log::Error("Net", "No Response.(-1)");
    console_.Select(console_.lines().size() - 1);
    reporter_->results.Push(engine::sdk::ScriptedBugReport::Failure("quota exceeded"));
    engine::LogCapture log;
    ASSERT_TRUE(Report());
    ASSERT_EQ(reporter_->CountCalls("Send"), 1u);
    const std::vector<std::string> fields = reporter_->CallsTo("Send")[0].args;
    EXPECT_EQ(fields[1], "na=");
    EXPECT_EQ(fields[2], "id=");
    EXPECT_TRUE(log.Contains("[回報錯誤失敗:quota exceeded]", engine::LogLevel::Warning));
    // A selection outside the list selects nothing.
    console_.Select(1u << 20);
    EXPECT_FALSE(console_.selectedLine().has_value());
}

}  // namespace
