/*
 * Drives reward claims from a press on the client to the server and back, then checks what was
 * shown and what was credited. A test first makes a reward claimable, with link data, a login
 * platform or a wagered amount, then opens the panel or starts the manager's routine and runs
 * frames until the state it waits for holds. Credit can rise later than the reply, while the coin
 * effect plays, so paid claims wait before they read it. The managers and the effect handle are
 * static and outlive a test, so teardown resets values that a test may leave set.
 */
#include "app/GameCommonManager.h"
#include "app/LobbyGameUpdate.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "lobby/rewards/DeepLinkManager.h"
#include "lobby/rewards/DeepLinkModule.h"
#include "lobby/rewards/DeepLinkRewardPanel.h"
#include "lobby/rewards/FbRewardsPanel.h"
#include "lobby/rewards/GameRewardsManager.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/tests/RewardServerFixture.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using Lobby::GameReward::GameRewardsManager;

class RewardClaimsTest : public rewardtest::RewardServerFixture {
protected:
    void SetUp() override {
        RewardServerFixture::SetUp();
        // Tests below write LoginPlatform into this object, so each one starts with its own.
        GameDatasManager::Register(std::make_shared<Common::Data::LoginData>());
    }
    void TearDown() override {
        // These three are static and would carry into the next test, so they are put back before
        // the base teardown.
        Common::Data::CSGameConfig::TotalBetMax = 0;
        GameRewardsManager::Instance()->IsGameRewardsFinishSendFlag = false;
        DeepLinkRewardPanel::AppsFlyerLinkType = {};
        RewardServerFixture::TearDown();
    }
};

TEST_F(RewardClaimsTest, ADeepLinkClaimShowsItsVerdictAndCreditsOnlyAPayingLinkOnce) {
    struct Case {
        const char* rewardId;
        const char* shown;  // the view that shows, or none: the panel closed
        int64_t paid;
    };
    // The order matters, because the server remembers the player between passes. The first
    // welcome-back pays 25,000; the second, the same id for the same account, is refused with
    // Content0. The other two ids are refused with a view of their own.
    const Case cases[] = {
        {"welcome-back", "SuccessGrp", 25000},
        {"welcome-back", "FailGrp/Content0", 0},
        {"spring-sale", "FailGrp/Content1", 0},
        {"unknown-link", "FailGrp/Content2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardId);
        // Read again on each pass, since the first one raises it. A refusal must leave it as it
        // stands, its paid being 0.
        const int64_t credit = user_->Credit;
        DeepLinkManager::Instance()->SetConversionData({{"deeplinkrewardid", c.rewardId}, {"campaign", "spring"}});
        auto* panel = Open<DeepLinkRewardPanel>(PanelType::DeepLinkRewardPanel);
        ASSERT_TRUE(panel);
        // A loaded panel is not enough: its views are looked at only once its object is active.
        ASSERT_TRUE(Until([&] { return panel->gameObject()->activeSelf(); }));
        EXPECT_TRUE(panel->transform()->Find(c.shown)->gameObject()->activeSelf());
        // The pending id is used up whatever the verdict, so a refused link is not offered again.
        EXPECT_FALSE(DeepLinkManager::Instance()->HasDeepLinkReward());
        if (c.paid) {
            EXPECT_EQ(panel->CreditText->text(), "25,000");
            panel->OnCollectReward();
            panel->OnCollectReward();  // a second press while the coins fly
            ASSERT_TRUE(Until([&] { return !IsOpen(PanelType::DeepLinkRewardPanel); }));
        } else {
            // A refusal has no coins to wait for, so the panel is expected to be closed after a
            // single frame.
            panel->OnClickConfrim();
            engine::Engine::RunFrames(1);
        }
        EXPECT_FALSE(IsOpen(PanelType::DeepLinkRewardPanel));
        EXPECT_EQ(user_->Credit, credit + c.paid);
        EXPECT_EQ(ServerCredit(), user_->Credit);
    }
    // Four panels opened and closed, paid or refused, must leave no suspend key behind.
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
}

// The call succeeds, with statuscode 1000, but its rewardStatus of 7 has no view in the panel. The
// panel must then close without a press, drop the pending id and release the game; otherwise the
// lobby would stay suspended behind a panel with nothing to show.
TEST_F(RewardClaimsTest, AVerdictTheClientDoesNotKnowClosesThePanelAndEndsTheSuspension) {
    // A loop-back fixture stands in for a newer lobby server.
    Route("/RewardService/GetDeepLinkReward",
          R"({"retstatus":{"statuscode":1000,"statusMsg":"Success"},"rewardStatus":7})");
    StartServer();
    DeepLinkManager::Instance()->SetConversionData({{"deeplinkrewardid", "future"}});
    // The pointer is not kept, since the panel may already be closing when Open returns.
    Open<DeepLinkRewardPanel>(PanelType::DeepLinkRewardPanel);
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::DeepLinkRewardPanel); }));
    EXPECT_FALSE(DeepLinkManager::Instance()->HasDeepLinkReward());
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
}

