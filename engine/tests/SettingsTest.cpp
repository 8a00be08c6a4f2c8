/*
 * Checks how settings are looked up: from a JSON file in the chosen folder, under overrides set
 * per file and key, and through typed reads that refuse a number the asked type can't hold.
 * Folder, overrides and cache are shared by the whole process, so these tests write a fresh
 * folder, point Settings at it and put the default folder back at the end. One test also reads
 * from a second thread while the main thread replaces the override and drops the cache.
 */
#include "engine/runtime/Settings.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Settings;

TEST(SettingsTest, AFolderSetAndAnOverrideGivenWinOverTheShippedFiles) {
    const std::filesystem::path folder = engine::testing::FreshFolder("settings");
    std::ofstream(folder / "lobby.json") << R"({"host": "http://127.0.0.1:8080/", "port": 80})";
    Settings::SetDirectory(folder);
    EXPECT_EQ(Settings::Directory(), folder);
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "http://127.0.0.1:8080/");

    Settings::SetOverride("lobby", "host", nlohmann::json("http://127.0.0.1:9/"));
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "http://127.0.0.1:9/");
    // The override replaces one key only; port still comes from the file beside it.
    EXPECT_EQ(Settings::Value<int>("lobby", "port", 0), 80);
    Settings::Reload();  // an override outlives the cache
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "http://127.0.0.1:9/");
    // An empty optional takes the override away, so the file's own host shows through again.
    Settings::SetOverride("lobby", "host", std::nullopt);
    EXPECT_EQ(Settings::Value<std::string>("lobby", "host", ""), "http://127.0.0.1:8080/");

    // An empty path means the default folder, the settings folder under ContentDir().
    Settings::SetDirectory({});
    EXPECT_EQ(Settings::Directory(), Settings::ContentDir() / "settings");
    EXPECT_THROW(Settings::Get("no-such-settings"), std::runtime_error);
}

// A file a caller holds stays as it was read while the cache is replaced under it.
TEST(SettingsTest, AHeldFileOutlivesAReloadAndAnOverride) {
    const std::filesystem::path folder = engine::testing::FreshFolder("settings-held");
    std::ofstream(folder / "held.json") << R"({"host": "http://127.0.0.1:8080/", "ports": [80, 443]})";
    Settings::SetDirectory(folder);

    const Settings::Document held = Settings::Get("held");
    // Both an override and a reload come after Get, so the held document would show either change
    // if it shared the cache's copy.
    Settings::SetOverride("held", "host", nlohmann::json("http://127.0.0.1:9/"));
    Settings::Reload();
    EXPECT_EQ(Settings::Value<std::string>("held", "host", ""), "http://127.0.0.1:9/");
    EXPECT_EQ(held->at("host").get<std::string>(), "http://127.0.0.1:8080/");
    EXPECT_EQ(held->at("ports").size(), 2u);

    // A reader on another thread while the main thread keeps replacing the file.
    std::thread reader([] {
        for (int i = 0; i < 200; ++i) {
            // A read must see a whole document at any moment, with the file's host or some
            // override's; the empty default would mean the key was not found.
            const std::string host = Settings::Value<std::string>("held", "host", "");
            if (host.empty()) ADD_FAILURE() << "read no host";
        }
    });
    for (int i = 0; i < 200; ++i) {
        Settings::SetOverride("held", "host", nlohmann::json("http://127.0.0.1:" + std::to_string(i) + "/"));
        Settings::Reload();
    }
    // The reader needs held.json in this folder, so it must finish before the folder is changed.
    reader.join();

    // Reload does not drop overrides, so this one has to be removed by hand.
    Settings::SetOverride("held", "host", std::nullopt);
    Settings::SetDirectory({});
}

TEST(SettingsTest, NumbersAreReadOnlyWhenTheMembersTypeHoldsThemExactly) {
    const std::filesystem::path folder = engine::testing::FreshFolder("settings-numbers");
    std::ofstream(folder / "numbers.json") << R"({"huge": 1e30, "wide": 4294967297, "half": 3.5, "whole": 7.0,
        "negative": -1, "flag": true, "text": "5", "big": 1e39, "port": 8080, "list": [1, 2.5]})";
    Settings::SetDirectory(folder);
    // 7.0 is written as a fraction but is whole, so an integer read takes it; 3.5 below is
    // refused.
    EXPECT_EQ(Settings::Value<int32_t>("numbers", "whole", 0), 7);
    EXPECT_EQ(Settings::Value<uint16_t>("numbers", "port", 0), 8080);
    // 4294967297 is 2^32 + 1: it fits 64 bits, while 32 bits would wrap it to 1.
    EXPECT_EQ(Settings::Value<int64_t>("numbers", "wide", 0), 4294967297);
    EXPECT_EQ(Settings::Value<double>("numbers", "half", 0), 3.5);
    EXPECT_EQ(Settings::Value<double>("numbers", "big", 0), 1e39);
    EXPECT_EQ(Settings::Value<std::vector<double>>("numbers", "list", {}), (std::vector<double>{1, 2.5}));
    // Only an absent key gives the fallback; a key with an unfit value throws.
    EXPECT_EQ(Settings::Value<int32_t>("numbers", "absent", 9), 9);

    struct Case {
        const char* key;
        std::function<void()> read;
    };
    // Here the value is out of range (8080 against int8_t's 127, -1 unsigned, 1e39 as a float),
    // loses its fraction (3.5, or 2.5 inside the list), or is no number at all (true, "5").
    const Case refused[] = {
        {"huge", [] { Settings::Value<int64_t>("numbers", "huge", 0); }},
        {"huge", [] { Settings::Value<int32_t>("numbers", "huge", 0); }},
        {"wide", [] { Settings::Value<int32_t>("numbers", "wide", 0); }},
        {"wide", [] { Settings::Value<uint32_t>("numbers", "wide", 0); }},
        {"half", [] { Settings::Value<int32_t>("numbers", "half", 0); }},
        {"negative", [] { Settings::Value<uint32_t>("numbers", "negative", 0); }},
        {"flag", [] { Settings::Value<int32_t>("numbers", "flag", 0); }},
        {"text", [] { Settings::Value<int32_t>("numbers", "text", 0); }},
        {"big", [] { Settings::Value<float>("numbers", "big", 0); }},
        {"port", [] { Settings::Value<int8_t>("numbers", "port", 0); }},
        {"list", [] { Settings::Value<std::vector<int32_t>>("numbers", "list", {}); }},
    };
    for (const Case& c : refused) {
        try {
            c.read();
            ADD_FAILURE() << c.key << " was read";
        } catch (const std::runtime_error& error) {
            // The message must lead to the spot, as in numbers.json: "huge".
            EXPECT_NE(std::string(error.what()).find(std::string("numbers.json: \"") + c.key + "\""), std::string::npos)
                << error.what();
        }
    }
    Settings::SetDirectory({});
}

}  // namespace
