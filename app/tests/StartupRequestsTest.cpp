/*
 * Drives the app root's start-up requests against a loop-back server and checks what each leaves
 * behind: the requests sent, the player data stored, the message shown and the callbacks run. The
 * fixture builds a MainControl and a message layer and points the lobby settings at server_, whose
 * Answer call makes a chosen path reply with a given status code. Run takes one request coroutine
 * to its end on engine frames. Much of the state touched is static, so TearDown empties it again
 * for the next test.
 */
#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/GameAnalyticsHooks.h"
#include "app/MainControl.h"
#include "app/StartupRequestHooks.h"
#include "app/SystemStringSource.h"
#include "app/tests/LoginTestSupport.h"
#include "core/routine/CoroutineV2.h"
#include "core/utility/ApplicationEx.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSDatas.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "engine/http/HttpPump.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "net/WebService.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Pellarine::Lobby::WebService;

// The co_return is what turns this empty body into a coroutine, so a hook can hand it back where a
// step is required.
engine::Coroutine Nothing() { co_return; }

// The app root's requests against a loop-back lobby server; no storage is needed.
class StartupRequestsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("startup-requests");
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        // Replies arrive through the pump, which every frame waits on in its input phase. A limit
        // counted in frames, as in Run, therefore also gives the server time to answer.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        SystemStringSource::Lookup() = [](int32_t id) { return "S" + std::to_string(id); };
        Common::Data::CSDatas::ExInitialize();
        root_ = engine::GameObject::Create("MainCanvas")->AddComponent<MainControl>();
        CSMessage::ExInitialize(engine::GameObject::Create("SystemMsgLayer"));
        ServiceSetting setting;
        setting.serverpath.pro = server_.base();
        Config::LobbyInitSetting = setting;
    }
    // Messages are cleared while the engine is still up, and the hooks are emptied only after the
    // engine's own teardown. The preferences are closed before the folder goes, because their
    // database file lies in it.
    void TearDown() override {
        MessageManager::ClearAllMessage();
        EngineFixture::TearDown();
        WebService::hooks() = {};
        GameDatasManager::Reset();
        StartupRequestHooks::Instance() = {};
        SystemStringSource::Lookup() = {};
        Config::LobbyInitSetting.reset();
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder_);
    }
    // A routine still running after 400 frames fails the test, but ASSERT_TRUE returns from this
    // helper only: the caller's next lines still execute.
    static void Run(engine::Coroutine routine) {
        engine::CoroutineHandle running = CoroutineV2::StartCoroutine(std::move(routine));
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return !running.IsRunning(); }, engine::RunLimit::Frames(400)));
    }
    // Null means either that no message is up or that the current one is of another type.
    static MessageNormal* Shown() { return dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage()); }
    static Common::Data::UserData& User() { return GameDatasManager::Get<Common::Data::UserData>(); }

    logintest::LobbyFixture server_{std::filesystem::path()};
    std::filesystem::path folder_;
    MainControl* root_ = nullptr;
};

// The hook is called while the list is built, yet its empty coroutine is still not done five
// frames later. A step's body waits until somebody starts it, which is why the server sees no
// request.
TEST_F(StartupRequestsTest, TheStartUpListHoldsThirteenStepsAndStartsNone) {
    int installed = 0;
    StartupRequestHooks::Instance().gameRewardsInit = [&](std::function<void()>) {
        ++installed;
        return Nothing();
    };
    std::vector<engine::Coroutine> steps = root_->LoadGameDatas({});
    EXPECT_EQ(steps.size(), 13u);
    EXPECT_EQ(installed, 1);  // made, not run
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(server_.LobbyRequests().empty());
    for (const engine::Coroutine& step : steps) EXPECT_FALSE(step.Done());
}

// The picked id waits in AvatarIdTemp, where 0 means none. The first call finds 0 and sends
// nothing; the second sends 4, moves it into the user data and puts 0 back, so a further call
// would have nothing to send.
TEST_F(StartupRequestsTest, RepliesAreStoredAndAPickedAvatarIsSentOnce) {
    Run(MainControl::UpdateAvatarIdToServer());
    EXPECT_EQ(server_.Hits("LoginService/UpdateAvatorId"), 0);  // none picked

    Common::Data::CSGameConfig::SetAvatarIdTemp(4);
    Run(MainControl::UpdateAvatarIdToServer());
    EXPECT_EQ(server_.LastBody("LoginService/UpdateAvatorId"), R"({"Id":4})");
    EXPECT_EQ(User().AvatarId(), 4);
    EXPECT_EQ(Common::Data::CSGameConfig::AvatarIdTemp(), 0);

    // Neither 700 nor 3 is set in this test; both come from the fixture's own account reply.
    Run(MainControl::GetAccountInfo({}));
    EXPECT_EQ(User().Credit, 700);
    EXPECT_EQ(User().Level(), 3);
    Run(MainControl::CheckLvUpRewardsStatus(true, {}));
    EXPECT_TRUE(User().LevelUpPopFlag);  // stored only: the pop-up queue shows it later
    EXPECT_EQ(Shown(), nullptr);
}

