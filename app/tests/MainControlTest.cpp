/*
 * Runs a real MainControl inside a stepped engine and checks what reaches the player and the
 * server: masks, dialogs, loading pages, token refreshes and the way back to login. A test starts
 * a coroutine or raises an event, steps frames until a condition holds, then reads the current
 * message, the scene objects or the server's counters. System strings are replaced by "S" and
 * their number, so an expected text shows which string was picked. Much of the state is
 * process-wide (hooks, data models, messages, tables), so the fixtures set it up and clear it
 * around each test. Server handlers run on other threads and share atomics or mutex-guarded fields
 * with the test.
 */
#include "app/BaseUIStage.h"
#include "app/CSMessage.h"
#include "app/CSStage.h"
#include "app/Config.h"
#include "app/LobbyCall.h"
#include "app/LobbyGameUpdate.h"
#include "app/MainControl.h"
#include "app/RequestIdSession.h"
#include "app/StartupRequestHooks.h"
#include "app/SystemStringSource.h"
#include "app/bridge/GameBridge.h"
#include "app/bridge/GameSingleLoaderBase.h"
#include "app/bridge/SlotGameUtility.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/TableManager.h"
#include "data/UserData.h"
#include "data/assets/WWWMgr.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/models/LobbyData.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/SystemString.h"
#include "data/tables/TableBase.h"
#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tests/support/FixtureServer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/LoginService.h"
#include "net/WebService.h"
#include "net/json/Json.h"
#include "net/transport/NetManager.h"
#include "ui/core/GlobalInputManager.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace {

using Mask = MainControl::MaskType;
using Pellarine::Lobby::WebService;

// Base fixture: a MainControl on its own object, a user record, a message layer and an HTTP server
// that stays off until StartLobby. Two roots are in play: root_ is the MainControl, while root()
// from the base class is the parent of the message layer.
class MainControlTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("maincontrol") / "prefs.sqlite"));
        // Simulated frames can pass faster than a request over the loop-back address. Letting the
        // pump wait a little in each frame gives replies time to come in before RunUntil has used
        // up its frames.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        root_ = engine::GameObject::Create("MainCanvas")->AddComponent<MainControl>();
        // Adding the component has already run the root's start-up, so this saves the lookup it
        // installed before the next line replaces it.
        installedLookup_ = SystemStringSource::Lookup();
        // String 13 reads as "S13" from here on, whatever the language.
        SystemStringSource::Lookup() = [](int32_t id) { return "S" + std::to_string(id); };
        user_ = std::make_shared<Common::Data::UserData>();
        GameDatasManager::Register(user_);
        layer_ = Place("SystemMsgLayer", this->root(), {0, 0}, {800, 600})->gameObject();
        // Dialogs need a layer to appear on. Clearing the messages afterwards gives the test an
        // empty queue.
        CSMessage::ExInitialize(layer_);
        MessageManager::ClearAllMessage();
    }
    void TearDown() override {
        MessageManager::ClearAllMessage();
        UiFixture::TearDown();
        // Joins the server's side before the fixture's counters, mutex and last body are
        // destroyed, as handlers write to them.
        testsupport::StopServer(server_, thread_);
        Engine::Net::NetManager::Reset();
        // Hooks set by a test can hold references to its local variables, which are gone by now,
        // so they must not outlive it. The string lookup is emptied as well; the next fixture's
        // root installs its own.
        WebService::hooks() = {};
        GameDatasManager::Reset();
        LobbyShellHooks::Instance() = {};
        SystemStringSource::Lookup() = {};
        Config::LobbyInitSetting.reset();
        engine::PlayerPrefs::Close();
    }

    // Null means either that no message is up or that the current one is of another type, such as
    // a pop text. A test that must tell these apart looks at CurrentMessage as well.
    static MessageNormal* Shown() { return dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage()); }
    static bool RunUntil(const std::function<bool()>& done) {
        // Gives up after 400 frames and returns false, so a condition that never comes true fails
        // the assertion instead of hanging the run.
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(400));
    }

    // A lobby server whose token refresh answers with `status`; counts the refreshes.
    void StartLobby(int32_t status) {
        // The server starts at the end of this method, so a test that needs more routes registers
        // them before calling it. The body carries the token "fresh" even for a failing status,
        // which leaves the status as the one thing that differs.
        server_.Post("/jwtService/Refresh", [this, status](const httplib::Request& req, httplib::Response& res) {
            // Counted on the server's thread before the reply is sent. A count of 1 therefore does
            // not yet mean that the client has handled the answer.
            ++refreshes_;
            std::lock_guard lock(mutex_);
            lastBody_ = req.body;
            res.set_content(R"({"retstatus":{"statuscode":)" + std::to_string(status) +
                                R"(,"statusMsg":""},"account":"acc","jwt":"fresh"})",
                            "application/json");
        });
        const int port = testsupport::StartServer(server_, thread_);
        ServiceSetting setting;
        setting.serverpath.pro = testsupport::LoopbackUrl(port);
        // Gives the app its server address; TearDown takes it away again.
        Config::LobbyInitSetting = setting;
    }

    // Shared with GameDatasManager, so a test can set the token here and read back what the app
    // stored.
    std::shared_ptr<Common::Data::UserData> user_;
    // Owned by the engine's scene, not by the fixture.
    MainControl* root_ = nullptr;
    std::function<std::string(int32_t)> installedLookup_;  // what the root's start-up installed
    engine::GameObject* layer_ = nullptr;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<int> refreshes_{0};
    // Guards lastBody_, and also the gate in the test of a dropped request.
    std::mutex mutex_;
    std::string lastBody_;
};

// A mask is shown as long as its count is above zero. The steps go 1, 2, 1, 2, then a forced hide
// drops straight to 0, a further hide stays at 0 instead of going negative, and the next show
// gives 1 again.
TEST_F(MainControlTest, MasksCountTheirShowsOnTheirOwnObjects) {
    struct Step {
        bool show, force;
        int32_t count;
    };
    const Step steps[] = {{true, false, 1}, {true, false, 2},  {false, false, 1}, {true, false, 2},
                          {false, true, 0}, {false, false, 0}, {true, false, 1}};
    engine::GameObject* mask = root_->transform()->Find("EmptyMask")->gameObject();
    for (const Step& step : steps) {
        root_->SetMask(Mask::Empty, step.show, step.force);
        EXPECT_EQ(root_->MaskCount(Mask::Empty), step.count);
        // The object's visibility must follow the count at every step, not just at the ends.
        EXPECT_EQ(mask->activeSelf(), step.count > 0);
    }
    // A mask type without an object in the scene must be accepted quietly and not be reported as
    // shown.
    root_->SetMask(Mask::Loading, true, false);  // no mask object
    EXPECT_FALSE(root_->IsMaskShown(Mask::Loading));
    EXPECT_EQ(MainControl::Instance(), root_);
    // These values are set by the root's start-up, which has run in SetUp.
    EXPECT_EQ(engine::Tweens::TweenCapacity(), 200);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(Config::SideVersion, "1.0.0");
}