// A later id replaces the earlier one together with its data, so the stored text holds the two
// fields of the second call. The third call has no deeplinkrewardid and changes neither the id nor
// the text. Reset then clears both.
TEST_F(RewardClaimsTest, LinkDataWithoutARewardIdKeepsTheEarlierPendingOne) {
    // One store for the run, the rewards' and the attribution glue's alike.
    static_assert(std::is_base_of_v<Singleton<DeepLinkManager>, DeepLinkManager>);
    ASSERT_EQ(DeepLinkManager::Instance(), DeepLinkManager::Instance());
    DeepLinkManager::Instance()->SetConversionData({{"deeplinkrewardid", "first"}});
    DeepLinkManager::Instance()->SetConversionData({{"deeplinkrewardid", "second"}, {"media", "mail"}});
    DeepLinkManager::Instance()->SetConversionData({{"campaign", "none"}});
    EXPECT_EQ(DeepLinkManager::Instance()->DeeplinkRewardIdTemp(), "second");
    EXPECT_EQ(DeepLinkManager::Instance()->DeeplinkDataTemp(), R"({"deeplinkrewardid":"second","media":"mail"})");
    DeepLinkManager::Instance()->Reset();
    EXPECT_FALSE(DeepLinkManager::Instance()->HasDeepLinkReward());
    EXPECT_EQ(DeepLinkManager::Instance()->DeeplinkDataTemp(), "");
}

TEST_F(RewardClaimsTest, TheFirstSocialLoginRewardIsClaimedOnceAndTheCoinsCreditIt) {
    SignIn({{"platform", 1}, {"accountType", 1}, {"fbToken", "fb-token-7"}});
    GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
    // Taken after SignIn, which sets the credit to that of the new account.
    const int64_t credit = user_->Credit;
    auto* panel = Open<FbRewardsPanel>(PanelType::FbRewardsPanel);
    ASSERT_TRUE(panel);
    panel->OnClickGetRewards();
    panel->OnClickGetRewards();  // pressed again before the reply
    // Paid, the panel stays up for its close delay: a press then sends no second claim, which the
    // server would refuse as paid and so end the session, as the level-up panel sends none.
    ASSERT_TRUE(Until([] { return static_cast<bool>(RewardFx::RewardFxObj); }));
    ASSERT_TRUE(IsOpen(PanelType::FbRewardsPanel));
    panel->OnClickGetRewards();
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::FbRewardsPanel); }));
    EXPECT_EQ(Requests("/RewardService/GetFBFirstReward"), 1);
    EXPECT_FALSE(root_->IsDoForceLogout);
    // The panel can close before the coins have paid, so the credit gets a wait of its own.
    ASSERT_TRUE(Until([&] { return user_->Credit != credit; }));
    EXPECT_EQ(user_->Credit, credit + 50000);
    EXPECT_EQ(ServerCredit(), credit + 50000);
}

