#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/GuestLoginMsg.h"
#include "app/LoginController.h"
#include "app/LoginServerBtn.h"
#include "app/MainControl.h"
#include "app/RequestIdSession.h"
#include "app/StartupRequestHooks.h"
#include "app/SystemStringSource.h"
#include "app/tests/LoginTestSupport.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/DatasManager.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/UserData.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/models/CSDatas.h"
#include "data/models/LobbyData.h"
#include "data/models/LoginData.h"
#include "data/tables/GameSettings.h"
#include "data/tables/TableConfig.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAppleSignIn.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "engine/sdk/ScriptedProtectedStorage.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Button.h"
#include "net/WebService.h"
#include "net/transport/NetBaseControl.h"
#include "net/transport/NetManager.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormal.h"
#include "ui/widgets/SimpleButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

using Pellarine::Lobby::WebService;

// The lobby stage's place in these tests: it records that it was woken.
class LobbyStandIn : public BaseStage {
public:
    static inline int woken = 0;
    engine::Coroutine AwakeStage(engine::ObjectArray) override {
        ++woken;
        co_return;
    }
};

// Captures every log line, to prove what never reaches it.
struct LogCapture {
    std::mutex mutex;
    std::string text;
};

class LoginControllerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("login");
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        engine::BundleCache::SetRoot(folder_ / "bundle-cache");
        SystemStringSource::Lookup() = [](int32_t id) { return "S" + std::to_string(id); };
        Common::Data::CSDatas::ExInitialize();
        DatasManager::Initialize();
        CSSettingsV3::Reset();
        GameSettings::Reset();
        TableConfig::SetInstance(nullptr);
        PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
        Config::LobbyInitSetting.reset();
        server_.SetServiceSetting(false);
        Config::SetServiceSettingHost(server_.base());
        LobbyStandIn::woken = 0;
        engine::SceneManager::RegisterBuilder("Lobby", [](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            engine::GameObject* node = engine::GameObject::Create("LobbyController");
            node->transform()->SetParent(canvas->transform(), false);
            node->AddComponent<LobbyStandIn>();
        });
        level_ = engine::Log::MinimumLevel();
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
        sink_ = engine::Log::AddSink([this](const engine::LogRecord& record) {
            std::lock_guard lock(log_.mutex);
            log_.text.append(record.source).append(": ").append(record.message).append("\n");
        });
    }
    void TearDown() override {
        engine::SceneManager::UnregisterBuilder("Lobby");
        engine::Log::RemoveSink(sink_);
        engine::Log::SetMinimumLevel(level_);
        logintest::ResetSignInState();
        std::filesystem::remove_all(folder_);
        EngineFixture::TearDown();
    }

    static bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }
    static LoginController* Stage() {
        engine::GameObject* node = engine::GameObject::Find("LoginController");
        return node ? node->GetComponent<LoginController>() : nullptr;
    }
    std::string LogText() {
        std::lock_guard lock(log_.mutex);
        return log_.text;
    }
    static MessageNormal* Shown() { return dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage()); }
    static std::string ShownText() { return Shown() && Shown()->Content ? Shown()->Content->text() : std::string(); }
    static void PressOk() { Shown()->EnterBtn->onClick().Invoke(); }
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    static std::string StoredInProtectedStore() {
        return engine::sdk::Platform::ProtectedStorage().Get(LoginController::AccountKey).value_or("");
    }

    // The app's first scene, up to the account step.
    void StartApp() {
        engine::SceneManager::LoadScene("Login");
        ASSERT_TRUE(RunUntil([] {
            return Stage() && (Active(Stage()->LoginBtn) || Active(Stage()->CreateBtn_Android));
        })) << LogText();
    }
    // A guest account made through the chooser and the rules dialog.
    void CreateGuest() {
        LoginController* stage = Stage();
        ASSERT_TRUE(Active(stage->CreateBtn_Android));
        stage->GuestCreate();
        ASSERT_TRUE(Active(stage->GuestLoginMessage));
        stage->GuestLoginMessage->GetComponent<GuestLoginMsg>()->OnClickGuestLoginBtn();
        ASSERT_TRUE(Active(stage->ObjRule));
        stage->OnClickRulesOK();
    }

    // Frames of the serial load: the progress each frame, and the page's shown value.
    struct Frame {
        int32_t progress;
        std::string shown;
        int32_t share;
        int32_t steps;
    };
    std::vector<Frame> RecordUntilLobby() {
        std::vector<Frame> frames;
        RunUntil([&] {
            LoginController* stage = Stage();
            MainControl* root = MainControl::Instance();
            if (stage && root && root->FullLoadingMask && root->FullLoadingMask->LoadProgress)
                frames.push_back({stage->Progress, root->FullLoadingMask->LoadProgress->text(),
                                  stage->LoadSingleAddValue(), stage->LoadStepCount()});
            return LobbyStandIn::woken > 0 || Shown() != nullptr;
        });
        return frames;
    }

    logintest::LobbyFixture server_{engine::BuildPaths::Bundles()};
    std::filesystem::path folder_;
    LogCapture log_;
    int sink_ = 0;
    engine::LogLevel level_ = engine::LogLevel::Info;
};

