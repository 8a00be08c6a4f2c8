#include "app/MainControl.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "engine/present/LogConsole.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/sdk/HttpBugReport.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedBugReport.h"
#include "lobby/social/QuillexBugReport.h"
#include "tools/devserver/DevServer.h"

#include <nlohmann/json.hpp>

#include <fstream>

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
    EXPECT_EQ(
        reporter_->CallsTo("Send"),
        (std::vector<engine::sdk::CallRecord>{{"Send",
                                               {"ga=BINGO", "na=Nova", "id=A-17", "ve=" + std::string(Config::Version),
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

// The report over HTTP to the devserver, which keeps it in its data folder.
class BugReportServerTest : public BugReportTest {
protected:
    void StartDevServer(const std::filesystem::path& dbFile) {
        server_ = std::make_unique<devserver::DevServer>(
            devserver::DevServer::Options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, dbFile, {}});
        ASSERT_GT(server_->Start(), 0);
        engine::sdk::Platform::SetBugReporter(
            std::make_shared<engine::sdk::HttpBugReport>(server_->BaseUrl() + "macros/exec"));
    }
    void TearDown() override {
        BugReportTest::TearDown();
        server_.reset();
    }
    std::unique_ptr<devserver::DevServer> server_;
};

TEST_F(BugReportServerTest, TheReportIsStoredWithItsSecretsMaskedAndItsNumberComesFromTheAnswer) {
    const std::filesystem::path folder = engine::testing::FreshFolder("bug-report-server");
    StartDevServer(folder / "players.sqlite");
    user_->NickName = "Nova";
    engine::Log::Error(
        "Net",
        "refresh failed for eyJhbGciOiJIUzI1NiJ9.eyJzc2lkIjoxMn0.c2lnbmF0dXJlLXBhcnQ with password=hunter22"
        " and {\"jwt\":\"abc123\"} for nova@example.com, Authorization: Bearer zzz999");
    console_.Select(console_.lines().size() - 1);
    engine::LogCapture log;
    ASSERT_TRUE(Report());
    EXPECT_EQ(QuillexBugReport::LastSendError, "");
    EXPECT_EQ(QuillexBugReport::LastSuccessId, 1);
    EXPECT_TRUE(log.Contains("[回報錯誤成功:1]", engine::LogLevel::Info));

    std::ifstream file(folder / "bugreports.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    const auto stored = nlohmann::json::parse(line);
    EXPECT_EQ(stored["ga"], "BINGO");
    EXPECT_EQ(stored["na"], "Nova");
    EXPECT_EQ(stored["pl"], "Android");
    const std::string message = stored["ms"];
    for (const char* secret : {"eyJhbGciOiJIUzI1NiJ9", "hunter22", "abc123", "nova@example.com", "zzz999"})
        EXPECT_EQ(message.find(secret), std::string::npos) << secret << " in " << message;
    EXPECT_NE(message.find("refresh failed for *** with password=***"), std::string::npos) << message;

    // A second report gets the next number.
    ASSERT_TRUE(Report());
    EXPECT_EQ(QuillexBugReport::LastSuccessId, 2);
}

TEST_F(BugReportServerTest, AReportTheServerCannotKeepEndsWithItsReason) {
    StartDevServer({});  // a player store in memory: no data folder
    engine::Log::Error("Shop", "receipt refused");
    console_.Select(console_.lines().size() - 1);
    engine::LogCapture log;
    ASSERT_TRUE(Report());
    EXPECT_EQ(QuillexBugReport::LastSendError, "this server keeps no data folder for reports");
    EXPECT_EQ(QuillexBugReport::LastSuccessId, 0);
    EXPECT_TRUE(log.Contains("[回報錯誤失敗:this server keeps no data folder for reports]", engine::LogLevel::Warning));
}

}  // namespace
