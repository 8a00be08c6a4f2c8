/*
 * Checks how the app picks its server, slot and storage addresses from a parsed service setting,
 * and what it does when that setting is incomplete, malformed or absent. The parsed setting and
 * the chosen server are static state in Config, so the fixture fills them before each test and
 * puts them back afterwards. Further tests cover the loading page's number formatting, the reading
 * of a local settings file and the override of the setting's host. Those last two also change
 * process-wide values and restore them by hand at their end.
 */
#include "app/Config.h"
#include "app/LoadingPage.h"
#include "app/SettingLoader.h"
#include "engine/device/Application.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace {

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setting has no qa or submit slot path and no bingo bundle path, which the tests
        // below rely on to see how gaps read. The pro storage path holds {1} twice, so a
        // replacement that stopped after the first would show.
        Config::LobbyInitSetting = ServiceSetting::FromResponseJson(R"({"serviceSetting":{
            "clearcache":"c7","fbrewards":5000,"submit":"0.9.0","isoldversion":true,"apppath":"store",
            "serverpath":{"pro":"P/","dev":"D/","qa":"Q/","submit":"S/"},
            "slotgamepath":{"pro":"sp","dev":"sd"},
            "storagepath":{"pro":"st/{1}/x/{1}","dev":"sdev","qa":"sqa","submit":"ssub"}}})");
    }
    void TearDown() override {
        // Config's members are static and outlive the fixture, so a server type left on QA would
        // change the addresses seen by the next test.
        Config::LobbyInitSetting.reset();
        Config::SetCurrentServer(ServerType::Pro);
    }
};

TEST_F(ConfigTest, EachEnvironmentChoosesItsAddresses) {
    struct Case {
        ServerType type;
        const char *lobby, *slot, *storage;
    };
    // Develop, SUBMIT and QA share the dev lobby and slot paths, and differ just in storage: QA
    // yields D/, sd and sqa, although the JSON has a Q/ entry. None and the undefined value 9 fall
    // back to the pro paths, where 1.1.10 replaces both {1} marks.
    const Case cases[] = {
        {ServerType::Pro, "P/", "sp", "st/1.1.10/x/1.1.10"},
        {ServerType::Develop, "D/", "sd", "sdev"},
        {ServerType::SUBMIT, "D/", "sd", "ssub"},
        {ServerType::QA, "D/", "sd", "sqa"},
        {ServerType::None, "P/", "sp", "st/1.1.10/x/1.1.10"},
        {static_cast<ServerType>(9), "P/", "sp", "st/1.1.10/x/1.1.10"},
    };
    for (const Case& c : cases) {
        // Names the server type in a failure message, since the expectations are the same lines
        // for every case.
        SCOPED_TRACE(static_cast<int>(c.type));
        Config::SetCurrentServer(c.type);
        EXPECT_EQ(Config::LobbyServerPath(), c.lobby);
        EXPECT_EQ(Config::SlotGameServerPath(), c.slot);
        EXPECT_EQ(Config::StoragePath(), c.storage);
    }
}

TEST_F(ConfigTest, TheServiceSettingFileReadsEveryKeyAndLeavesMissingOnesEmpty) {
    const ServiceSetting& s = *Config::LobbyInitSetting;
    EXPECT_EQ(s.clearcache, "c7");
    EXPECT_EQ(s.fbrewards, 5000);
    EXPECT_TRUE(s.isoldversion);
    EXPECT_EQ(s.apppath, "store");
    EXPECT_EQ(s.slotgamepath.qa, "");
    EXPECT_EQ(s.bingogamebundlepath, "");

    // A serverpath of the wrong type is tolerated and reads as empty paths. Refusal is kept for
    // text that does not parse and for a serviceSetting that is missing or not an object.
    const ServiceSetting empty = ServiceSetting::FromResponseJson(R"({"serviceSetting":{"serverpath":7}})");
    EXPECT_EQ(empty.serverpath.pro, "");
    EXPECT_FALSE(empty.isoldversion);
    // Text that does not read, and JSON without the setting's object, are both refused.
    for (const char* body : {"{broken", "[1]", "{}", R"({"serviceSetting":5})", R"({"serviceSetting":null})",
                             R"({"serviceSetting":[{"apppath":"x"}]})", R"({"ServiceSetting":{}})"})
        EXPECT_THROW(ServiceSetting::FromResponseJson(body), std::invalid_argument) << body;

    // The version's dots become dashes in the file name, 1.1.10 giving 1-1-10, and the argument
    // ends up as the v query value.
    EXPECT_EQ(Config::ServiceSettingFile(1700000000), "ServiceSetting/service_setting_1-1-10.json?v=1700000000");
}