TEST_F(LoginControllerTest, AGuestIsCreatedLogsInAndTheSerialLoadFillsTheBarBeforeTheLobbyIsRequested) {
    StartApp();
    LoginController* stage = Stage();
    ASSERT_NE(MainControl::Instance(), nullptr) << LogText();
    EXPECT_EQ(MainControl::Instance()->gameObject()->name(), "MainCanvas");
    ASSERT_NE(engine::GameObject::Find("MainCanvas"), nullptr);
    EXPECT_EQ(stage->UIVersion->text(), "v1.1.10");
    EXPECT_EQ(stage->ConnectFBRewards->text(), "5,000");
    EXPECT_FALSE(Active(stage->LoginBtn));
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrivacyPolicy", ""),
              "Welcome to the casino. By playing you accept the rules.\n");

    CreateGuest();
    const std::vector<Frame> frames = RecordUntilLobby();
    ASSERT_EQ(LobbyStandIn::woken, 1) << ShownText();
    ASSERT_FALSE(frames.empty()) << (MainControl::Instance()->FullLoadingMask ? "page" : "nopage");

    // The account went to the preferences, and with its password to the protected store only.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Account", ""), "guest-7");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Password"));
    EXPECT_EQ(StoredInProtectedStore(), R"({"account":"guest-7","password":"pw-7f3a","platform":0})");
    EXPECT_NE(server_.LastBody("LoginService/Login").find(R"("password":"pw-7f3a")"), std::string::npos);

    // Every step is preceded by its share, so the bar stands only on multiples of it while a
    // step works; the final fill reaches 100, shown once the lobby is asked for.
    MainControl* root = MainControl::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FullLoadingMask->LoadProgress->text(), "100");
    const Frame& last = frames.back();
    EXPECT_GT(last.steps, 20);  // the art and game-icon routines come from the tables
    EXPECT_EQ(last.share, 99 / last.steps);
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].progress, frames[i - 1].progress);
        if (frames[i].progress == frames[i - 1].progress && frames[i].progress < 100) {
            EXPECT_EQ(frames[i].progress % last.share, 0) << frames[i].progress;
            EXPECT_LE(frames[i].progress, last.share * last.steps);
        }
        // The page shows the value being animated, one less than the progress once a share ends.
        if (frames[i].progress < 100 && frames[i].progress > 0) {
            const std::string& shown = frames[i].shown;
            EXPECT_TRUE(shown == std::to_string(frames[i].progress) || shown == std::to_string(frames[i].progress - 1))
                << frames[i].progress << " " << shown;
        }
    }
    EXPECT_EQ(last.progress, 100);

    // The start-up requests went out in their order, after the login.
    const std::vector<std::string> expected = {
        "LoginService/CreateAccount",        "LoginService/Login",
        "GameSettingService/GetGameSetting", "GameSettingService/GetServerTimeStamp",
        "BingoService/UpdateBingoBetAmount", "LoginService/GetAccountDetailInfo",
        "LoginService/GetAccountInfo",       "MailService/GetMailList",
        "LoginService/GetAvatorList",        "RewardService/CheckLvReward"};
    std::vector<std::string> lobby;
    for (const std::string& route : server_.LobbyRequests())
        if (route != "jwtService/Refresh") lobby.push_back(route);
    EXPECT_EQ(lobby, expected);

    auto& user = GameDatasManager::Get<Common::Data::UserData>();
    EXPECT_EQ(user.Credit, 700);
    EXPECT_EQ(user.Level(), 3);
    EXPECT_TRUE(user.LevelUpPopFlag);
    EXPECT_EQ(user.AvatarUnlockList, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(GameDatasManager::Get<Common::Data::LobbyData>().MailAllDatas().NewFlag());

    // No token and no password ever reached the log.
    std::lock_guard lock(log_.mutex);
    EXPECT_EQ(log_.text.find("pw-7f3a"), std::string::npos);
    EXPECT_EQ(log_.text.find("jwt-9c1d"), std::string::npos);
}