TEST_F(MainControlTest, StartUpReadiesTheStringsStagesDataModelsAndTheResourceFailurePrompt) {
    ASSERT_TRUE(installedLookup_);
    // The lookup saved in SetUp must lead to the real string table. The fixture's own replacement
    // would give "S13" here.
    EXPECT_EQ(installedLookup_(13), SystemString::GetString(13));
    EXPECT_FALSE(installedLookup_(13).empty());
    // Zero is the value the language has before it is set.
    EXPECT_NE(LanguageManager::GetLanguageType(), static_cast<LanguageType>(0));
    EXPECT_EQ(StageManager::SceneMap().at(SID::LoginController), "Login");
    EXPECT_TRUE(GameDatasManager::Contains<Common::Data::LobbyData>());
    EXPECT_EQ(engine::Input::multiTouchEnabled(), false);

    // A download that failed for good, in the lobby: the forced-logout dialog with string 14.
    ASSERT_TRUE(WWWMgr::onResourceFail);
    // No lobbyGameType hook is set in this test, so the failure is handled as one in the lobby,
    // not in a game.
    CoroutineV2::StartCoroutine(WWWMgr::onResourceFail(nullptr));
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "S14");
    // The dialog is raised without the flag that CommonResponseError sets.
    EXPECT_FALSE(root_->IsDoForceLogout);
}

// A root made while the bingo hub still holds a game's state starts the hub afresh.
TEST_F(MainControlTest, StartUpClearsTheBingoHubsStateAndSuspension) {
    // Leaves traces of a running game on purpose. SetUp's root has already cleared the hub, so
    // without this the checks below would pass by themselves.
    LobbyGameUpdate::CurGameState() = LobbyGameUpdate::GameState::DealingBall;
    LobbyGameUpdate::GameSuspendKeys().push_back("key");
    LobbyGameUpdate::GameSuspend() = true;
    engine::GameObject::Create("SecondRoot")->AddComponent<MainControl>();
    EXPECT_EQ(LobbyGameUpdate::CurGameState(), LobbyGameUpdate::GameState::None);
    EXPECT_FALSE(LobbyGameUpdate::StopGameAutoMode());
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
}

// The root's initialisation starts the attribution glue among the managers, after the global
// input and before the language, and registers for push as its last step; the tracking-consent
// prompt is the login stage's, not the root's.
TEST_F(MainControlTest, StartUpStartsTheAttributionGlueAmongTheManagersAndRegistersForPushLast) {
    // The hooks write down their calls in order along with the state they find, so a single
    // comparison proves the order, the number of calls and that "consent" was not asked for.
    std::vector<std::string> steps;
    StartupRequestHooks& startup = StartupRequestHooks::Instance();
    startup.attributionInit = [&] {
        steps.push_back(std::string("attribution, language set: ") +
                        (static_cast<int32_t>(LanguageManager::GetLanguageType()) != 0 ? "yes" : "no"));
    };
    startup.pushInit = [&] {
        steps.push_back(std::string("push, bingo hub cleared: ") +
                        (LobbyGameUpdate::GameSuspendKeys().empty() ? "yes" : "no"));
    };
    startup.requestTrackingAuthorization = [&] { steps.push_back("consent"); };
    // SetUp's root has already set the language and cleared the hub. Both are put back so that
    // "no" can only mean attribution ran before the language, and "yes" that push ran after the
    // clearing.
    LanguageManager::ResetForTests();
    LobbyGameUpdate::GameSuspendKeys().push_back("key");
    engine::GameObject::Create("SecondRoot")->AddComponent<MainControl>();
    // The hooks refer to the local list of steps, and the fixture's TearDown does not clear them.
    startup = {};
    EXPECT_EQ(steps, (std::vector<std::string>{"attribution, language set: no", "push, bingo hub cleared: yes"}));
}

TEST_F(MainControlTest, NetworkFailuresShowTheirDialogsAndAWorldClickItsSpark) {
    root_->SetMask(Mask::Empty, false, true);
    root_->ShowNetErrorMsg("No route");
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "No route");
    EXPECT_EQ(Shown()->EnterText->text(), "S1");
    // Without this the next message could wait in the queue behind the dialog.
    MessageManager::ClearAllMessage();
    CoroutineV2::StartCoroutine(MainControl::OnNetFail(nullptr));
    ASSERT_TRUE(RunUntil([] { return MessageManager::CurrentMessage() != nullptr; }));
    // Shown() is null although a message is current, which is how the pop text is told from a
    // dialog.
    EXPECT_EQ(Shown(), nullptr);  // a pop text, not a dialog
    EXPECT_NE(engine::ConsolePresenter::VisibleTexts(*MessageManager::CurrentMessage()->gameObject()),
              std::vector<std::string>{});

    // The spark is looked for by name under the root and must stand at the point of the click.
    GlobalInputManager::OnWorldMouseUp.Raise(engine::Vector3{3, 4, 0});
    engine::Transform* spark = root_->transform()->Find("GlobalMouseSpark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->position(), (engine::Vector3{3, 4, 0}));
    root_->gameObject()->SetActive(false);  // a hidden root shows no spark
    // Checks both ways a spark could appear: a new child under the root, or the existing one moved
    // to the new point.
    const int32_t children = root_->transform()->childCount();
    GlobalInputManager::OnWorldMouseUp.Raise(engine::Vector3{5, 5, 0});
    EXPECT_EQ(root_->transform()->childCount(), children);
    EXPECT_EQ(spark->position(), (engine::Vector3{3, 4, 0}));
}

