/*
 * Checks the game id lookups, the update flags, the configured hosts and the platform folder
 * names. The path values are one shared object that several of these tests change through static
 * setters, so the fixture saves a copy before each test and puts it back afterwards. That keeps
 * the tests independent of their order.
 */
#include "engine/tests/EngineTestSupport.h"
#include "net/CommonVariable.h"

#include "engine/device/Application.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

namespace {

using Pellarine::Lobby::CommonVariable;
using Paths = CommonVariable::GameBundlePath;

class CommonVariableTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must be a copy: Values() hands out the live object that the setters modify.
        saved_ = Paths::Values();
    }
    void TearDown() override {
        Paths::Values() = saved_;
        EngineFixture::TearDown();
    }
    Paths saved_;
};

TEST_F(CommonVariableTest, GameIdsAreLookedUpByIndexAndById) {
    EXPECT_EQ(Paths::GetQorGameId(0), "200001");
    EXPECT_EQ(Paths::GetQorGameId(7), "200008");
    // An index past the end gives an empty string instead of throwing.
    EXPECT_EQ(Paths::GetQorGameId(8), "");
    EXPECT_EQ(Paths::GetGameIDIndex("200003"), 2);
    // The capture has to exist before the lookup that logs the warning.
    engine::LogCapture log;
    EXPECT_EQ(Paths::GetGameIDIndex("999999"), -1);
    EXPECT_TRUE(log.Contains("Input gameID not found : 999999", engine::LogLevel::Warning));

    // Replaces the whole list: "7" is stored as "7/", read back without the slash, and index 1 is
    // now out of range.
    Paths::SetGameFolder({"7"});
    EXPECT_EQ(Paths::Values().GameFolder, std::vector<std::string>{"7/"});
    EXPECT_EQ(Paths::GetQorGameId(0), "7");
    EXPECT_EQ(Paths::GetQorGameId(1), "");
}

TEST_F(CommonVariableTest, UpdateFlagsAreReplacedOnlyWhenTheLengthChanges) {
    // One flag is already held, so a list of length one is ignored and the old false stays; the
    // two flags below differ in length and are taken over.
    Paths::SetUpdateGames(std::vector<bool>{true});
    EXPECT_EQ(Paths::Values().UpdateGame, std::vector<bool>{false});
    Paths::SetUpdateGames(std::vector<bool>{true, false});
    EXPECT_EQ(Paths::Values().UpdateGame, (std::vector<bool>{true, false}));
    Paths::SetUpdateGames(1, true);
    EXPECT_EQ(Paths::Values().UpdateGame, (std::vector<bool>{true, true}));
    // With two flags the valid indexes are 0 and 1, and setting does not grow the list.
    EXPECT_THROW(Paths::SetUpdateGames(2, true), std::out_of_range);
}

TEST_F(CommonVariableTest, HostsComeFromTheSettingsAndBundlePathsFromTheBundleHost) {
    const auto& hosts = CommonVariable::IPConfig::Values();
    EXPECT_FALSE(hosts.LobbyHost.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(hosts.TokenGuide.rfind("http://", 0), 0u);
    EXPECT_EQ(hosts.FrontServiceHostArray.size(), 2u);
    EXPECT_EQ(hosts.SFSType, 2);
    EXPECT_EQ(Paths::Values().BundlePath, hosts.BundleHost);
    EXPECT_EQ(Paths::Values().GameIcon,
              std::vector<std::string>(3, "http://" + hosts.BundleHost + "/QOR_AssetBundle/"));
    Paths::SetBundleURL("http://other/");
    EXPECT_EQ(Paths::Values().BundlePath, "http://other/");
}

TEST_F(CommonVariableTest, PlatformFolderFollowsTheDevice) {
    // Linux is listed to show that a platform other than iOS and Android gets the Android folder.
    const std::tuple<engine::RuntimePlatform, const char*, const char*> cases[] = {
        {engine::RuntimePlatform::IPhonePlayer, "IOS/", "IOS"},
        {engine::RuntimePlatform::Android, "ANDROID/", "ANDROID"},
        {engine::RuntimePlatform::LinuxPlayer, "ANDROID/", "ANDROID"}};
    for (const auto& [platform, folder, name] : cases) {
        engine::Application::SetPlatform(platform);
        EXPECT_EQ(CommonVariable::PlatformFolder(), folder);
        EXPECT_EQ(CommonVariable::Platform(), name);
    }
}

}  // namespace