// At 30 frames a second, with every exchange over before the next frame, the frames from the
// rules' OK to the lobby stage are the same from run to run: the bar's 0.02 s a unit (2 s, 60
// frames, in all), a frame a step, a frame more for each bundle's last poll, and the frame more a
// start-up request waits where the web service sends it on the frame after the previous answer.
// A step that waits longer shows here.
TEST_F(LoginControllerTest, TheSerialLoadTakesTheBarsTimeAndAFrameAStep) {
    engine::Engine::UseManualClock(1.0f / 30);
    StartApp();
    CreateGuest();
    int32_t frames = 0;
    int32_t steps = 0;
    while (LobbyStandIn::woken == 0 && Shown() == nullptr && frames < 3000) {
        engine::HttpPump::Instance().Settle(5000);
        engine::Engine::Tick();
        ++frames;
        if (LoginController* stage = Stage()) steps = stage->LoadStepCount();
    }
    ASSERT_EQ(LobbyStandIn::woken, 1) << ShownText();
    EXPECT_GT(steps, 20);
    // A bundle load polls every 0.01 s and is answered at the poll after the one that finds its
    // request finished: a frame more for each bundle downloaded from the server, whose transfer is
    // still going at the load's first look (a packaged file is read at once).
    int32_t downloads = 0;
    for (const auto& [url, entry] : LobbyAssetBundleManager::Instance()->AssetBundleCacheData)
        if (!url.starts_with("file://")) ++downloads;
    EXPECT_GT(downloads, 20);
    // The other 8: the sign-in's lobby requests, the tables, the start-up requests that wait for
    // the web service's next send, and the change to the lobby stage.
    EXPECT_EQ(frames, 60 + steps + downloads + 8);
}

// The login stage asks for tracking consent once as it starts, and the start-up after the sign-in
// asks again nowhere.
TEST_F(LoginControllerTest, TheLoginStageAsksForTrackingConsentOnceAsItStarts) {
    auto asked = std::make_shared<int>(0);
    StartupRequestHooks::Instance().requestTrackingAuthorization = [asked] { ++*asked; };
    StartApp();
    EXPECT_EQ(*asked, 1);
    CreateGuest();
    const bool lobby = RunUntil([] { return LobbyStandIn::woken == 1; });
    StartupRequestHooks::Instance().requestTrackingAuthorization = {};
    ASSERT_TRUE(lobby) << ShownText();
    EXPECT_EQ(*asked, 1);
}

