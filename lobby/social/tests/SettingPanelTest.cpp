/*
 * Opens the settings panel through the panel manager, taps its buttons by their path in the
 * hierarchy and reads back labels, audio state, stored preferences and the current language. The
 * fixture sets the player id, the music and the string table before a panel opens, and afterwards
 * puts back the server, lobby mode and language, which are static and outlive a test. The two
 * logout tests catch the Home event and hold on to the function it carries, to show that a player
 * in a game leaves by way of the lobby.
 */
#include "app/LoginController.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "app/tests/LobbyLayoutChecks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "core/audio/CSAudio.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "data/tables/LanguageManager.h"
#include "engine/object/Transform.h"
#include "engine/runtime/BuildPaths.h"
#include "lobby/social/SettingPanel.h"
#include "lobby/social/SocialPanels.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

using Common::Event::EventTable::LobbyUpdate;

class SettingPanelTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        // The panel's own labels speak the string book as it ships.
        std::ifstream book(engine::BuildPaths::Content() / "bundles" / "table_string" / "string.json");
        // The iterator pair copies the whole file, white space included, up to the
        // default-constructed iterator that marks the end.
        TableManager::AddTable(std::string(std::istreambuf_iterator<char>(book), {}), false);
        SocialPanels::BindHooks();
        Common::Data::CSGameConfig::SetSSID(4711);
        // Music starts on whatever an earlier test left behind, so the first tap in the switch
        // test has to turn it off.
        Common::Audio::CSAudio::SetGameMusic(true);
    }
    void TearDown() override {
        LoginController::Server = ServerType::Pro;
        LobbyController::LobbyMode = LobbyController::LobbyType::LOBBY;
        LanguageManager::SetLanguage(LanguageType::ENG);
        LobbyPanelFixture::TearDown();
    }
    // Starts the load, waits until a panel object exists and runs one more frame. The result of
    // the wait is dropped because the second lookup gives null if no panel came, so a caller must
    // assert on the pointer before using it.
    SettingPanel* Open() {
        CoroutineV2::StartCoroutine(
            PanelManager::Instance().AddObject(PanelType::SettingPanel, canvasObject, PopType::None, {}));
        RunUntil([] { return engine::Object::FindObjectOfType<SettingPanel>() != nullptr; });
        engine::Engine::RunFrames(1);
        return engine::Object::FindObjectOfType<SettingPanel>();
    }
    // The path runs from the panel's root with slashes between names. It must exist, since the
    // found transform is used at once.
    static engine::GameObject* Child(SettingPanel& panel, const char* path) {
        return panel.transform()->Find(path)->gameObject();
    }
    // ASSERT_TRUE leaves only this helper: a tap that fails marks the test as failed, but the
    // caller carries on with its next line. The frame run afterwards comes before the caller reads
    // any label.
    static void Tap(SettingPanel& panel, const char* path) {
        ASSERT_TRUE(engine::EventSystem::Tap(Child(panel, path))) << path;
        engine::Engine::RunFrames(1);
    }
    static std::vector<std::string> Texts(SettingPanel& panel, const char* path) {
        return engine::ConsolePresenter::VisibleTexts(*Child(panel, path));
    }
};

TEST_F(SettingPanelTest, ThePanelShowsThePlayerAndTheBuildAndItsSwitchesFlipMusicAndNotifications) {
    LoginController::Server = ServerType::SUBMIT;
    SettingPanel* panel = Open();
    ASSERT_TRUE(panel);
    lobbytest::ExpectEachButtonReachesAHandlerOfThatName(*panel->gameObject());
    EXPECT_EQ(panel->UID->text(), "UID:4711");
    const std::string version = panel->Ver->text();
    // The 4 is the length of "Ver:". With a version of "1.2.3" the first 4 + 5 = 9 characters are
    // compared, and whatever stands between the version and the suffix is left open.
    EXPECT_EQ(version.substr(0, 4 + std::string(Config::Version).size()), "Ver:" + std::string(Config::Version));
    // The last four characters name the server, which is why the server type is set before the
    // panel opens.
    EXPECT_EQ(version.substr(version.size() - 4), "/Sub");
    EXPECT_EQ(panel->LangBtnText->text(), "English");

    // Music: on, as the switch stands; a tap turns it off and another on again.
    EXPECT_EQ(Texts(*panel, "SoundBtn"), (std::vector<std::string>{"Music", "On"}));
    Tap(*panel, "SoundBtn");
    EXPECT_FALSE(Common::Audio::CSAudio::GameMusic());
    EXPECT_EQ(Texts(*panel, "SoundBtn"), (std::vector<std::string>{"Music", "Off"}));
    EXPECT_FALSE(panel->SoundToggle->isOn());
    Tap(*panel, "SoundBtn");
    EXPECT_TRUE(Common::Audio::CSAudio::GameMusic());
    EXPECT_EQ(Texts(*panel, "SoundBtn"), (std::vector<std::string>{"Music", "On"}));

    // Notifications: no stored text reads as off; the switch stores "1", then "0".
    EXPECT_FALSE(SettingPanel::NotificationOnStatus());
    EXPECT_EQ(Texts(*panel, "PushBtn"), (std::vector<std::string>{"Notifications", "Off"}));
    Tap(*panel, "PushBtn");
    EXPECT_TRUE(SettingPanel::NotificationOnStatus());
    EXPECT_EQ(engine::PlayerPrefs::GetString("NotificationOn"), "1");
    Tap(*panel, "PushBtn");
    EXPECT_EQ(engine::PlayerPrefs::GetString("NotificationOn"), "0");
    EXPECT_FALSE(SettingPanel::NotificationOnStatus());
}

