/*
 * Checks the bet-progress reward from its percentage text to the credits paid. The fixture fixes
 * the bet target and the full reward; each panel test then reports play, fetches the reward data
 * and opens a panel on it, in that order. Claims finish asynchronously, so the tests wait for a
 * panel to close or for credit to arrive before comparing sums.
 */
#include "app/LobbyGameUpdate.h"
#include "data/models/CSGameConfig.h"
#include "lobby/rewards/GameRewardPanel.h"
#include "lobby/rewards/GameRewardRedeemImmediately.h"
#include "lobby/rewards/GameRewardsManager.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/tests/RewardServerFixture.h"

#include <gtest/gtest.h>

namespace {

using Common::Data::CSGameConfig;
using Lobby::GameReward::GameRewardsManager;

TEST(GameRewardsPercentageTest, TheFillIsCutToTwoDecimalsAndAnUnknownBarSizeIsEmpty) {
    struct Case {
        int32_t value, max;
        float percentage;
        const char* text;
    };
    // Digits beyond the second are dropped, not rounded: 2999 of 3000 is 99.966..., which gives
    // 99.96 and not 99.97. Whole results carry no decimals in the text, and a maximum of 0 yields
    // 0.
    for (const Case& c :
         {Case{1000, 3000, 33.33f, "33.33%"}, Case{1500, 3000, 50, "50%"}, Case{2999, 3000, 99.96f, "99.96%"},
          Case{3000, 3000, 100, "100%"}, Case{0, 3000, 0, "0%"}, Case{10, 0, 0, "0%"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(GameRewardsManager::Percentage(c.value, c.max), c.percentage);
        EXPECT_EQ(GameRewardsManager::PercentageText(GameRewardsManager::Percentage(c.value, c.max)), c.text);
    }
}

class GameRewardPanelsTest : public rewardtest::RewardServerFixture {
protected:
    void SetUp() override {
        RewardServerFixture::SetUp();
        // These statics outlive the test, hence the reset in TearDown. With them, 25,000,000
        // played is half the bar and worth 2,500.
        CSGameConfig::TotalBetMax = 50'000'000;
        CSGameConfig::GameRewardMoney = 5000;
        // Stands in for the video by granting the reward at once, inside the call; the last
        // callback is never used.
        RewardVideos::Show() = [](RewardVideos::AdsType, std::function<void()> rewarded, std::function<void()>) {
            rewarded();
        };
    }
    void TearDown() override {
        CSGameConfig::TotalBetMax = 0;
        CSGameConfig::GameRewardMoney = 0;
        RewardVideos::Show() = {};
        RewardServerFixture::TearDown();
    }
};

TEST_F(GameRewardPanelsTest, APartlyFilledBarIsRedeemedAfterAVideoAndAFullOneCollectedPlainly) {
    Played("Quenmoor", 25'000'000);
    ASSERT_TRUE(Run(GameRewardsManager::Instance()->GetGameRewardData({})));
    auto* redeem = Open<GameRewardRedeemImmediately>(PanelType::GameRewardRedeemImmediately);
    ASSERT_TRUE(redeem);
    EXPECT_EQ(redeem->GRPercentage->text(), "50%");
    EXPECT_EQ(redeem->RewardImmediatelyValuesText->text(), "2,500");
    EXPECT_TRUE(redeem->MoneyImmediatelyRedeemObj->activeSelf());
    // Taken before the first claim: the later 7,500 is 2,500 for the half bar plus 5,000 for the
    // full one.
    const int64_t credit = user_->Credit;
    redeem->OnClickWatchAdToCollectBtn();
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::GameRewardRedeemImmediately); }));
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 2500; }));
    EXPECT_EQ(user_->GameRewardsValue(), 0);

    // Nothing filled: the reminder of the full reward.
    redeem = Open<GameRewardRedeemImmediately>(PanelType::GameRewardRedeemImmediately);
    ASSERT_TRUE(redeem);
    EXPECT_TRUE(redeem->MoneyRemindObj->activeSelf());
    EXPECT_EQ(redeem->BonusMoney->text(), "5,000");
    redeem->OnClose();

    // 60,000,000 overshoots the 50,000,000 target, yet the panel offers 5,000: the surplus adds
    // nothing.
    Played("sample25", 60'000'000);
    ASSERT_TRUE(Run(GameRewardsManager::Instance()->GetGameRewardData({})));
    auto* full = Open<GameRewardPanel>(PanelType::GameRewardsPanel);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->RewardMoney->text(), "5,000");
    full->OnClickMoneyCollect();
    // A second press straight after the first must not claim again: the 2 requests counted below
    // are the redeem and one collect.
    full->OnClickMoneyCollect();
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::GameRewardsPanel); }));
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 7500; }));
    EXPECT_EQ(Requests("/AchievementService/GetTotalBetAmountReward"), 2);
    EXPECT_EQ(ServerCredit(), credit + 7500);
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
}

// The full panel's other entry points: the social-login button closes it for the social-login
// panel, a finished store scan closes it, the store button changes nothing.
TEST_F(GameRewardPanelsTest, TheFullPanelClosesForTheSocialLoginOrAFinishedScanAndItsStoreButtonDoesNothing) {
    Played("sample25", 60'000'000);
    ASSERT_TRUE(Run(GameRewardsManager::Instance()->GetGameRewardData({})));
    auto* full = Open<GameRewardPanel>(PanelType::GameRewardsPanel);
    ASSERT_TRUE(full);
    full->OnClickStoreBtn();
    // Gives a close time to take effect before the panel is checked to be still open.
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(IsOpen(PanelType::GameRewardsPanel));
    full->OnScanFinish(engine::Any(std::string("PELLARINE-STORE:Harbour Lights")));
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::GameRewardsPanel); }));

    // The scan closed the earlier panel, so another is opened and its pointer replaces the old
    // one.
    full = Open<GameRewardPanel>(PanelType::GameRewardsPanel);
    ASSERT_TRUE(full);
    full->OnClickFbBtn();
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::GameRewardsPanel) && IsOpen(PanelType::ConnectFBPanel); }));
}

}  // namespace