// The first value is written as the coroutine starts, then one is added per frame: 50 after 50
// frames. Another 60 would make 110, so the final "99" shows that the count stops there and leaves
// 100 to whoever ends the load.
TEST_F(MainControlTest, OnLoadProgressCountsToNinetyNineOneValueAFrame) {
    LoadingPage* page = engine::GameObject::Create("FullLoadingMask")->AddComponent<LoadingPage>();
    page->LoadTip = engine::GameObject::Create("LoadTip")->AddComponent<engine::Text>();
    page->LoadProgress = engine::GameObject::Create("LoadProgress")->AddComponent<engine::Text>();
    root_->FullLoadingMask = page;
    CoroutineV2::StartCoroutine(root_->OnLoadProgress("Updating"));
    EXPECT_EQ(page->LoadTip->text(), "Updating");
    EXPECT_EQ(page->LoadProgress->text(), "0");
    engine::Engine::RunFrames(50);
    EXPECT_EQ(page->LoadProgress->text(), "50");
    engine::Engine::RunFrames(60);
    EXPECT_EQ(page->LoadProgress->text(), "99");
}

// Copying has to treat two kinds of reference differently. References to objects inside the
// template must lead to the copy's own children, or the copy would change the template's layer and
// image. The sprite is a shared asset, so both keep the same pointer.
TEST_F(MainControlTest, ACopyOfTheTemplateKeepsItsSceneReferences) {
    engine::GameObject* templ = engine::GameObject::Create("Template");
    templ->SetActive(false);
    engine::GameObject* layer = engine::GameObject::Create("Layer");
    layer->transform()->SetParent(templ->transform(), false);
    auto* image = engine::GameObject::Create("Bg")->AddComponent<engine::Image>();
    image->transform()->SetParent(templ->transform(), false);
    MainControl* original = templ->AddComponent<MainControl>();
    original->SystemMsgLayer = layer;
    original->BgImg = image;
    original->NormalLogo = std::make_shared<engine::Sprite>();
    engine::GameObject* copy = engine::Object::Instantiate(*templ);
    MainControl* copied = copy->GetComponent<MainControl>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->SystemMsgLayer.Get(), copy->transform()->Find("Layer")->gameObject());
    // Here the reference is to a component, so the copy must find the matching component on the
    // matching child.
    EXPECT_EQ(copied->BgImg.Get(), copy->transform()->Find("Bg")->gameObject()->GetComponent<engine::Image>());
    EXPECT_EQ(copied->NormalLogo, original->NormalLogo);
}

// The second argument is the time the load has taken. At 4 the text stays empty and the cancel
// button hidden; at 5 the text reads "55%" and the button appears, so five itself counts as slow.
TEST_F(MainControlTest, ASlowLoadShowsItsPercentageAndCancelButtonFromFiveSeconds) {
    root_->CancelDownload_Button = engine::GameObject::Create("Cancel");
    engine::Text* percent = engine::GameObject::Create("Progress")->AddComponent<engine::Text>();
    root_->LoadProgress()->ResourceLoadProgress = percent;
    root_->SetMaskProgress(40, 4);
    EXPECT_EQ(percent->text(), "");
    EXPECT_FALSE(root_->CancelDownload_Button->activeSelf());
    root_->SetMaskProgress(55, 5);
    EXPECT_EQ(percent->text(), "55%");
    EXPECT_TRUE(root_->CancelDownload_Button->activeSelf());
    // Hiding the loading mask must take the button with it, or it would stay on screen with
    // nothing to cancel.
    root_->SetMask(Mask::ResourceLoading, false, false);
    EXPECT_FALSE(root_->CancelDownload_Button->activeSelf());
}

TEST_F(MainControlTest, OkDialogsTakeSystemStringOneAsTheirDefaultWording) {
    root_->SetMask(Mask::Empty, false, true);
    // Goes through the hook that the root installed on the web service, so it also proves that a
    // message from the network layer reaches the dialogs.
    WebService::hooks().showOkMessage("COMMON_MOVE_TEMPORARILY");
    CSMessage::createOkUI("second", {}, "Title", "Go");
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "COMMON_MOVE_TEMPORARILY");
    EXPECT_EQ(Shown()->Title->text(), "S1");
    EXPECT_EQ(Shown()->EnterText->text(), "S1");
    // One dialog is up at a time. The second waits in the queue, and its own title and button text
    // must not show on the first.
    EXPECT_EQ(MessageManager::QueuedCount(), 1u);
}

// A signed-in player's request the server turns down (1001, 1002) ends the session as every other
// failed status does.
TEST_F(MainControlTest, EveryFailedStatusEndsInOneCodedForcedLogout) {
    // The code picks the wording: 1700, 1702, 1704 and 1710 share string 13, 1703 has 27, the
    // three negative codes share 28, 1204 has 37, and the remaining ones listed get 36. The code
    // itself follows on a second line.
    const std::pair<int32_t, const char*> cases[] = {
        {1700, "S13\n(1700)"}, {1702, "S13\n(1702)"}, {1704, "S13\n(1704)"}, {1710, "S13\n(1710)"},
        {1703, "S27\n(1703)"}, {-1, "S28\n(-1)"},     {-2, "S28\n(-2)"},     {-3, "S28\n(-3)"},
        {1204, "S37\n(1204)"}, {1711, "S36\n(1711)"}, {1699, "S36\n(1699)"}, {1001, "S36\n(1001)"},
        {1002, "S36\n(1002)"}};
    // Makes the web service see a signed-in player, the situation this table is about.
    WebService::hooks().getJWT = [] { return std::string("token"); };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        MessageManager::ClearAllMessage();
        // The flag stays up after a forced logout and would silence the next case, so each round
        // lowers it by hand.
        root_->IsDoForceLogout = false;
        root_->CommonResponseError(code, "ignored");
        // Comes before the first dialog has been waited for, as when two requests fail together.
        // The flag has to stop it: the text stays that of the first code and the queue stays
        // empty.
        root_->CommonResponseError(1700, "a second failure raises nothing");
        ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
        EXPECT_EQ(Shown()->Content->text(), text);
        EXPECT_EQ(MessageManager::QueuedCount(), 0u);
        EXPECT_TRUE(root_->IsDoForceLogout);
    }
}