// The login opens no request-id session: the quests, the account binding and the invitation list
// find the transport unconnected, and nothing is posted to the gateway.
TEST_F(LoginControllerTest, TheLoginOpensNoRequestIdSession) {
    StartApp();
    CreateGuest();
    RecordUntilLobby();
    ASSERT_EQ(LobbyStandIn::woken, 1) << ShownText();
    engine::HttpPump::Instance().Settle(5000);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(server_.Hits(RequestIdSession::GatewayScript), 0);
    EXPECT_FALSE(Engine::Net::NetManager::IsConnectToServer());
}

TEST_F(LoginControllerTest, ANewAccountReportsTheInstallsAttributionValuesWhichAreThenReset) {
    int resets = 0;
    AttributionHooks& attribution = AttributionHooks::Instance();
    attribution.isOrganic = [] { return std::string("False"); };
    attribution.conversionData = [] { return std::string("media=link-7"); };
    attribution.resetTemp = [&resets] { ++resets; };
    StartApp();
    CreateGuest();
    RecordUntilLobby();
    ASSERT_EQ(LobbyStandIn::woken, 1) << ShownText();
    const std::string created = server_.LastBody("LoginService/CreateAccount");
    EXPECT_NE(created.find(R"("organic":"False")"), std::string::npos) << created;
    EXPECT_NE(created.find(R"("appsflyerConversionData":"media=link-7")"), std::string::npos) << created;
    EXPECT_EQ(resets, 1);
}

TEST_F(LoginControllerTest, WithoutTheSocialNetworkGlueASocialLoginFailsWithString15AndCreatesNoAccount) {
    StartApp();
    LoginController* stage = Stage();
    stage->GuestCreate();
    stage->GuestLoginMessage->GetComponent<GuestLoginMsg>()->OnClickFBLoginBtn();
    stage->OnClickRulesOK();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S15");
    EXPECT_EQ(MainControl::Instance()->MaskCount(MainControl::MaskType::Empty), 0);
    PressOk();
    ASSERT_TRUE(RunUntil([] { return Active(Stage()->CreateBtn_Android); }));  // back at the account step
    EXPECT_EQ(server_.Hits("LoginService/CreateAccount"), 0);
}

TEST_F(LoginControllerTest, AppleSignInCreatesTheAccountWithTheIdentityTokenAndAnErrorReturnsToTheAccountStep) {
    auto& apple = static_cast<engine::sdk::ScriptedAppleSignIn&>(engine::sdk::Platform::AppleSignIn());
    apple.defaultResult.IdentityToken = "apple-id-token-4b";
    apple.results.Push(engine::sdk::ScriptedAppleSignIn::Failure("cancelled by the user"));
    StartApp();
    LoginController* stage = Stage();
    stage->GuestCreate();
    stage->GuestLoginMessage->GetComponent<GuestLoginMsg>()->OnClickAppleLoginBtn();
    stage->OnClickRulesOK();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S38");
    EXPECT_EQ(MainControl::Instance()->MaskCount(MainControl::MaskType::Empty), 0);
    PressOk();
    ASSERT_TRUE(RunUntil([&] { return Active(stage->CreateBtn_Android); }));

    stage->GuestCreate();
    stage->GuestLoginMessage->GetComponent<GuestLoginMsg>()->OnClickAppleLoginBtn();
    stage->OnClickRulesOK();
    RecordUntilLobby();
    EXPECT_EQ(LobbyStandIn::woken, 1) << ShownText();
    const std::string created = server_.LastBody("LoginService/CreateAccount");
    EXPECT_NE(created.find(R"("accountType":2)"), std::string::npos) << created;
    EXPECT_NE(created.find(R"("appleToken":"apple-id-token-4b")"), std::string::npos) << created;
    std::lock_guard lock(log_.mutex);
    EXPECT_EQ(log_.text.find("apple-id-token-4b"), std::string::npos);
}

