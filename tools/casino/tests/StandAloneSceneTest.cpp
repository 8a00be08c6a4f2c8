// A slot game's scene opened by the test loader without the lobby: the whole program in this
// process against the devserver on a loop-back port, twice on one data folder.
#include "app/CasinoApp.h"
#include "core/Injector.h"
#include "data/GameDatasManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "tools/ProgramParts.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

class StandAloneSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        work_ = engine::testing::FreshFolder("casino-stand-alone");
        devserver::DevServer::Options serverOptions{
            engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, work_ / "players.sqlite", {}};
        serverOptions.keptRequests = 4096;
        serverOptions.slotSeed = 1;
        serverOptions.developer = true;  // the development token service
        server_ = new devserver::DevServer(serverOptions);
        ASSERT_GT(server_->Start(), 0);
        // The loader's folder as the build makes it: Crullen's bundle as scene-slot, beside the
        // language bundle.
        std::filesystem::create_directories(work_ / "scene-bundle");
        std::filesystem::copy_file(engine::BuildPaths::Bundles() / "200032", work_ / "scene-bundle" / "scene-slot");
        std::filesystem::copy_file(engine::BuildPaths::Bundles() / "lang.eng", work_ / "scene-bundle" / "lang.eng");
        PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
        JoinProgramParts();
    }
    static void TearDownTestSuite() {
        server_->Stop();
        delete server_;
        server_ = nullptr;
    }
    // One start of the program on the loader's folder, running `lines`; what it printed when one
    // failed.
    static std::string Start(const std::vector<std::string>& lines) {
        // The tours' clock: the game at eight times the wall clock, its exchanges with the server on the wall.
        engine::Engine::UseRealClock(8);
        AppOptions options;
        options.dataDir = work_ / "data";
        options.server = server_->BaseUrl();
        options.sceneBundleDir = work_ / "scene-bundle";
        options.quitAfter = 240;
        std::ostringstream out, err;
        std::string failed;
        {
            CasinoApp app(options, out, err);
            if (!app.Start()) failed = "no start: " + err.str();
            for (const std::string& line : lines) {
                if (!failed.empty()) break;
                if (!app.Execute(line) || app.exitStatus() != 0) failed = line + " failed:\n" + out.str() + err.str();
            }
        }
        // The program's scenes, singletons and the game's container go with it, as they do when a
        // process ends.
        Injector::Release();
        engine::Engine::Reset();
        // The player of this run goes with it: the next suite logs in afresh.
        GameDatasManager::Reset();
        return failed;
    }
    static size_t Asked(const std::string& path) {
        const std::vector<std::string> requests = server_->Requests();
        return static_cast<size_t>(std::count(requests.begin(), requests.end(), path));
    }

    static inline std::filesystem::path work_;
    static inline devserver::DevServer* server_ = nullptr;
};

const std::vector<std::string> kSpins = {
    "tap UI/SpinButton/Spin", "expect game: 200032, state: Spin", "expect game: 200032, state: Idle, scene: Base",
    "tap UI/SpinButton/Spin", "expect game: 200032, state: Spin", "expect game: 200032, state: Idle, scene: Base",
};

TEST_F(StandAloneSceneTest, TheGamePlaysOnItsOwnAndSignsInAgainWithTheAccountItMade) {
    std::vector<std::string> first = {"expect gui button: Load Scene", "gui Load Scene",
                                      "expect game: 200032, state: Idle, scene: Base",
                                      "expect bar: credit 1,000,000, bet 25, win 0"};
    first.insert(first.end(), kSpins.begin(), kSpins.end());
    EXPECT_EQ(Start(first), "");
    EXPECT_EQ(Asked("/ServiceToken/LoginService/CreateAccount"), 1u);
    EXPECT_EQ(Asked("/ServiceToken/LoginService/LoginRequest"), 1u);
    // The init and two spins, each taken with the token the game signed in for.
    EXPECT_EQ(Asked("//ServerService/postMessage"), 3u);

    std::vector<std::string> again = {"expect gui button: Load Variant Bundle", "gui Load Variant Bundle",
                                      "gui Load Scene", "expect game: 200032, state: Idle, scene: Base"};
    again.insert(again.end(), kSpins.begin(), kSpins.end());
    EXPECT_EQ(Start(again), "");
    EXPECT_EQ(Asked("/ServiceToken/LoginService/CreateAccount"), 1u);
    EXPECT_EQ(Asked("/ServiceToken/LoginService/LoginRequest"), 2u);
    EXPECT_EQ(Asked("//ServerService/postMessage"), 6u);
}

}  // namespace