// The first social-login and deep-link rewards show the amount of their list's first entry, and
// every entry is credited.
TEST_F(RewardClaimsTest, TheRewardShownIsTheFirstEntrysAmountAndEveryEntryIsCredited) {
    // The third number of a row is its amount. The text shows the first, 1,000, while Credit rises
    // by 1,000 + 500 = 1,500. The last row starts with 1, not 2, and adds nothing to Credit.
    const char* rewards = R"("rewards":[[2,0,1000],[2,0,500],[1,0,7]])";
    Route("/RewardService/GetFBFirstReward",
          std::string(R"({"retstatus":{"statuscode":1000,"statusMsg":"Success"},)") + rewards + "}");
    Route("/RewardService/GetDeepLinkReward",
          std::string(R"({"retstatus":{"statuscode":1000,"statusMsg":"Success"},"rewardStatus":1,)") + rewards + "}");
    StartServer();
    const std::string shown = "<size=60>+</size><size=45>1,000</size>";
    {
        SCOPED_TRACE("first social-login reward");
        GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
        // An already granted reward would have the panel's gate refuse it, as would a guest login.
        user_->FbFirstReward = false;
        const int64_t credit = user_->Credit;
        auto* panel = Open<FbRewardsPanel>(PanelType::FbRewardsPanel);
        ASSERT_TRUE(panel);
        panel->OnClickGetRewards();
        ASSERT_TRUE(Until([] { return static_cast<bool>(RewardFx::RewardFxObj); }));
        EXPECT_EQ(RewardFx::RewardFxObj->Bonustext->text(), shown);
        ASSERT_TRUE(Until([&] { return user_->Credit != credit; }));
        EXPECT_EQ(user_->Credit, credit + 1500);
        // RewardFxObj is one static handle. Both the panel and the effect must be gone here, or
        // the next block could read this claim's effect in place of its own.
        ASSERT_TRUE(Until([] { return !IsOpen(PanelType::FbRewardsPanel) && !RewardFx::RewardFxObj; }));
    }
    {
        SCOPED_TRACE("deep-link reward");
        const int64_t credit = user_->Credit;
        DeepLinkManager::Instance()->SetConversionData({{"deeplinkrewardid", "two-rows"}});
        auto* panel = Open<DeepLinkRewardPanel>(PanelType::DeepLinkRewardPanel);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(Until([&] { return panel->gameObject()->activeSelf(); }));
        EXPECT_EQ(panel->CreditText->text(), "1,000");
        panel->OnCollectReward();
        // No wait is needed: the verdict came before the press, so the effect exists as soon as
        // the press returns.
        ASSERT_TRUE(RewardFx::RewardFxObj);
        EXPECT_EQ(RewardFx::RewardFxObj->Bonustext->text(), shown);
        ASSERT_TRUE(Until([&] { return !IsOpen(PanelType::DeepLinkRewardPanel); }));
        EXPECT_EQ(user_->Credit, credit + 1500);
    }
}

// The two plays are noted on the server alone, so the client's bar learns of them only when
// GetGameRewardData asks: 20,000,000 + 5,000,000 = 25,000,000. The collect then empties the bar
// and pays 2,500.
TEST_F(RewardClaimsTest, TheGameRewardsBarFollowsTheServerAndACollectWhileOneIsInFlightSendsNothing) {
    // This leaves the bar half full at 25,000,000. The collect below calls the manager directly
    // and so does not pass the panel's gate, which wants a full bar.
    Common::Data::CSGameConfig::TotalBetMax = 50'000'000;
    ASSERT_TRUE(Run(GameRewardsManager::Instance()->Init({})));
    EXPECT_EQ(user_->GameRewardsValue(), 0);
    Played("sample25", 20'000'000);
    Played("Quenmoor", 5'000'000);
    ASSERT_TRUE(Run(GameRewardsManager::Instance()->GetGameRewardData({})));
    EXPECT_EQ(user_->GameRewardsValue(), 25'000'000);

    const int64_t credit = user_->Credit;
    int closed = 0;
    // Both routines start before a frame is run, so the second finds the first still in flight. It
    // ends without running its callback, which is why closed stops at 1.
    CoroutineV2::StartCoroutine(GameRewardsManager::Instance()->OnRewardCollect([&] { ++closed; }, true));
    CoroutineV2::StartCoroutine(GameRewardsManager::Instance()->OnRewardCollect([&] { ++closed; }, true));
    ASSERT_TRUE(Until([&] { return closed == 1 && !GameRewardsManager::Instance()->IsCollecting(); }));
    EXPECT_EQ(user_->GameRewardsValue(), 0);
    ASSERT_TRUE(Until([&] { return user_->Credit != credit; }));
    // Three more seconds give a late second callback or credit time to appear before the counts
    // are checked.
    engine::Engine::RunFor(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Requests("/AchievementService/GetTotalBetAmountReward"), 1);
    EXPECT_EQ(user_->Credit, credit + 2500);
    EXPECT_EQ(ServerCredit(), credit + 2500);
}

}  // namespace