TEST_F(MainControlTest, TheTokenIsRefreshedAtOnceThenEvery480SecondsButNotWhileAGameWaits) {
    StartLobby(1000);
    engine::PlayerPrefs::SetString("Account", "acc-7");
    user_->SetJWT("old");
    // A reference into the state shared with the game, so the assignments below take effect at
    // once without another call.
    int32_t& gameState = GameBridge::Instance()->GameProvider().GameToLobbyData().gameState;
    root_->StartRefreshJWT();
    // Waits for the client as well as for the server: the count rises when the request arrives,
    // while IsDoRefreshJWT falls once the reply has been dealt with.
    ASSERT_TRUE(RunUntil([this] { return refreshes_ == 1 && !root_->IsDoRefreshJWT; }));
    EXPECT_EQ(user_->JWT(), "fresh");
    {
        std::lock_guard lock(mutex_);
        // The account saved in the preferences must be part of the request, not the "acc" that the
        // reply carries. The lock is needed because the server's thread writes this string.
        EXPECT_NE(lastBody_.find("\"acc-7\""), std::string::npos);
    }
    // Stops 10 seconds short of the period. At the 30 frames a second set by the root, the rest
    // takes about 300 frames, which fits into RunUntil's 400.
    engine::Engine::RunFor(470);
    EXPECT_EQ(refreshes_, 1);
    ASSERT_TRUE(RunUntil([this] { return refreshes_ == 2; }));

    gameState = 2;
    // Longer than a whole period, so a refresh falls due and must be held back.
    engine::Engine::RunFor(600);
    EXPECT_EQ(refreshes_, 2);
    gameState = 0;
    // The overdue refresh goes out soon after the game stops waiting. Had the period started over,
    // the next one would lie far beyond RunUntil's 400 frames.
    ASSERT_TRUE(RunUntil([this] { return refreshes_ == 3; }));
    root_->StopRefreshJWT();
    // More than two periods, so a loop that was still alive would show up in the count.
    engine::Engine::RunFor(1000);
    EXPECT_EQ(refreshes_, 3);
}

// The running app opens no request-id session: a refreshed token, as a refused refresh, posts
// nothing to the request gateway.
TEST_F(MainControlTest, ARefreshedTokenOpensNoRequestGatewaySession) {
    std::atomic<int> posts{0};
    // Registered before StartLobby because that call starts the server. The route answers with a
    // session, so an attempt to open one would get a reply and also be seen by the connection
    // check at the end.
    server_.Post(std::string("/") + RequestIdSession::GatewayScript,
                 [&posts](const httplib::Request&, httplib::Response& res) {
                     ++posts;
                     res.set_content(R"([0,[[0,0,{"ssid":"7","session":"s"}]]])", "text/plain");
                 });
    StartLobby(1000);
    engine::PlayerPrefs::SetString("Account", "acc-7");
    user_->SetJWT("old");
    root_->StartRefreshJWT();
    ASSERT_TRUE(RunUntil([&] { return refreshes_ == 1 && user_->JWT() == std::optional<std::string>("fresh"); }));
    // Lets requests still under way finish, then runs a few frames for whatever they might set
    // off. Checking for zero posts right away could miss a late one.
    engine::HttpPump::Instance().Settle(5000);
    engine::Engine::RunFrames(10);
    root_->StopRefreshJWT();
    EXPECT_EQ(posts, 0);
    EXPECT_FALSE(Engine::Net::NetManager::IsConnectToServer());
}

TEST_F(MainControlTest, ARefusedRefreshOpensNoRequestGatewaySession) {
    std::atomic<int> posts{0};
    server_.Post(std::string("/") + RequestIdSession::GatewayScript,
                 [&posts](const httplib::Request&, httplib::Response& res) {
                     ++posts;
                     res.set_content("[0,[]]", "text/plain");
                 });
    // Code 1700 makes the server turn the refresh down, so this covers the failing branch with the
    // same gateway route in place.
    StartLobby(1700);
    user_->SetJWT("old");
    root_->StartRefreshJWT();
    // The dialog marks the point where the client has handled the refusal; the frames after it
    // give a stray post time to be made.
    ASSERT_TRUE(RunUntil([this] { return refreshes_ == 1 && Shown(); }));
    engine::Engine::RunFrames(10);
    EXPECT_EQ(posts, 0);
}

// With no token the loop must end by itself, not idle until a token turns up, so both the running
// state and the request count are checked.
TEST_F(MainControlTest, WithoutATokenNothingIsRefreshed) {
    StartLobby(1000);
    root_->StartRefreshJWT();
    engine::Engine::RunFor(10);
    EXPECT_FALSE(root_->IsRefreshRunning());
    EXPECT_EQ(refreshes_, 0);
}

// A refused refresh must end the loop. Otherwise it would ask again after 480 seconds and could
// raise the logout anew; the 1000 seconds at the end cover two such periods.
TEST_F(MainControlTest, ARejectedRefreshShowsTheForcedLogoutOnceAndStopsTheLoop) {
    StartLobby(1703);
    user_->SetJWT("old");
    root_->StartRefreshJWT();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "S27\n(1703)");
    EXPECT_TRUE(root_->IsDoForceLogout);
    EXPECT_FALSE(root_->IsRefreshRunning());
    engine::Engine::RunFor(1000);
    EXPECT_EQ(refreshes_, 1);
}

}  // namespace

namespace {

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;

TEST_F(MainControlTest, ConfirmingTheForcedLogoutInAGameGoesHomeFirstThenBackToLogin) {
    bool gameOpen = true;
    // Answers 2 while a game is open and 0 otherwise, and reads the local flag on each call, so
    // the test can close the game halfway through.
    LobbyShellHooks::Instance().lobbyGameType = [&gameOpen] { return gameOpen ? 2 : 0; };
    std::function<void()> afterHome;
    int backToLogin = 0;
    // The Home event carries what to do after arriving home as a function. The test keeps it
    // without calling it, which makes the moment between leaving the game and returning to login
    // visible.
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::Home, EventCallback([&afterHome](const EventParam& param) {
                                                afterHome = param->at(0).As<std::function<void()>>();
                                            }));
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OnBackLogin,
                                            EventCallback([&backToLogin](const EventParam&) { ++backToLogin; }));
    root_->SetMask(Mask::ResourceLoading, true, false);
    root_->ForceLogout("gone");
    // A dialog waiting behind the logout must be thrown away on confirming, or it would pop up
    // over the login stage.
    CSMessage::createOkUI("queued behind");
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    Shown()->EnterBtn->onClick().Invoke();
    ASSERT_TRUE(afterHome);
    // Login must wait until the game has been left. The count rises to 1 only when the saved
    // function is called.
    EXPECT_EQ(backToLogin, 0);
    EXPECT_EQ(MessageManager::QueuedCount(), 0u);
    EXPECT_FALSE(root_->IsMaskShown(Mask::ResourceLoading));
    afterHome();
    EXPECT_EQ(backToLogin, 1);

    // Out of a game the dialog goes straight back to login.
    gameOpen = false;
    afterHome = nullptr;
    // The flag is still up from the first logout and would keep the second from showing.
    root_->IsDoForceLogout = false;
    root_->ForceLogout("again");
    // Compares the text as well, so that the first dialog could not be mistaken for the new one.
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr && Shown()->Content->text() == "again"; }));
    Shown()->EnterBtn->onClick().Invoke();
    // No Home event is raised this time, so the saved function stays empty while the count goes to
    // 2.
    EXPECT_FALSE(afterHome);
    EXPECT_EQ(backToLogin, 2);
}

