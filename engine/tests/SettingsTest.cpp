#include "engine/runtime/Settings.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::Settings;

TEST(SettingsTest, AFolderSetAndAnOverrideGivenWinOverTheShippedFiles) {
    const std::filesystem::path folder = engine::testing::FreshFolder("settings");
    std::ofstream(folder / "lobby.json") << R"({"host": "https://remote.example/", "port": 80})";
    Settings::SetDirectory(folder);
    EXPECT_EQ(Settings::Directory(), folder);
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "https://remote.example/");

    Settings::SetOverride("lobby", "host", nlohmann::json("http://127.0.0.1:9/"));
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "http://127.0.0.1:9/");
    EXPECT_EQ(Settings::Value<int>("lobby", "port", 0), 80);
    Settings::Reload();  // an override outlives the cache
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "http://127.0.0.1:9/");
    Settings::SetOverride("lobby", "host", std::nullopt);
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "https://remote.example/");

    Settings::SetDirectory({});
    EXPECT_EQ(Settings::Directory(), Settings::ContentDir() / "settings");
    EXPECT_THROW(Settings::Get("no-such-settings"), std::runtime_error);
}

}  // namespace