TEST_F(LoginControllerTest, AReturningPlayerLogsInWithTheStoredAccountWithoutTheLoginMessage) {
    LoginController::StoreAccount("guest-7", "pw-7f3a", LoginPlatform::Guest);
    StartApp();
    LoginController* stage = Stage();
    EXPECT_TRUE(Active(stage->LoginBtn));
    EXPECT_FALSE(Active(stage->CreateBtn_Android));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrivacyPolicy"));
    stage->SetDay();  // an earlier login today
    std::vector<LoginPlatform> logins;
    StartupRequestHooks::Instance().sendLoginEvent = [&](LoginPlatform platform) { logins.push_back(platform); };
    stage->LoginBtn->GetComponent<engine::Button>()->onClick().Invoke();  // the tap-anywhere area
    RecordUntilLobby();
    EXPECT_EQ(LobbyStandIn::woken, 1) << ShownText();
    // "af_login" goes out once per local date; the login itself is counted by platform.
    const auto& attribution = static_cast<engine::sdk::ScriptedAttribution&>(engine::sdk::Platform::Attribution());
    EXPECT_EQ(std::count_if(attribution.events().begin(), attribution.events().end(),
                            [](const auto& event) { return event.name == "af_login"; }),
              1);
    EXPECT_EQ(logins, std::vector<LoginPlatform>{LoginPlatform::Guest});
    EXPECT_EQ(server_.Hits("LoginService/CreateAccount"), 0);
    EXPECT_EQ(server_.Hits("LoginService/Login"), 1);
}

TEST_F(LoginControllerTest, APasswordLeftInThePreferencesMovesToTheProtectedStore) {
    engine::PlayerPrefs::SetString("Account", "guest-7");
    engine::PlayerPrefs::SetString("Password", "pw-old");
    StartApp();
    EXPECT_TRUE(Active(Stage()->LoginBtn));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Password"));
    EXPECT_EQ(StoredInProtectedStore(), R"({"account":"guest-7","password":"pw-old","platform":0})");
    EXPECT_EQ(GameDatasManager::Get<Common::Data::LoginData>().Password, "pw-old");
}

TEST_F(LoginControllerTest, TheProtectedEntryAloneRestoresTheAccountWhenThePreferencesAreLost) {
    LoginController::StoreAccount("guest-7", "pw-7f3a", LoginPlatform::Apple);
    // A damaged preferences file is replaced by an empty one: nothing of it is left.
    engine::PlayerPrefs::DeleteAll();
    StartApp();
    EXPECT_TRUE(Active(Stage()->LoginBtn));
    EXPECT_FALSE(Active(Stage()->CreateBtn_Android));
    const auto& login = GameDatasManager::Get<Common::Data::LoginData>();
    EXPECT_EQ(login.Account, "guest-7");
    EXPECT_EQ(login.Password, "pw-7f3a");
    EXPECT_EQ(login.LoginPlatform, LoginPlatform::Apple);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Account", ""), "guest-7");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Platform", 0), 2);
}

TEST_F(LoginControllerTest, APasswordOlderBuildsKeptAloneInTheProtectedStoreJoinsTheAccountEntry) {
    engine::PlayerPrefs::SetString("Account", "guest-7");
    engine::sdk::Platform::ProtectedStorage().Set(LoginController::PasswordKey, "pw-old");
    StartApp();
    EXPECT_TRUE(Active(Stage()->LoginBtn));
    EXPECT_EQ(StoredInProtectedStore(), R"({"account":"guest-7","password":"pw-old","platform":0})");
    EXPECT_FALSE(engine::sdk::Platform::ProtectedStorage().Get(LoginController::PasswordKey).has_value());
}

TEST_F(LoginControllerTest, APlainPasswordStaysWhereItIsWhileTheProtectedStoreRefusesIt) {
    // A protected store whose file cannot be written: below a plain file.
    std::ofstream(folder_ / "plain-file") << "x";
    auto refusing = std::make_shared<engine::sdk::ScriptedProtectedStorage>();
    refusing->UseFile(folder_ / "plain-file" / "protected-storage.json");
    engine::sdk::Platform::SetProtectedStorage(refusing);
    engine::PlayerPrefs::SetString("Account", "guest-7");
    engine::PlayerPrefs::SetString("Password", "pw-old");
    StartApp();
    EXPECT_TRUE(Active(Stage()->LoginBtn));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Password", ""), "pw-old");
    EXPECT_EQ(GameDatasManager::Get<Common::Data::LoginData>().Password, "pw-old");
}

