#include "app/AppOptions.h"
#include "app/CasinoApp.h"
#include "app/Config.h"
#include "app/tests/LoginTestSupport.h"
#include "data/GameDatasManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// The program against the devserver, run twice on one data folder (the default one, as a player
// who gives no --data-dir has it) and one player store.
class ReturningPlayerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("returning-player");
        server_.emplace(devserver::DevServer::Options{engine::Settings::ContentDir(), CASINO_BUNDLE_DIR, 0,
                                                      folder_ / "devserver.sqlite", {}});
        ASSERT_GT(server_->Start(), 0);
    }
    void TearDown() override {
        Quit();
        server_->Stop();
        EngineFixture::TearDown();
    }

    // A fresh run of the program: nothing of the last one is left in memory.
    CasinoApp& Run() {
        Quit();
        engine::Application::Reset();
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 30);
        engine::Application::SetPersistentDataPath((folder_ / "data").string());
        PathSetting::streamingAssetsPath = "file://" CASINO_BUNDLE_DIR "/StreamingAssets";
        AppOptions options;
        options.server = server_->BaseUrl();
        out_.str("");
        app_ = std::make_unique<CasinoApp>(options, out_, err_);
        EXPECT_TRUE(app_->Start()) << err_.str();
        return *app_;
    }
    void Quit() {
        app_.reset();
        logintest::ResetSignInState();
    }
    bool Do(const std::string& command) { return app_->Execute(command) && app_->exitStatus() == 0; }

    std::filesystem::path folder_;
    std::optional<devserver::DevServer> server_;
    std::ostringstream out_, err_;
    std::unique_ptr<CasinoApp> app_;
};

TEST_F(ReturningPlayerTest, TheSecondRunLogsInWithTheStoredAccount) {
    Run();
    for (const char* command : {"expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
                                "expect panel shown: Choose a login",
                                "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
                                "expect dialog shown: Rules", "tap Canvas/LoginController/ObjRule/Confirm",
                                "expect stage shown: Lobby"})
        ASSERT_TRUE(Do(command)) << command << "\n" << err_.str() << out_.str();
    const std::vector<std::string> firstRun = server_->Requests();
    EXPECT_EQ(std::count(firstRun.begin(), firstRun.end(), "/LoginService/CreateAccount"), 1);

    Run();
    for (const char* command : {"expect button shown: Tap to log in", "tap Canvas/LoginController/LoginBtn",
                                "expect stage shown: Lobby", "expect credit: 1,000,000, level: 1"})
        ASSERT_TRUE(Do(command)) << command << "\n" << err_.str() << out_.str();
    const std::vector<std::string> both = server_->Requests();
    EXPECT_EQ(std::count(both.begin(), both.end(), "/LoginService/CreateAccount"), 1);  // no second account
    EXPECT_EQ(std::count(both.begin(), both.end(), "/LoginService/Login"), 2);
}

}  // namespace