TEST_F(MainControlTest, AMaintenanceNoticeReturnsToLoginOnEitherButtonAndOpensOnlyTheAddressItHas) {
    int backToLogin = 0;
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OnBackLogin,
                                            EventCallback([&backToLogin](const EventParam&) { ++backToLogin; }));
    root_->SetMask(Mask::Empty, false, true);
    struct Case {
        const char* content;
        bool confirm;
        std::vector<std::string> opened;
    };
    // The notice is a list of a text and an optional address. The cases cover confirming with an
    // address, cancelling with one, confirming without one, and a value that is not a list, which
    // must still give a dialog that leads back to login.
    const Case cases[] = {
        {R"(["Down for repairs","https://status.pellarine.example/"])", true, {"https://status.pellarine.example/"}},
        {R"(["Down for repairs","https://status.pellarine.example/"])", false, {}},
        {R"(["Down for repairs"])", true, {}},
        {R"("not an array")", true, {}}};
    int expectedBacks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The list of opened addresses grows over the whole run, so each case remembers its length
        // and compares just the part added after that.
        const size_t openedBefore = engine::Application::openedURLs().size();
        MessageManager::ClearAllMessage();
        CSMessage::ServerMaintainMsg(Json::Parse(std::string_view(c.content)), "Visit");
        ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
        // Content that begins with a bracket is a list and shows its first entry; the plain string
        // shows an empty text.
        EXPECT_EQ(Shown()->Content->text(), std::string(c.content).find('[') == 0 ? "Down for repairs" : "");
        EXPECT_EQ(Shown()->EnterText->text(), "Visit");
        EXPECT_EQ(Shown()->CancalText->text(), "S2");
        (c.confirm ? Shown()->EnterBtn : Shown()->CancalBtn)->onClick().Invoke();
        const auto& opened = engine::Application::openedURLs();
        EXPECT_EQ(std::vector<std::string>(opened.begin() + static_cast<std::ptrdiff_t>(openedBefore), opened.end()),
                  c.opened);
        // Counts up once per case, so a button that returned to login twice, or not at all, fails
        // in that very case.
        EXPECT_EQ(backToLogin, ++expectedBacks);
    }
}

TEST_F(MainControlTest, ComingBackFromTheBackgroundRefreshesTheTokenAtOnce) {
    StartLobby(1000);
    user_->SetJWT("old");
    root_->StartRefreshJWT();
    ASSERT_TRUE(RunUntil([this] { return refreshes_ == 1 && !root_->IsDoRefreshJWT; }));
    // Only 60 of the 480 seconds have gone by, and RunUntil covers about 13 more, so a second
    // refresh must come from the return to the foreground.
    engine::Engine::RunFor(60);
    engine::Application::SetPaused(true);
    // One frame while paused, so the engine steps between the two changes and does not see them as
    // a single one.
    engine::Engine::RunFrames(1);
    engine::Application::SetPaused(false);
    ASSERT_TRUE(RunUntil([this] { return refreshes_ == 2; }));
}

}  // namespace

namespace {

// What the login stage saw at the moment it ran. The test cannot look for itself then, because the
// stage change goes on within the frames it steps.
struct LoginVisit {
    std::string param;
    int32_t emptyMasks = 0;
    bool userDataPresent = false;  // registered and not yet emptied
};

// The scene builder makes the stage, so a test has no pointer to it; the visits are left here
// instead. The list outlives a test, and SetUp empties it.
std::vector<LoginVisit>& Visits() {
    static std::vector<LoginVisit> visits;
    return visits;
}

// Stands in for the login stage and records the state around it.
class LoginStage : public BaseStage {
public:
    LoginStage() = default;
    LoginStage(const LoginStage& other) : BaseStage(other) {}
    engine::Coroutine AwakeStage(engine::ObjectArray param) override {
        // Waits a frame before looking, so the recorded mask count shows that the mask is held
        // while the stage wakes, not just when it is started.
        co_yield nullptr;
        LoginVisit visit;
        visit.param = param.empty() ? "" : param[0].As<std::string>();
        visit.emptyMasks = MainControl::Instance()->MaskCount(MainControl::MaskType::Empty);
        // Get throws when the model is not registered, which counts as not present. "tok" is the
        // token set by the test of the way back to login; in the other tests the result is false.
        try {
            visit.userDataPresent = GameDatasManager::Get<Common::Data::UserData>().JWT() == "tok";
        } catch (const std::exception&) {
        }
        Visits().push_back(visit);
    }
};

// Adds a "Login" scene with the recording stage, so that stage changes have somewhere to go.
// "Login" is the name the scene map holds for SID::LoginController.
class StageChangeTest : public MainControlTest {
protected:
    void SetUp() override {
        MainControlTest::SetUp();
        Visits().clear();
        engine::SceneManager::RegisterBuilder("Login", [](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            engine::GameObject* node = engine::GameObject::Create("LoginController");
            node->transform()->SetParent(canvas->transform(), false);
            node->AddComponent<LoginStage>();
        });
    }
    void TearDown() override {
        engine::SceneManager::UnregisterBuilder("Login");
        MainControlTest::TearDown();
    }
};

TEST_F(StageChangeTest, CheckEndStageMarksItsParameterAtItsFirstStep) {
    BaseUIStage* stage = engine::GameObject::Create("Pure")->AddComponent<BaseUIStage>();
    // The array is shared with the coroutine, so the test can see the change from false to true.
    auto param = std::make_shared<engine::ObjectArray>(engine::ObjectArray{engine::Any(false)});
    auto check = CoroutineV2::StartCoroutine(stage->CheckEndStage(param));
    // Starting a coroutine runs it to its first wait, so the mark is already there before a frame
    // has passed. One frame later the coroutine is done.
    EXPECT_TRUE(param->at(0).As<bool>());
    EXPECT_TRUE(check.IsRunning());
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(check.IsRunning());
    try {
        stage->NowSID();
        // Reached only if NowSID returns; a plain stage that was given no id has to throw.
        ADD_FAILURE() << "a stage without its id named one";
    } catch (const Common::Settings::TablesV3::NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "請設定SID");
    }
    EXPECT_THROW(stage->UIData(), Common::Settings::TablesV3::NotSupportedError);
}