TEST_F(LoginControllerTest, ClearingTheAccountKeepsTheCacheMarkerSoTheNextLoginKeepsTheBundleCache) {
    // A login under the current marker, and a bundle it left in the cache.
    LoginController::StoreAccount("guest-7", "pw-7f3a", LoginPlatform::Guest);
    engine::PlayerPrefs::SetString("ClearCache", "1");
    const std::string cached = server_.base() + "kept_Android.vexpak";
    const auto hash = *engine::Hash128::Parse("0123456789abcdef0123456789abcdef");
    const std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(engine::BundleCache::Store(cached, hash, bytes));
    StartApp();
    CoroutineV2::StartCoroutine(Stage()->AwakeStage(engine::ObjectArray{engine::Any(std::string("clearAccount"))}));
    ASSERT_TRUE(RunUntil([] { return Active(Stage()->CreateBtn_Android); }));
    EXPECT_EQ(engine::PlayerPrefs::GetString("ClearCache", ""), "1");

    CreateGuest();
    RecordUntilLobby();
    ASSERT_EQ(LobbyStandIn::woken, 1) << ShownText();
    EXPECT_TRUE(engine::BundleCache::IsVersionCached(cached, hash));
}

TEST_F(LoginControllerTest, TheVersionGateStopsAnOldClientAtTheUpdateDialog) {
    server_.SetServiceSetting(true);
    engine::SceneManager::LoadScene("Login");
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S19");
    EXPECT_TRUE(Active(Stage()->UpdateButton));
    EXPECT_FALSE(Active(Stage()->CreateBtn_Android));
    EXPECT_FALSE(Active(Stage()->LoginBtn));
    PressOk();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://store.pellarine.example/app");
    // The update button shows the dialog again; nothing was asked of the lobby server.
    Stage()->OnClickUpdate();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S19");
    EXPECT_TRUE(server_.LobbyRequests().empty());
}