TEST_F(ConfigTest, WithoutAServiceSettingEveryAddressIsEmpty) {
    Config::LobbyInitSetting.reset();
    EXPECT_EQ(Config::LobbyServerPath(), "");
    EXPECT_EQ(Config::SlotGameServerPath(), "");
    EXPECT_EQ(Config::StoragePath(), "");
}

using LoadingPageTest = enginetest::EngineFixture;

TEST_F(LoadingPageTest, ProgressIsCappedAndTheSlotLabelHasThreeDigits) {
    auto* page = engine::GameObject::Create("LoadingPage")->AddComponent<LoadingPage>();
    auto label = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); };
    page->LoadProgress = label("LoadProgress");
    page->SlotGameLoadProgress = label("SlotGameLoadProgress");
    page->LoadProgressBar = engine::GameObject::Create("Bar")->AddComponent<engine::Slider>();
    page->LoadingBar = engine::GameObject::Create("LoadingBar");
    page->GameLoadingBar = engine::GameObject::Create("GameLoadingBar");
    // Values above 100 are clamped before they reach the labels and the bar: 150 shows 100 and
    // fills the bar to 1.0. The slot label pads to three digits, so 7 reads 007 while the bar
    // stands at 0.07.
    const std::tuple<int, const char*, const char*, float> cases[] = {
        {7, "7", "007", 0.07f}, {45, "45", "045", 0.45f}, {100, "100", "100", 1.0f}, {150, "100", "100", 1.0f}};
    for (const auto& [value, plain, digits, bar] : cases) {
        page->SetLoadProgress(value);
        EXPECT_EQ(page->LoadProgress->text(), plain);
        EXPECT_EQ(page->SlotGameLoadProgress->text(), digits);
        EXPECT_FLOAT_EQ(page->LoadProgressBar->value(), bar);
    }
    page->SetLoadingBarStatus(LoadingPage::LoadingBarStatus::Game);
    EXPECT_FALSE(page->LoadingBar->activeSelf());
    EXPECT_TRUE(page->GameLoadingBar->activeSelf());
    // A status outside the enum must not hide the bar that is already showing.
    page->SetLoadingBarStatus(static_cast<LoadingPage::LoadingBarStatus>(5));
    EXPECT_TRUE(page->GameLoadingBar->activeSelf());
}

}  // namespace

namespace {

TEST(SettingLoaderTest, ReadsTheWholeFileOrNothingWhenThereIsNone) {
    const std::filesystem::path folder = engine::testing::FreshFolder("settingloader");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader reads it.
    std::ofstream(folder / "local.json") << "{\"a\":\"é\"}\n";
    SettingLoader loader;
    loader.fileName = "local.json";
    loader.filePath = folder.string();
    EXPECT_EQ(loader.GetSettings(), "{\"a\":\"é\"}\n");
    loader.fileName = "absent.json";
    EXPECT_EQ(loader.GetSettings(), "");

    // Without a path it reads from the data folder.
    engine::Application::SetPersistentDataPath(folder.string());
    loader.fileName = "local.json";
    loader.filePath.reset();
    EXPECT_EQ(loader.GetSettings(), "{\"a\":\"é\"}\n");
    engine::Application::SetPersistentDataPath("");
}

TEST(ServiceSettingHostTest, TheServerGivenWinsOverTheSettingAndEndsWithASlash) {
    EXPECT_EQ(Config::ServiceSettingHost(), "http://127.0.0.1/");
    // Given without a closing slash; the URL expected next has one between the port and the
    // folder.
    Config::SetServiceSettingHost("http://127.0.0.1:8080");
    EXPECT_EQ(Config::ServiceSettingUrl(42), "http://127.0.0.1:8080/ServiceSetting/service_setting_1-1-10.json?v=42");
    Config::SetServiceSettingHost("");
}

}  // namespace