TEST_F(StageChangeTest, AStageChangeHoldsTheInputMaskUntilTheStageHasWoken) {
    auto change = CoroutineV2::StartCoroutine(
        CSStage::ExChangeScene(SID::LoginController, {engine::Any(std::string("connectfb"))}));
    ASSERT_TRUE(RunUntil([&change] { return !change.IsRunning(); }));
    ASSERT_EQ(Visits().size(), 1u);
    EXPECT_EQ(Visits()[0].param, "connectfb");
    // One mask while the stage woke and none after the change: a single show matched by a single
    // hide. A mask left over would block input for good.
    EXPECT_EQ(Visits()[0].emptyMasks, 1);
    EXPECT_EQ(root_->MaskCount(Mask::Empty), 0);
    EXPECT_EQ(MainControl::Instance(), root_);  // the root survives the scene change

    // An unmapped stage still releases the mask.
    change = CoroutineV2::StartCoroutine(CSStage::ExChangeScene(SID::NONE, {}));
    ASSERT_TRUE(RunUntil([&change] { return !change.IsRunning(); }));
    EXPECT_EQ(root_->MaskCount(Mask::Empty), 0);
}

// Clearing the account drops the data models, the game settings and the tables, which the next
// login loads afresh; a forced logout keeps them.
TEST_F(StageChangeTest, BackToLoginClearsTheDataOnlyAfterTheLoginStageHasRun) {
    // Needed twice, because the first half of the test drops what it loads.
    const auto loadBooks = [] {
        TableManager::AddTable(R"({"ClassName": "#config", "Rows": [{"Id": 1, "Value": "1"}]})", true);
        GameSettings::SetInstance(std::make_shared<GameSettings>());
    };
    loadBooks();
    user_->SetJWT("tok");
    root_->OnBackToLogin(true);
    ASSERT_TRUE(RunUntil([] { return !Visits().empty(); }));
    // The visit is recorded inside the stage, before the clearing that follows it, so two more
    // frames are run before checking.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Visits()[0].param, "clearAccount");
    // Together with the empty token below, this fixes the order: the login stage still finds the
    // player's data, and it is emptied afterwards. Clearing earlier would take the data away from
    // under the stage.
    EXPECT_TRUE(Visits()[0].userDataPresent);
    EXPECT_EQ(user_->JWT(), "");  // emptied once the login stage has run
    EXPECT_FALSE(TableManager::ContainsTable("#config"));
    EXPECT_FALSE(GameSettings::IsLoaded());
    loadBooks();

    user_->SetJWT("tok");
    root_->OnBackToLogin(false);
    // The visits add up over the test, so the second return to login is the second entry.
    ASSERT_TRUE(RunUntil([] { return Visits().size() == 2; }));
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Visits()[1].param, "logoutforce");
    EXPECT_EQ(user_->JWT(), "tok");
    EXPECT_TRUE(TableManager::ContainsTable("#config"));
    EXPECT_TRUE(GameSettings::IsLoaded());
    // The forced logout left the tables and settings loaded, so the test drops them itself.
    CSSettingsV3::Reset();
    GameSettings::Reset();
}

}  // namespace

namespace {

// A request still in flight when a forced logout returns to the login stage is dropped by the
// login stage's reset of the web service, and its routine hears so once the stage has cleared the
// forced-logout flag: the logout keeps its one dialog, and the login stage shows none.
TEST_F(StageChangeTest, ARequestDroppedOnTheWayBackToLoginShowsNoSecondDialog) {
    // The handler's thread may still be waking on the gate as the test ends: it holds the gate too.
    struct Gate {
        bool released = false;
        std::condition_variable release;
    };
    // Shared by the test and the handler, so whichever finishes last frees it.
    const auto gate = std::make_shared<Gate>();
    server_.Post("/RewardService/GetDailyBingoState", [this, gate](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        // Holds the reply back until the test opens the gate. The limit of ten seconds keeps
        // TearDown from waiting without end if an assertion leaves the test early. The wait gives
        // up the fixture's mutex, so other handlers can still use it.
        gate->release.wait_for(lock, std::chrono::seconds(10), [&] { return gate->released; });
        res.set_content(R"({"retstatus":{"statuscode":1000,"statusMsg":""}})", "application/json");
    });
    StartLobby(1000);
    WebService::hooks().getJWT = [] { return std::string("token"); };
    // A request routine as the lobby's are: its failure goes to the common error handling.
    using namespace Pellarine::Lobby::DataStruct;
    auto call = LobbyCall<LoginService_GetAccountInfo_Response>::Post("RewardService/GetDailyBingoState",
                                                                      LoginService_GetAccountInfo_Request{}, false);
    // The call is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, whereas captures live in the lambda object, which is gone after this statement while
    // the coroutine runs on.
    auto routine = CoroutineV2::StartCoroutine([](auto call) -> engine::Coroutine {
        while (!call->arrived) co_yield nullptr;
        if (!call->IsSucess()) MainControl::Instance()->CommonResponseError(call->status);
    }(call));
    // Gives the request time to get under way before the logout begins.
    engine::Engine::RunFrames(2);

    root_->CommonResponseError(LobbyStatus::RequestRefused);
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "S36\n(1002)");
    Shown()->EnterBtn->onClick().Invoke();
    ASSERT_TRUE(RunUntil([] { return !Visits().empty(); }));
    // What the login stage does as it comes up, and once its version check has passed.
    WebService::Instance().Reset();
    // Lowered before the routine has heard of the dropped request. The flag can therefore no
    // longer hold back a second dialog; the handling of the Dropped status has to do so itself.
    root_->IsDoForceLogout = false;
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(call->status, LobbyStatus::Dropped);
    // Extra frames, so that a dialog raised late would be seen.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(MessageManager::QueuedCount(), 0u);
    EXPECT_FALSE(root_->IsDoForceLogout);
    {
        std::lock_guard lock(mutex_);
        // Opens the gate so that the handler can end now and the server's stop need not sit out
        // the ten seconds. It is set under the mutex the handler waits with, so the wake-up cannot
        // be lost.
        gate->released = true;
    }
    gate->release.notify_all();
}