TEST_F(SettingPanelTest, ALanguagePickedFromTheListBecomesTheLanguageAndTwoClosesRunOne) {
    SettingPanel* panel = Open();
    ASSERT_TRUE(panel);
    // Values count from 0 in the order of the list's rows: 0 is English, 1 Español, 3 Pilipino and
    // 4 繁體中文.
    panel->LanguageDropDown->SetValue(3);
    EXPECT_EQ(LanguageManager::GetLanguageType(), LanguageType::PLI);
    EXPECT_EQ(panel->LangBtnText->text(), "Pilipino");
    // The panel has stayed open since the change, so these labels must be rewritten in place and
    // not just when a panel is next opened.
    EXPECT_EQ(Texts(*panel, "SoundBtn"), (std::vector<std::string>{"Musika", "Bukas"}));
    EXPECT_EQ(Texts(*panel, "PushBtn"), (std::vector<std::string>{"Mga abiso", "Patay"}));

    // Counted while the panel is open, so its own handlers are included and the number must fall
    // once it is gone.
    const int handlers = Common::Event::EventManager::LobbyEvent()->Count();
    panel->OnClickClose();
    // The pause puts the second close in the middle of the first: the panel is already closing but
    // its object still has to exist, as the pointer is used again.
    engine::Engine::RunFor(0.25f);
    panel->OnClickClose();
    EXPECT_TRUE(panel->closing());
    ASSERT_TRUE(RunUntil([] { return engine::Object::FindObjectOfType<SettingPanel>() == nullptr; }));
    EXPECT_LT(Common::Event::EventManager::LobbyEvent()->Count(), handlers);  // the language handler went with it
}

// The shipped panel's language list opens from its button with one row a language, and the row
// tapped becomes the language.
TEST_F(SettingPanelTest, TheLanguageListOpensAndTheTappedRowBecomesTheLanguage) {
    SettingPanel* panel = Open();
    ASSERT_TRUE(panel);
    const struct {
        const char* row;
        LanguageType language;
    } cases[] = {{"Item 1: Español", LanguageType::SPA},
                 {"Item 4: 繁體中文", LanguageType::TCH},
                 {"Item 0: English", LanguageType::ENG}};
    // All rounds use the one open panel, so each starts from the language the last one left.
    // English comes at the end and is therefore a real change too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Tap(*panel, "LangBtn");
        ASSERT_TRUE(panel->LanguageDropDown->isExpanded());
        // The row's object name holds both index and label, and it is looked up only after the
        // list has expanded.
        Tap(*panel, (std::string("LangBtn/Dropdown List/") + c.row).c_str());
        EXPECT_FALSE(panel->LanguageDropDown->isExpanded());
        EXPECT_EQ(LanguageManager::GetLanguageType(), c.language);
        // "Item 1: " is 8 characters long, so "Item 1: Español" leaves "Español". The cut falls
        // after plain ASCII, which keeps the multi-byte labels whole, and it holds for one-digit
        // indexes only.
        EXPECT_EQ(panel->LangBtnText->text(), std::string(c.row).substr(8));
    }
}

TEST_F(SettingPanelTest, LoggingOutDuringAGameGoesHomeFirst) {
    SettingPanel* panel = Open();
    ASSERT_TRUE(panel);
    LobbyController::LobbyMode = LobbyController::LobbyType::GAME;
    // The Home event carries as its first argument a function to run once the lobby is back. The
    // test stores it without running it.
    std::function<void()> atHome;
    Common::Event::EventCallback home(
        [&atHome](const Common::Event::EventParam& args) { atHome = (*args)[0].template As<std::function<void()>>(); });
    Common::Event::EventManager::LobbyEvent()->AddCallback(LobbyUpdate::Home, home);
    panel->LogOut();
    // The handler writes to a local variable by reference, so it has to be taken off the event
    // before the test returns.
    Common::Event::EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::Home, home);
    ASSERT_TRUE(atHome);
    // The stored function has not run, so the logout flag must still be down: during a game
    // LogOut() may only ask for the way home.
    EXPECT_FALSE(root_->IsDoForceLogout);
}

// A player logged in through the social network leaves from a settings panel opened over a game:
// the dialog's yes brings the lobby home first and goes to the login stage only from there.
TEST_F(SettingPanelTest, TheAccountButtonsYesDuringAGameGoesHomeBeforeTheLoginStage) {
    GameDatasManager::Register(std::make_shared<Common::Data::LoginData>());
    GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
    SettingPanel* panel = Open();
    ASSERT_TRUE(panel);
    LobbyController::LobbyMode = LobbyController::LobbyType::GAME;
    std::function<void()> atHome;
    Common::Event::EventCallback home(
        [&atHome](const Common::Event::EventParam& args) { atHome = (*args)[0].template As<std::function<void()>>(); });
    int backToLogin = 0;
    Common::Event::EventCallback login([&backToLogin](const Common::Event::EventParam&) { ++backToLogin; });
    Common::Event::EventManager::LobbyEvent()->AddCallback(LobbyUpdate::Home, home);
    Common::Event::EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OnBackLogin, login);
    Tap(*panel, "FbButton");
    EXPECT_EQ(DialogText(), LobbyViewSupport::Msg(503));
    ASSERT_TRUE(Shown());
    Shown()->EnterBtn->onClick().Invoke();
    engine::Engine::RunFrames(1);
    // This handler has done its work once the function is stored. The login handler stays on until
    // that function has run, or its event would be missed.
    Common::Event::EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::Home, home);
    ASSERT_TRUE(atHome);
    // The count is read on both sides of atHome(): 0 before and 1 after, so the event comes from
    // the stored function and comes once.
    EXPECT_EQ(backToLogin, 0);
    atHome();
    Common::Event::EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::OnBackLogin, login);
    EXPECT_EQ(backToLogin, 1);
}

}  // namespace
