#include "app/GameAnalyticsHooks.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/AdvPanelItem.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/CSGameConfig.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAnalytics.h"
#include "lobby/social/AnalyticsDailyRewards.h"
#include "lobby/social/AnalyticsFBRewards.h"
#include "lobby/social/AnalyticsFBShare.h"
#include "lobby/social/AnalyticsInviteFriend.h"
#include "lobby/social/AnalyticsManager.h"
#include "lobby/social/AnalyticsOpenAdv.h"
#include "lobby/social/AnalyticsRedeemGameRewards.h"
#include "lobby/social/AnalyticsStoreInfo.h"
#include "lobby/social/AnalyticsTimedRewards.h"
#include "lobby/social/AnalyticsVideoAds.h"

namespace {

using Common::Data::CSGameConfig;
using engine::sdk::AnalyticsValue;

class AnalyticsTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        analytics_ = std::make_shared<engine::sdk::ScriptedAnalytics>();
        engine::sdk::Platform::SetAnalytics(analytics_);
        AnalyticsManager::BindHooks();
    }
    void TearDown() override {
        LobbyStageHooks::Instance() = {};
        StartupRequestHooks::Instance() = {};
        GameAnalyticsHooks::Instance() = {};
        LobbyPanelHooks::Instance().sendDailyRewards = {};
        LobbyPanelHooks::Instance().sendVideoAds = {};
        CSGameConfig::NewBieLuckyLevel = 0;
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // Each event as "name key=value ...".
    std::vector<std::string> Events() const {
        std::vector<std::string> texts;
        for (const auto& event : analytics_->events()) {
            std::string text = event.name;
            for (const auto& [key, value] : event.parameters) text += " " + key + "=" + engine::sdk::ToText(value);
            texts.push_back(text);
        }
        return texts;
    }

    std::shared_ptr<engine::sdk::ScriptedAnalytics> analytics_;
};

TEST(AnalyticsManagerTime, TheHourBucketCountsMidnightAsHour24) {
    const std::pair<int, const char*> cases[] = {{0, "[22-24]"},  {1, "[1-3]"},    {3, "[1-3]"},    {4, "[4-6]"},
                                                 {12, "[10-12]"}, {21, "[19-21]"}, {22, "[22-24]"}, {23, "[22-24]"}};
    for (const auto& [hour, bucket] : cases) EXPECT_EQ(AnalyticsManager::TimeOfHour(hour), bucket) << hour;
}

TEST_F(AnalyticsTest, EachRecordGoesOutUnderItsNameWithItsThirtyTwoBitCount) {
    AnalyticsManager::SendEvent(AnalyticsOpenAdv(7));
    AnalyticsManager::SendEvent(AnalyticsStoreInfo("Ash Street", "Phone"));
    StartupRequestHooks::Instance().sendLoginEvent(LoginPlatform::Facebook);  // the login stage's
    const std::string bucket = AnalyticsManager::GetNowTime();
    EXPECT_EQ(Events(), (std::vector<std::string>{"[OpenAdv]:7 Count=1", "[StoreInfo]:Ash Street Phone=1",
                                                  "[Login]:Facebook " + bucket + "=1"}));
    for (const auto& event : analytics_->events())
        EXPECT_TRUE(std::holds_alternative<int32_t>(event.parameters.begin()->second)) << event.name;

    const size_t first = analytics_->events().size();
    AnalyticsManager::SendEvent(AnalyticsDailyRewards(3));
    AnalyticsManager::SendEvent(AnalyticsInviteFriend(4));
    AnalyticsManager::SendEvent(AnalyticsFBShare(AnalyticsFBShare::ShareType::LEVEL, "Quenmoor"));
    AnalyticsManager::SendEvent(AnalyticsFBShare(AnalyticsFBShare::ShareType::UNLOCK, "Quenmoor"));
    AnalyticsManager::SendEvent(AnalyticsFBShare(static_cast<AnalyticsFBShare::ShareType>(5), "Quenmoor"));
    AnalyticsManager::SendEvent(AnalyticsVideoAds());
    AnalyticsManager::SendEvent(AnalyticsFBRewards());
    AnalyticsManager::SendEvent(AnalyticsRedeemGameRewards("Ash Street"));
    AnalyticsManager::SendEvent(AnalyticsTimedRewards());
    const std::string now = AnalyticsManager::GetNowTime();
    const std::vector<std::string> all = Events();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(first), all.end()),
              (std::vector<std::string>{"[DailyRewards] Day3=1", "[InviteFriend] Count=4", "[FBShare-Level] Count=1",
                                        "[FBShare-UnLock]:Quenmoor Count=1", "",  // still handed over
                                        "[UnityAds] " + now + "=1", "[FBRewards] Count=1",
                                        "[RedeemGameRewards]:Ash Street Count=1", "[TimedRewards] " + now + "=1"}));
}

// The reward features report through the lobby's hooks: a daily bonus day claimed, a rewarded
// video's reward granted.
TEST_F(AnalyticsTest, TheRewardFeaturesHooksSendTheDailyBonusDayAndTheVideoReward) {
    LobbyPanelHooks::Instance().sendDailyRewards(5);
    LobbyPanelHooks::Instance().sendVideoAds();
    EXPECT_EQ(Events(), (std::vector<std::string>{"[DailyRewards] Day5=1",
                                                  "[UnityAds] " + AnalyticsManager::GetNowTime() + "=1"}));
}

TEST_F(AnalyticsTest, AGameEventGoesOutTwiceWithTheNewbieVariantStrictlyBelowTheBeginnerLevel) {
    CSGameConfig::NewBieLuckyLevel = 5;
    struct Case {
        int32_t level;
        const char* variant;
    };
    for (const Case& c : {Case{4, "[Quenmoor_NewbieRTP_v1.1.2]"}, Case{5, "[Quenmoor_NormalRTP_v1.1.2]"}}) {
        SCOPED_TRACE(c.level);
        user_->SetLevel(c.level);
        const size_t before = analytics_->events().size();
        GameAnalyticsHooks::Instance().sendGameEvent("Quenmoor", "GameTime", 7);
        const std::vector<std::string> all = Events();
        ASSERT_EQ(all.size(), before + 2);
        EXPECT_EQ(all[before], "[Quenmoor_v1.1.2] GameTime=7");
        EXPECT_EQ(all[before + 1], std::string(c.variant) + " GameTime=7");
        EXPECT_TRUE(std::holds_alternative<int64_t>(analytics_->events().back().parameters.begin()->second));
    }
    LobbyStageHooks::Instance().sendGameEvent("Quenmoor", "OpenGame", 1);  // the lobby's opening of a game
    EXPECT_EQ(Events().back(), "[Quenmoor_NormalRTP_v1.1.2] OpenGame=1");
    GameAnalyticsHooks::Instance().flush();
    EXPECT_EQ(analytics_->queued(), 0u);
}

TEST_F(AnalyticsTest, AnAdvertItemWithAClickIdReportsItsOpeningAndOneWithoutStaysSilent) {
    auto* item = engine::GameObject::Create("Item")->AddComponent<AdvPanelItem>();
    item->SetItemIndex(0, nullptr);
    item->OnClickPanel();
    EXPECT_TRUE(Events().empty());
    item->SetItemIndex(3, nullptr);
    item->OnClickPanel();
    EXPECT_EQ(Events(), std::vector<std::string>{"[OpenAdv]:3 Count=1"});
}

}  // namespace