TEST_F(MainControlTest, WithThePlayerDataClearedNothingIsRefreshed) {
    StartLobby(1000);
    // The player's data is emptied before the refresh is started, so the loop has to cope with
    // cleared data as it does with a missing token.
    MainControl::ResetCSData();
    root_->StartRefreshJWT();
    engine::Engine::RunFor(10);
    EXPECT_FALSE(root_->IsRefreshRunning());
    EXPECT_EQ(refreshes_, 0);
}

}  // namespace

namespace {

// Adds a loading page put together by hand from bare objects, plus a small book of tips. Parts
// that are not created here, such as the art image and the second tip line, are added by the tests
// that need them.
class LoadingPageOnRootTest : public MainControlTest {
protected:
    void SetUp() override {
        MainControlTest::SetUp();
        // Tips are picked at random; a fixed seed makes a test see the same picks on each run.
        engine::Random::Global().SetSeed(7);
        page_ = engine::GameObject::Create("FullLoadingMask")->AddComponent<LoadingPage>();
        // Starts hidden, so that a page found active was really shown by the code under test.
        page_->gameObject()->SetActive(false);
        page_->LoadTip = engine::GameObject::Create("LoadTip")->AddComponent<engine::Text>();
        page_->LoadProgress = engine::GameObject::Create("LoadProgress")->AddComponent<engine::Text>();
        page_->LoadingBar = engine::GameObject::Create("LoadingBar");
        page_->GameLoadingBar = engine::GameObject::Create("GameLoadingBar");
        page_->GameLoadingContainer = engine::GameObject::Create("GameLoadingContainer");
        root_->FullLoadingMask = page_;
        // The tips book with three rows, 0 to 2, in each table.
        TableManager::AddTable(R"({"Name": "tips", "ClassName": "#tips", "Sheets": {
            "loading": {"Name": "loading", "ClassName": "#loading", "Rows": [
                {"Id": 0, "Eng": "Loading0"}, {"Id": 1, "Eng": "Loading1"}, {"Id": 2, "Eng": "Loading2"}]},
            "Game": {"Name": "Game", "ClassName": "#Game", "Rows": [
                {"Id": 0, "Eng": "Game0"}, {"Id": 1, "Eng": "Game1"}, {"Id": 2, "Eng": "Game2"}]}}})",
                               true);
    }
    // The language and the tables are process-wide and would reach the next test.
    void TearDown() override {
        LanguageManager::ResetForTests();
        CSSettingsV3::Reset();
        MainControlTest::TearDown();
    }
    LoadingPage* page_ = nullptr;
};

TEST_F(LoadingPageOnRootTest, TipsRotateEveryFiveSecondsAndNeverShowRowZero) {
    CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::LoadingTip));
    EXPECT_TRUE(page_->gameObject()->activeSelf());
    // A lobby tip page leaves the game's container hidden.
    EXPECT_FALSE(page_->GameLoadingContainer->activeSelf());
    EXPECT_EQ(page_->LoadProgress->text(), "0");
    std::set<std::string> seen{page_->LoadTip->text()};
    for (int i = 0; i < 40; ++i) {
        // Forty steps of five seconds give both allowed rows ample chance to come up, and row 0 as
        // many chances to show up wrongly.
        engine::Engine::RunFor(5);
        seen.insert(page_->LoadTip->text());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Loading1", "Loading2"}));

    // With a delay of zero the hide is complete within the start call, so no frame is needed
    // before the checks.
    CoroutineV2::StartCoroutine(root_->EnumeratorHideLoadingPage(0));
    EXPECT_FALSE(page_->gameObject()->activeSelf());
    EXPECT_EQ(page_->LoadProgress->text(), "100");
    page_->LoadTip->SetText("fixed");
    // Four tip periods; a timer still running would have replaced the text.
    engine::Engine::RunFor(20);
    EXPECT_EQ(page_->LoadTip->text(), "fixed");  // the tip timer stopped with the page
}

// A delayed hide hides the page it was asked for, not one shown again before its wait ended.
TEST_F(LoadingPageOnRootTest, ADelayedHideLeavesAPageShownAgainDuringItsWait) {
    // The first case shows that the delayed hide does work, so that the second, where the page
    // stays, means something.
    const struct {
        bool shownAgain;
        bool shownAfter;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownAgain ? "shown again" : "not shown again");
        CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::Loading));
        CoroutineV2::StartCoroutine(root_->EnumeratorHideLoadingPage(0.5f));
        // 0.2 seconds is inside the wait of 0.5; with the further second the total is 1.2, well
        // past it.
        engine::Engine::RunFor(0.2f);
        EXPECT_TRUE(page_->gameObject()->activeSelf());
        if (c.shownAgain)
            CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::Loading));
        engine::Engine::RunFor(1);
        EXPECT_EQ(page_->gameObject()->activeSelf(), c.shownAfter);
        // Hides the page at once, so the next case does not begin with one that is already
        // showing.
        CoroutineV2::StartCoroutine(root_->EnumeratorHideLoadingPage(0));
        EXPECT_FALSE(page_->gameObject()->activeSelf());
    }
}