// After the refused upload the id stays pending, so a later call can send it again. The two extra
// frames give a message the chance to appear before its absence is checked.
TEST_F(StartupRequestsTest, AFailedAvatarUploadKeepsTheIdSilently) {
    server_.Answer("LoginService/UpdateAvatorId", 1500);
    Common::Data::CSGameConfig::SetAvatarIdTemp(4);
    Run(MainControl::UpdateAvatarIdToServer());
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Common::Data::CSGameConfig::AvatarIdTemp(), 4);
    EXPECT_EQ(Shown(), nullptr);
}

// The two requests fail in different ways: the mail list raises the message and leaves its
// callback alone, while the avatar list reports through the callback. The shared counter therefore
// reads 0, 0 and then 1.
TEST_F(StartupRequestsTest, AFailedMailRefreshShowsTheForcedLogoutAndCallsNothingElse) {
    server_.Answer("MailService/GetMailList", 1500);
    int failed = 0;
    Run(MainControl::GetMailStatus(false, [&] { ++failed; }));
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Shown() != nullptr; }, engine::RunLimit::Frames(50)));
    EXPECT_EQ(Shown()->Content->text(), "S36\n(1500)");
    EXPECT_EQ(failed, 0);

    Run(MainControl::GetAvatorList([&] { ++failed; }));
    EXPECT_EQ(failed, 0);  // this one succeeded
    server_.Answer("LoginService/GetAvatorList", -7);
    Run(MainControl::GetAvatorList([&] { ++failed; }));
    EXPECT_EQ(failed, 1);
}

// SetTimerOnProcess marks a request in flight. The second call finds it set and ends without
// asking, so the server counts one hit for two calls.
TEST_F(StartupRequestsTest, OneServerTimeRequestIsInFlightAtATimeAndAStoppedOneFreesTheNext) {
    engine::CoroutineHandle first = CoroutineV2::StartCoroutine(MainControl::GetServerTime({}));
    EXPECT_TRUE(root_->SetTimerOnProcess);
    Run(MainControl::GetServerTime({}));  // ends at once
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !first.IsRunning(); }, engine::RunLimit::Frames(400)));
    EXPECT_EQ(server_.Hits("GameSettingService/GetServerTimeStamp"), 1);
    EXPECT_FALSE(root_->SetTimerOnProcess);
    EXPECT_NE(root_->ServerTimer, nullptr);  // the next refresh is armed

    // This request is stopped through its owner before it can finish, so the flag has to fall when
    // the coroutine is dropped. Were it left set, each later call would end at once like the
    // second one above.
    auto stopped = CoroutineV2::Single(MainControl::GetServerTime({}));
    stopped->Start(this);
    CoroutineV2::StopCoroutinesBy(this, true);
    stopped.reset();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(root_->SetTimerOnProcess);
}

// Sent to the background the root drops its server-time refresh and sends the analytics events
// waiting; back again it asks the server's time at once.
TEST_F(StartupRequestsTest, ThePausedAppStopsItsServerTimeAndTheRestoredOneAsksItAgain) {
    int flushed = 0;
    GameAnalyticsHooks::Instance().flush = [&flushed] { ++flushed; };
    Run(MainControl::GetServerTime({}));
    // Without an armed timer here, the null check after the pause would prove nothing.
    ASSERT_NE(root_->ServerTimer, nullptr);
    ApplicationEx::OnAppPause.Raise();
    EXPECT_EQ(root_->ServerTimer, nullptr);
    EXPECT_EQ(flushed, 1);
    ApplicationEx::OnAppRestore.Raise();
    EXPECT_TRUE(engine::Engine::RunUntil(
        [&] { return server_.Hits("GameSettingService/GetServerTimeStamp") == 2 && root_->ServerTimer; },
        engine::RunLimit::Frames(400)));
    // The hook refers to the local counter and TearDown above does not reset it, so it must go
    // before the test returns.
    GameAnalyticsHooks::Instance() = {};
}

TEST_F(StartupRequestsTest, TheLongLivedTokenIsAskedForASocialPlayerOnlyAndAFailedSignInDropsTheCallback) {
    int called = 0;
    root_->GetFacebookLongToken([&] { ++called; });  // a guest: nothing more
    engine::Engine::RunFrames(10);
    EXPECT_EQ(Shown(), nullptr);

    // Without the social-network glue the sign-in fails.
    GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
    root_->GetFacebookLongToken([&] { ++called; });
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Shown() != nullptr; }, engine::RunLimit::Frames(400)));
    EXPECT_EQ(Shown()->Content->text(), "S15");
    // Running the stored callback by hand shows whether it was kept: if it had been, the counter
    // would read 1.
    root_->AfterLongTokenCallback();  // forgotten
    EXPECT_EQ(called, 0);
    EXPECT_EQ(server_.Hits("LoginService/UpdateFBToken"), 0);
}

}  // namespace
