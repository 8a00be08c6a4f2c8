/*
 * Checks how the player's language is chosen, stored and announced, and how texts are looked up in
 * it. Initialize settles the language from the stored preference or the device and writes the
 * result back; SetLanguage switches it later and tells the listeners in a fixed order. Text
 * lookups read the current language at the time of the call. Preferences, hooks, listeners and
 * tables are global state, so the fixture resets them around each test.
 */
#include "core/EventManager.h"
#include "data/CSSettingsV3.h"
#include "data/LobbyShellHooks.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/SystemString.h"
#include "engine/assets/Resources.h"
#include "engine/device/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::SystemLanguage;

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = engine::testing::FreshFolder("language");
        // A preferences file in a fresh folder guarantees that no language choice is left over
        // from an earlier run.
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        LanguageManager::ResetForTests();
        SystemString::ResetForTests();
        LobbyShellHooks::Instance() = {};
        Common::Event::EventManager::ExInitialize();
    }
    void TearDown() override {
        engine::DeviceInfo::SetSystemLanguage(SystemLanguage::English);
        // The hooks hold lambdas that refer to locals of the test body, which are gone by now; a
        // later switch must not call them.
        LobbyShellHooks::Instance() = {};
        Common::Event::EventManager::ExInitialize();  // drops the listeners that point into this test
        LanguageManager::ResetForTests();
        SystemString::ResetForTests();
        CSSettingsV3::Reset();
        engine::Resources::SetRoot({});
        // The preferences file lies inside the folder, so it is closed before the folder is
        // deleted.
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(LanguageTest, TheStoredChoiceWinsElseTheDeviceLanguageDecidesAndIsStored) {
    struct Case {
        int32_t stored;  // 0: nothing stored
        SystemLanguage device;
        LanguageType expected;
    };
    // Traditional Chinese maps to TCH, while simplified and unspecified Chinese fall back to
    // English, as do German and Unknown. A stored 4 beats a Spanish device and gives PLI; a stored
    // 9 is no accepted language, so the Portuguese device decides.
    for (const Case& c :
         {Case{0, SystemLanguage::Spanish, LanguageType::SPA},
          Case{0, SystemLanguage::ChineseTraditional, LanguageType::TCH},
          Case{0, SystemLanguage::ChineseSimplified, LanguageType::ENG},
          Case{0, SystemLanguage::Chinese, LanguageType::ENG}, Case{0, SystemLanguage::Portuguese, LanguageType::POR},
          Case{0, SystemLanguage::Unknown, LanguageType::ENG}, Case{0, SystemLanguage::German, LanguageType::ENG},
          Case{4, SystemLanguage::Spanish, LanguageType::PLI},
          Case{9, SystemLanguage::Portuguese, LanguageType::POR}}) {
        // The last two digits of the trace give the stored value and the digits before them the
        // device language.
        SCOPED_TRACE(static_cast<int>(c.device) * 100 + c.stored);
        // Initialize stores its result, so without this wipe a case with nothing stored would read
        // the language of the case before.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored != 0) engine::PlayerPrefs::SetInt("PlayerLanguage", c.stored);
        engine::DeviceInfo::SetSystemLanguage(c.device);
        int32_t controller = 0;
        LobbyShellHooks::Instance().setLanguageControllerType = [&](int32_t language) { controller = language; };
        LanguageManager::Initialize();
        EXPECT_EQ(LanguageManager::GetLanguageType(), c.expected);
        EXPECT_EQ(controller, static_cast<int32_t>(c.expected));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerLanguage"), static_cast<int32_t>(c.expected));
    }
}

TEST_F(LanguageTest, ASwitchTellsTheLobbyThenTheGameHookThenTheControllerThenTheBridge) {
    std::vector<std::string> order;
    auto& hooks = LobbyShellHooks::Instance();
    hooks.languageControllerOnChange = [&](int32_t language) { order.push_back("hook " + std::to_string(language)); };
    hooks.setLanguageControllerType = [&](int32_t language) {
        order.push_back("controller " + std::to_string(language));
    };
    hooks.bridgeOnLanguageChange = [&](int32_t language) { order.push_back("bridge " + std::to_string(language)); };
    std::function<std::string(int32_t)> getString;
    hooks.setGetStringDelegate = [&](std::function<std::string(int32_t)> getter) { getString = std::move(getter); };
    Common::Event::EventManager::LobbyEvent()->AddCallback(
        Common::Event::EventTable::LobbyUpdate::ChangeLanguage, [&](const Common::Event::EventParam& param) {
            // The listener also records the language in force while it runs: "lobby 5 now 5" shows
            // that the switch is made before the event goes out.
            order.push_back("lobby " + std::to_string(param->at(0).As<int32_t>()) + " now " +
                            std::to_string(static_cast<int32_t>(LanguageManager::GetLanguageType())));
        });
    LanguageManager::Initialize();
    // Initialize already reports the language to the controller; those entries do not belong to
    // the switch under test.
    order.clear();
    TableManager::AddTable(R"({"ClassName": "#gamelang", "Sheets": {"u": {"ClassName": "#Ui", "Rows": [
        {"Id": 3, "Eng": "Bet", "Tch": "押注"}]}}})",
                           false);
    LanguageManager::SetLanguage(LanguageType::TCH);
    EXPECT_EQ(order, (std::vector<std::string>{"lobby 5 now 5", "hook 5", "controller 5", "bridge 5"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerLanguage"), 5);
    ASSERT_TRUE(getString);
    // The getter handed out earlier follows the switch: id 3 now answers from the "Tch" column. An
    // id without a row gives an empty string.
    EXPECT_EQ(getString(3), "押注");
    EXPECT_EQ(getString(4), "");
}

TEST_F(LanguageTest, SystemStringsComeFromTheBuiltInCopyInTheCurrentLanguage) {
    EXPECT_EQ(SystemString::GetString(1), "");  // before Init
    std::filesystem::create_directories(folder_ / "resources");
    // A row is an id followed by its texts by position: English 1, Spanish 2, Portuguese 3,
    // traditional Chinese 5. Row 1 ends after Portuguese, so TCH finds nothing there and gets "",
    // not the English text. The sheet "other" is a bare number and must not upset the reader.
    std::ofstream(folder_ / "resources" / "system_string.json")
        << R"({"sheets": {"#string": {"rows": [[1, "OK", "Aceptar", "Confirmar"], [17, "Error", "", "", "", "錯誤"]]},
              "other": 1}})";
    engine::Resources::SetRoot(folder_ / "resources");
    SystemString::Init();
    struct Case {
        LanguageType language;
        int32_t id;
        const char* text;
    };
    for (const Case& c : {Case{LanguageType::ENG, 1, "OK"}, Case{LanguageType::SPA, 1, "Aceptar"},
                          Case{LanguageType::POR, 1, "Confirmar"}, Case{LanguageType::TCH, 1, ""},
                          Case{LanguageType::TCH, 17, "錯誤"}, Case{LanguageType::ENG, 99, ""}}) {
        SCOPED_TRACE(c.id);
        LanguageManager::SetLanguageForTests(c.language);
        EXPECT_EQ(SystemString::GetString(c.id), c.text);
    }
}

}  // namespace