// The tips that ship: a loading page in the lobby's language shows one of the tips book's rows.
TEST_F(LoadingPageOnRootTest, TheShippedTipsBookFillsBothTipLinesInTheCurrentLanguage) {
    std::ifstream in(engine::Settings::ContentDir() / "bundles" / "table_tips" / "tips.json", std::ios::binary);
    TableManager::AddTable(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), true);
    page_->GameLoadTip = engine::GameObject::Create("GameLoadTip")->AddComponent<engine::Text>();
    const auto& loading = *CSSettingsV3::Tips()->Loading();
    const auto& game = *CSSettingsV3::Tips()->Game();
    for (const LanguageType language : {LanguageType::ENG, LanguageType::SPA}) {
        // Msg gives the text in the language set at the time of the call, so the expected sets are
        // built anew for each language.
        LanguageManager::SetLanguageForTests(language);
        std::set<std::string> loadingTips, gameTips;
        // Starts at 1 because row 0 is not shown as a tip. Were it to appear, the lookups below
        // would fail and print the text.
        for (int32_t id = 1; id < loading.Count(); ++id) loadingTips.insert(loading.Item(id)->Msg());
        for (int32_t id = 1; id < game.Count(); ++id) gameTips.insert(game.Item(id)->Msg());
        CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::GameLoading, 101));
        EXPECT_TRUE(loadingTips.contains(page_->LoadTip->text())) << page_->LoadTip->text();
        EXPECT_TRUE(gameTips.contains(page_->GameLoadTip->text())) << page_->GameLoadTip->text();
        CoroutineV2::StartCoroutine(root_->EnumeratorHideLoadingPage(0));
    }
    // An unknown table name gives an empty text instead of failing.
    EXPECT_EQ(LoadingPage::GetRandomTipStr("Other"), "");
}

// The two kinds of load use opposite bars. The game's page comes first, so the second half also
// proves that its container and bar are put away again.
TEST_F(LoadingPageOnRootTest, AGameLoadShowsTheGameBarAndAPlainLoadStartsNoTips) {
    CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::GameLoading, 101));
    EXPECT_TRUE(page_->GameLoadingContainer->activeSelf());
    EXPECT_TRUE(page_->GameLoadingBar->activeSelf());
    EXPECT_FALSE(page_->LoadingBar->activeSelf());

    page_->LoadTip->SetText("");
    CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::Loading));
    // The text set here has to survive the click that follows. With no tips started there is none
    // to move on to, so a click must not replace the message.
    root_->SetLoadingTipsContent("Downloading");
    EXPECT_FALSE(page_->GameLoadingContainer->activeSelf());
    EXPECT_TRUE(page_->LoadingBar->activeSelf());
    page_->OnClick();
    EXPECT_EQ(page_->LoadTip->text(), "Downloading");
}

TEST_F(LoadingPageOnRootTest, AGameLoadShowsThatGamesArtAndTheMarkOfItsKind) {
    page_->GameLoadingPage = engine::GameObject::Create("GameLoadingPage")->AddComponent<engine::Image>();
    // Position 0 is the mark for bingo games and position 1 the one for slot games.
    page_->LoadingIcon = {engine::GameObject::Create("BingoMark"), engine::GameObject::Create("SlotMark")};
    if (!GameDatasManager::Contains<Common::Data::LobbyData>())
        GameDatasManager::Register(std::make_shared<Common::Data::LobbyData>());
    auto& games = GameDatasManager::Get<Common::Data::LobbyData>().GameList;
    games.emplace();
    const auto art = std::make_shared<engine::Sprite>();
    // Each entry gets this test's loader, not one the lobby would make from the game book.
    const auto makeLoader = std::exchange(LobbyShellHooks::Instance().makeSingleLoader, nullptr);
    for (int32_t id : {5, 200001}) {
        auto entry = std::make_shared<GameIconSingleData>(id, GameStatus::Hot, SlotGameUtility::GetGameType(id), 1);
        auto loader = std::make_shared<GameSingleLoaderBase>(id);
        // Only game 5 has art. Game 200001 is in the list with a loader but without art, which is
        // a different case from a game that is not listed.
        loader->GameLoading = id == 5 ? art : nullptr;
        entry->SingleLoader = loader;
        games->push_back(entry);
    }
    LobbyShellHooks::Instance().makeSingleLoader = makeLoader;
    struct Case {
        int32_t gameId;
        bool hasArt, bingoMark, slotMark;
    } cases[] = {
        {5, true, true, false}, {200001, false, false, true}, {100, false, false, false}, {7, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId);
        CoroutineV2::StartCoroutine(
            root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::GameLoading, c.gameId));
        EXPECT_EQ(page_->GameLoadingPage->sprite() == art, c.hasArt);
        EXPECT_EQ(page_->LoadingIcon[0]->activeSelf(), c.bingoMark);
        EXPECT_EQ(page_->LoadingIcon[1]->activeSelf(), c.slotMark);
    }
    games.reset();
}

// The same failure is worded by place: string 34 while a game is open, string 14 in the lobby.
// Neither raises the forced-logout flag.
TEST_F(MainControlTest, AFailedResourceDownloadLogsOutInTheLobbyButOnlyWarnsInAGame) {
    bool gameOpen = true;
    LobbyShellHooks::Instance().lobbyGameType = [&gameOpen] { return gameOpen ? 2 : 0; };
    root_->OnResourceFail();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "S34");
    // The first dialog must go, or the wait below would end at once on the old one.
    MessageManager::ClearAllMessage();
    gameOpen = false;
    root_->OnResourceFail();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "S14");
    EXPECT_FALSE(root_->IsDoForceLogout);
}

}  // namespace

namespace {

// Background and logo fall back separately. The theme gives a background alone, so the page mixes
// the theme's background with the default logo.
TEST_F(LoadingPageOnRootTest, ThePageWearsTheLobbyThemesArtWhenItHasSomeElseTheDefaults) {
    root_->BgImg = engine::GameObject::Create("Bg")->AddComponent<engine::Image>();
    root_->LogoImg = engine::GameObject::Create("Logo")->AddComponent<engine::Image>();
    root_->NormalBg = std::make_shared<engine::Sprite>();
    root_->NormalLogo = std::make_shared<engine::Sprite>();
    CommonSourceManager& theme = *CommonSourceManager::Instance();
    const auto themeBg = std::make_shared<engine::Sprite>();
    theme.StyleBg = themeBg;
    CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::Loading));
    EXPECT_EQ(root_->BgImg->sprite(), themeBg);
    EXPECT_EQ(root_->LogoImg->sprite(), root_->NormalLogo);
    // The theme object is process-wide, so this also takes the test's sprite out of it. Showing
    // the page again must pick the art anew, not keep the earlier background.
    theme.StyleBg.reset();
    CoroutineV2::StartCoroutine(root_->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::Loading));
    EXPECT_EQ(root_->BgImg->sprite(), root_->NormalBg);
}

}  // namespace
