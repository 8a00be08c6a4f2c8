#include "data/models/LoginData.h"
#include "engine/sdk/ScriptedProtectedStorage.h"
#include "lobby/social/FaceBookShare.h"
#include "lobby/social/FacebookBind.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/tests/SocialServerFixture.h"

namespace {

using Assets::Common::Scripts::Facebook::FacebookBind;
using Assets::Common::Scripts::Facebook::FaceBookShare;
using Assets::Common::Scripts::Facebook::ShareData;
using Assets::Common::Scripts::Facebook::ShareType;
using Engine::Facebook::FacebookManager;
using engine::sdk::DialogOutcome;

class BindingAndShareTest : public socialtest::SocialServerFixture {
protected:
    void SetUp() override {
        SocialServerFixture::SetUp();
        TableManager::AddTable(ContentText("bundles/table_string/string.json"), false);
        auto login = std::make_shared<Common::Data::LoginData>();
        login->SetLoginData(LoginPlatform::Guest, "guest-account", "guest-password");
        GameDatasManager::Register(login);
        FacebookBind::BindFinish.Clear();
        FacebookBind::AddBindFinish(Assets::Common::Scripts::Facebook::FacebookBindEventHandler(
            [this](bool bound) { outcomes_.push_back(bound); }));
        sink_ = engine::Log::AddSink([this](const engine::LogRecord& record) {
            std::lock_guard lock(logMutex_);
            log_ += record.message + "\n";
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        FacebookBind::BindFinish.Clear();
        SocialServerFixture::TearDown();
    }
    // Starts a binding as its caller does: a social login whose outcome starts the rest.
    void StartBinding() { FacebookManager::ExLogin(&FacebookBind::OnLoginSuccessful); }
    std::string Logged() {
        std::lock_guard lock(logMutex_);
        return log_;
    }
    static void Answer(bool yes) {
        ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
        auto* button = yes ? Shown()->EnterBtn.Get() : Shown()->CancalBtn.Get();
        ASSERT_TRUE(button);
        button->onClick().Invoke();
        engine::Engine::RunFrames(1);
    }
    // Whether a social login now finds this account.
    bool SocialLoginFindsTheAccount() {
        const nlohmann::json created =
            Lobby("LoginService/CreateAccount",
                  {{"platform", 1}, {"accountType", 1}, {"fbToken", sdk_->CurrentAccessToken()->TokenString}});
        return created.value("ssid", int64_t{0}) == ssid_ && created.value("hasaccount", false);
    }

    std::vector<bool> outcomes_;
    std::mutex logMutex_;
    std::string log_;
    int sink_ = 0;
};

TEST_F(BindingAndShareTest, AConfirmedBindingIsReportedOnlyOnceTheServerHasBoundTheAccount) {
    StartBinding();
    ASSERT_EQ(DialogText(), "S18");  // the system strings of the fixture; the e-mail fills its {1}
    Answer(true);
    EXPECT_TRUE(outcomes_.empty());  // the server has not answered yet
    ASSERT_TRUE(RunUntil([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_, std::vector<bool>{true});
    const auto& login = GameDatasManager::Get<Common::Data::LoginData>();
    EXPECT_EQ(login.LoginPlatform, LoginPlatform::Facebook);
    EXPECT_EQ(login.Password, "guest-password");
    EXPECT_FALSE(FacebookManager::UserData.LongLivedToken.empty());
    EXPECT_EQ(DialogText(), "Your account is now bound to player@example.com.");
    EXPECT_TRUE(SocialLoginFindsTheAccount());
    // Nothing secret or personal reached the log.
    const std::string logged = Logged();
    for (const std::string& secret : {FacebookManager::UserData.LongLivedToken, sdk_->CurrentAccessToken()->TokenString,
                                      std::string("player@example.com"), std::string("Scripted Player"), jwt_})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

TEST_F(BindingAndShareTest, AFailedLoginADeclinedConfirmationOrAnAccountBoundElsewhereReportFailure) {
    sdk_->loginOutcomes.Push(DialogOutcome::Cancelled());
    StartBinding();
    ASSERT_TRUE(RunUntil([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
    EXPECT_EQ(DialogText(), "The social-network login failed.");
    MessageManager::ClearAllMessage();

    outcomes_.clear();
    StartBinding();
    Answer(false);
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
    EXPECT_FALSE(FacebookManager::IsLogined());

    // The social account belongs to another player: refused, and this account stays a guest.
    const std::string other = jwt_;
    jwt_.clear();
    Lobby("LoginService/CreateAccount",
          {{"platform", 1}, {"accountType", 1}, {"fbToken", "scripted-access-token-1000000000000001"}});
    jwt_ = other;
    MessageManager::ClearAllMessage();
    outcomes_.clear();
    StartBinding();
    Answer(true);
    ASSERT_TRUE(RunUntil([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
    EXPECT_EQ(DialogText(), "This social-network account is bound to another player.");
    EXPECT_EQ(GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform, LoginPlatform::Guest);
}

TEST_F(BindingAndShareTest, ALevelShareLinksThePlayersLevelAndReportsTheOutcomeAfterItsMessage) {
    user_->SetLevel(7);
    std::vector<bool> shared;
    FaceBookShare::Share(ShareData(ShareType::LEVEL), [&](bool ok) { shared.push_back(ok); });
    ASSERT_TRUE(RunUntil([&] { return !shared.empty(); }));
    EXPECT_EQ(shared, std::vector<bool>{true});
    ASSERT_EQ(sdk_->CallsTo("FeedShare").size(), 1u);
    EXPECT_EQ(sdk_->CallsTo("FeedShare")[0].args[1], "https://share.pellarine.example/level/7");

    sdk_->shareOutcomes.Push(DialogOutcome::Cancelled());
    ShareData unlock(ShareType::UNLOCK);
    unlock.GameName = "Quenmoor";
    FaceBookShare::Share(unlock, [&](bool ok) { shared.push_back(ok); });
    EXPECT_EQ(DialogText(), "The share was cancelled.");
    EXPECT_EQ(shared.size(), 1u);  // told once the message is closed
    Answer(true);
    EXPECT_EQ(shared, (std::vector<bool>{true, false}));
    EXPECT_EQ(sdk_->CallsTo("FeedShare")[1].args[1], "https://share.pellarine.example/unlock/Quenmoor");
    EXPECT_EQ(unlock.ImgUrl().substr(unlock.ImgUrl().size() - std::string("FBShare/Unlock/").size()),
              "FBShare/Unlock/");
}

}  // namespace