TEST_F(LoginControllerTest, ACurrentClientPassesTheGateAndASubmittedVersionUsesTheSubmitStorage) {
    server_.SetServiceSetting(false, "1.1.10");
    StartApp();
    EXPECT_EQ(LoginController::Server, ServerType::SUBMIT);
    EXPECT_EQ(Config::CurrentServer(), ServerType::SUBMIT);
    EXPECT_TRUE(Active(Stage()->CreateBtn_Android));
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(LoginControllerTest, LoginStatus1203ShowsTheUpdateDialogWithTheReplysAddress) {
    server_.Answer("LoginService/Login", 1203, R"("newVersion":"https://store.pellarine.example/v2")");
    StartApp();
    CreateGuest();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S19");
    PressOk();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://store.pellarine.example/v2");
    // The stage stays where it is: no table load, no start-up request.
    EXPECT_NE(Stage(), nullptr);
    EXPECT_EQ(server_.Hits("GameSettingService/GetGameSetting"), 0);
    // The update button is the version gate's: a login refused as too old leaves it hidden, and a
    // press of it then shows nothing and asks nothing of the server.
    EXPECT_FALSE(Active(Stage()->UpdateButton));
    const int logins = server_.Hits("LoginService/Login");
    Stage()->OnClickUpdate();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(server_.Hits("LoginService/Login"), logins);
}

TEST_F(LoginControllerTest, AFailingStartUpRequestEndsTheLoadWithString17AndSendsNothingAfterIt) {
    server_.Answer("LoginService/GetAccountInfo", 1500);
    StartApp();
    CreateGuest();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S36\n(1500)");
    EXPECT_EQ(MessageManager::QueuedCount(), 1u);  // string 17 waits behind the forced logout
    engine::Engine::RunFrames(60);
    EXPECT_EQ(server_.Hits("MailService/GetMailList"), 0);
    EXPECT_EQ(LobbyStandIn::woken, 0);
    EXPECT_LT(Stage()->Progress, 100);
}

TEST_F(LoginControllerTest, AFailingLoadStepReturnsToTheAccountStepWithTheLoadingPageHidden) {
    server_.RemoveFile("bingogames/Android/bingogameconfig.txt");
    StartApp();
    CreateGuest();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S17");
    EXPECT_EQ(server_.Hits("GameSettingService/GetGameSetting"), 0);
    PressOk();
    ASSERT_TRUE(RunUntil([] { return Active(Stage()->LoginBtn); }));
    EXPECT_FALSE(MainControl::Instance()->FullLoadingMask->gameObject()->activeSelf());
    EXPECT_EQ(LobbyStandIn::woken, 0);
}

class UnusableServiceSettingTest : public LoginControllerTest, public ::testing::WithParamInterface<const char*> {};

// A body that does not read, JSON without the setting's object, and a setting that names no lobby
// server for the environment (Pro here) are retried like a failed download: the retry fetches the
// setting again and the login goes on.
TEST_P(UnusableServiceSettingTest, IsRetriedLikeAFailedDownload) {
    server_.SetServiceSettingBody(GetParam());
    engine::SceneManager::LoadScene("Login");
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(ShownText(), "S10");
    EXPECT_FALSE(Config::LobbyInitSetting.has_value());
    server_.SetServiceSetting(false);
    PressOk();
    ASSERT_TRUE(RunUntil([] { return Stage() && Active(Stage()->CreateBtn_Android); }));
}

INSTANTIATE_TEST_SUITE_P(Bodies, UnusableServiceSettingTest,
                         ::testing::Values("<html>maintenance</html>", "{}", R"({"serviceSetting":5})",
                                           R"({"serviceSetting":{}})",
                                           R"({"serviceSetting":{"serverpath":{"dev":"http://127.0.0.1:1/"}}})"));

TEST_F(LoginControllerTest, ClearingTheAccountBeforeTheSettingArrivesWaitsForIt) {
    engine::SceneManager::LoadScene("Login");
    ASSERT_TRUE(RunUntil([] { return Stage() != nullptr; }, 5));
    LoginController::StoreAccount("guest-7", "pw-7f3a", LoginPlatform::Guest);
    ASSERT_FALSE(Config::LobbyInitSetting.has_value());
    CoroutineV2::StartCoroutine(Stage()->AwakeStage(engine::ObjectArray{engine::Any(std::string("clearAccount"))}));
    ASSERT_TRUE(RunUntil([] { return Active(Stage()->CreateBtn_Android); }));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Account"));
    EXPECT_FALSE(engine::sdk::Platform::ProtectedStorage().Get(LoginController::AccountKey).has_value());
}

TEST_F(LoginControllerTest, TheDeveloperServerListOffersEveryEnvironmentButNone) {
    StartApp();
    LoginController* stage = Stage();
    stage->InitializeServerList();
    std::vector<std::string> names;
    LoginServerBtn* qa = nullptr;
    engine::Transform* list = stage->ServerListContainer->transform();
    for (int32_t i = 0; i < list->childCount(); ++i) {
        engine::Transform* row = list->GetChild(i);
        auto* button = row->gameObject()->GetComponent<LoginServerBtn>();
        if (!button || !row->gameObject()->activeSelf()) continue;
        names.push_back(button->ServerName->text());
        if (button->Type() == ServerType::QA) qa = button;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Develop", "Pro", "SUBMIT", "QA"}));
    stage->OnClickChoseSever();
    EXPECT_TRUE(Active(stage->ServerListPanel));
    stage->OnClickServer(qa);
    EXPECT_FALSE(Active(stage->ServerListPanel));
    EXPECT_EQ(Config::CurrentServer(), ServerType::QA);
    EXPECT_EQ(PathSetting::storagePath, Config::StoragePath());
}

// The developer test-user row of the scene, which the stage copies for each test user, is a
// button that swells while pressed.
TEST_F(LoginControllerTest, TheDeveloperTestUserRowSwellsWhilePressed) {
    StartApp();
    LoginController* stage = Stage();
    stage->OnShowTestUserPanel();
    engine::Transform* list = stage->TestUserPanel->transform()->Find("ScrollPanel/Content");
    engine::GameObject* row = engine::Object::Instantiate(*stage->TestUserBtn, list);
    row->SetActive(true);
    auto* button = row->GetComponent<SimpleButton>();
    ASSERT_NE(button, nullptr);
    engine::Transform* groups = row->transform()->Find("Groups");
    engine::PointerEventData press(nullptr);
    button->OnPointerEnter(press);
    button->OnPointerDown(press);
    EXPECT_FLOAT_EQ(groups->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(groups->localScale().z, 1);
    button->OnPointerUp(press);
    EXPECT_FLOAT_EQ(groups->localScale().x, 1);
    button->SetInteractable(false);
    EXPECT_TRUE(groups->Find("Text")->gameObject()->GetComponent<engine::Text>()->material());
}

TEST(LoginProgressTest, TheServiceSettingFileTakesAVersionOfAnyNumberOfParts) {
    const std::pair<const char*, const char*> versions[] = {{"1.1.10", "service_setting_1-1-10.json"},
                                                            {"1.1", "service_setting_1-1.json"},
                                                            {"2", "service_setting_2.json"},
                                                            {"1.2.3.4", "service_setting_1-2-3-4.json"},
                                                            {"", "service_setting_.json"}};
    for (const auto& [version, file] : versions)
        EXPECT_EQ(Config::ServiceSettingFile(5, version), std::string("ServiceSetting/") + file + "?v=5") << version;
}

TEST(LoginProgressTest, TheShareAndTheLoadingTextFollowTheProgress) {
    EXPECT_EQ(LoginController::SingleAddValue(30), 3);
    EXPECT_EQ(LoginController::SingleAddValue(99), 1);
    EXPECT_EQ(LoginController::SingleAddValue(100), 0);
    const std::pair<int32_t, int32_t> texts[] = {{0, 21},  {19, 21}, {20, 22}, {39, 22}, {40, 23},  {59, 23},
                                                 {60, 24}, {79, 24}, {80, 26}, {99, 26}, {100, 20}, {120, 20}};
    for (const auto& [progress, id] : texts) EXPECT_EQ(LoginController::LoadingMsgId(progress), id) << progress;
}

// The bar takes its 0.02 s a unit of game time over a run of shares, whatever the frame: the time
// a share's last frame covered beyond its units goes to the next, and no share ends early.
TEST(LoginProgressTest, TheBarsSharesTogetherTakeTheirUnitsTimeAndNotAFrameEach) {
    const struct {
        float frame;
        int32_t shares;
        int32_t units;
        int32_t frames;
    } cases[] = {{1.0f / 30, 72, 1, 44},  // a unit is less than a frame: 1.44 s, not 72 frames
                 {1.0f / 30, 1, 28, 17},
                 {1.0f / 60, 10, 3, 36},
                 {0.05f, 4, 1, 2},
                 {1.0f / 30, 3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s frames, " << c.shares << " shares of " << c.units);
        LoginController::ProgressClock clock;
        int32_t frames = 0;
        for (int32_t share = 0; share < c.shares; ++share) {
            clock.Begin(c.units);
            float shareTime = 0;
            while (clock.Covered() < c.units) {
                clock.Advance(c.frame);
                shareTime += c.frame;
                ++frames;
                ASSERT_LE(frames, 10000);
            }
            clock.End();
        }
        EXPECT_EQ(frames, c.frames);
        // Never less than the units' own time.
        EXPECT_GE(static_cast<float>(frames) * c.frame + 1e-4f,
                  static_cast<float>(c.shares * c.units) * LoginController::ProgressClock::UnitSeconds);
    }
}

}  // namespace
