#include "app/tests/LobbyPanelTestSupport.h"
#include "data/TableManager.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAdvertising.h"
#include "engine/sdk/ScriptedVideoAds.h"
#include "lobby/social/AdManager.h"
#include "lobby/social/RewardVideo.h"
#include "lobby/social/VideoAdsManager.h"
#include "ui/core/MessageManager.h"

#include <algorithm>

namespace {

using AdSystem::AdManager;
using engine::sdk::AdLoadOutcome;
using engine::sdk::AdViewOutcome;

class RewardVideoTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        TableManager::AddTable(R"({"ClassName": "#config", "Rows": [{"Id": 33, "Value": "reward-unit"}]})", false);
        TableManager::AddTable(
            R"({"ClassName": "#string", "Rows": [{"Id": 751, "Eng": "No video now"}, {"Id": 753, "Eng": "Video failed"}]})",
            false);
        engine::sdk::Platform::SetAds(ads_);
        AdManager::Instance()->Initialize();
        engine::Engine::RunFrames(3);
    }
    void TearDown() override {
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // A request that notes which of its callbacks ran.
    std::shared_ptr<RewardVideo> Request() {
        return std::make_shared<RewardVideo>([this] { outcomes_.push_back("rewarded"); },
                                             [this] { outcomes_.push_back("closed"); });
    }
    int Mask() const { return root_->MaskCount(MainControl::MaskType::ResourceLoading); }
    bool PoppedUp(const std::string& text) const {
        const std::vector<std::string> shown = engine::ConsolePresenter::VisibleTexts(*canvasObject);
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }

    std::shared_ptr<engine::sdk::ScriptedAdvertising> ads_ = std::make_shared<engine::sdk::ScriptedAdvertising>();
    std::vector<std::string> outcomes_;
};

TEST_F(RewardVideoTest, ALoadedVideoIsShownAtOnceAndItsOutcomeComesWhenItCloses) {
    struct Case {
        AdViewOutcome view;
        std::vector<std::string> outcome;
    };
    for (const Case& c : {Case{AdViewOutcome::Watched, {"rewarded"}}, Case{AdViewOutcome::Skipped, {"closed"}},
                          Case{AdViewOutcome::LeftApplication, {"closed"}}}) {
        outcomes_.clear();
        ASSERT_TRUE(AdManager::Instance()->adMobManager()->IsLoad());
        const size_t loads = ads_->CountCalls("LoadRewarded");
        ads_->viewOutcomes.Push(c.view);
        AdManager::Instance()->StartRewardVideo(Request(), AdSystem::AdsType::DailyBonus);
        EXPECT_EQ(Mask(), 0);  // shown and hidden in the same step
        EXPECT_EQ(ads_->CountCalls("ShowRewarded"), 1u);
        engine::Engine::RunFrames(1);
        EXPECT_TRUE(outcomes_.empty());  // not at the reward, at the close
        ASSERT_TRUE(RunUntil([this] { return !outcomes_.empty(); }));
        engine::Engine::RunFrames(3);
        EXPECT_EQ(outcomes_, c.outcome);
        EXPECT_EQ(ads_->CountCalls("LoadRewarded"), loads + 1);  // the next video is asked for at once
        EXPECT_FALSE(PoppedUp("No video now"));
        ads_->ClearCalls();
    }
}

TEST_F(RewardVideoTest, WithNoVideoFiveAttemptsAreMadeAndAfterSixSecondsThePlayerIsToldAndNothingIsCalledBack) {
    // The first video is used up; no other comes.
    ads_->viewOutcomes.Push(AdViewOutcome::Watched);
    AdManager::Instance()->StartAdMobRewardVideo(Request());
    for (int i = 0; i < 20; ++i) ads_->loadOutcomes.Push(AdLoadOutcome::NoFill());
    ASSERT_TRUE(RunUntil([this] { return !outcomes_.empty(); }));
    engine::Engine::RunFrames(3);
    outcomes_.clear();
    ASSERT_FALSE(AdManager::Instance()->adMobManager()->IsLoad());
    ads_->ClearCalls();

    AdManager::Instance()->StartRewardVideo(Request(), AdSystem::AdsType::ADBonus);
    EXPECT_EQ(Mask(), 1);
    EXPECT_EQ(ads_->CountCalls("LoadRewarded"), 3u);  // three attempts at once
    engine::Engine::RunFor(4.5f);
    EXPECT_EQ(ads_->CountCalls("LoadRewarded"), 5u);
    EXPECT_EQ(Mask(), 1);
    engine::Engine::RunFor(2);
    EXPECT_EQ(Mask(), 0);
    EXPECT_EQ(ads_->CountCalls("ShowRewarded"), 0u);
    EXPECT_TRUE(PoppedUp("No video now"));
    EXPECT_TRUE(outcomes_.empty());
}

TEST_F(RewardVideoTest, AFailedLoadIsAskedAgainTenSecondsLaterAndADirectAttemptSaysNothing) {
    ads_->viewOutcomes.Push(AdViewOutcome::Watched);
    ads_->loadOutcomes.Push(AdLoadOutcome::NoFill());
    ads_->loadOutcomes.Push(AdLoadOutcome::NoFill());
    AdManager::Instance()->StartAdMobRewardVideo(Request());  // uses the loaded one up; the next load fails
    ASSERT_TRUE(RunUntil([this] { return !outcomes_.empty(); }));
    engine::Engine::RunFrames(2);
    outcomes_.clear();
    ads_->ClearCalls();
    engine::Engine::RunFor(9.5f);
    EXPECT_EQ(ads_->CountCalls("LoadRewarded"), 0u);
    engine::Engine::RunFor(1);
    EXPECT_EQ(ads_->CountCalls("LoadRewarded"), 1u);  // and it fails again
    engine::Engine::RunFrames(2);
    ASSERT_FALSE(AdManager::Instance()->adMobManager()->IsLoad());

    // One attempt without a video: one load asked for, no mask, no message, no callback.
    ads_->ClearCalls();
    AdManager::Instance()->StartAdMobRewardVideo(Request());
    EXPECT_EQ(ads_->CountCalls("LoadRewarded"), 1u);
    EXPECT_EQ(ads_->CountCalls("ShowRewarded"), 0u);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Mask(), 0);
    EXPECT_FALSE(PoppedUp("No video now"));
    EXPECT_TRUE(outcomes_.empty());
}

// The dormant second network: initialised once the device is supported, then each result of a
// shown placement reaches the callbacks as the network reports it.
TEST_F(RewardVideoTest, TheVideoAdsManagerInitialisesWhenSupportedAndReportsEachShowResult) {
    auto videoAds = std::make_shared<engine::sdk::ScriptedVideoAds>();
    videoAds->supported = false;
    engine::sdk::Platform::SetVideoAds(videoAds);
    AdSystem::VideoAdsManager* manager = AdSystem::VideoAdsManager::Instance();
    EXPECT_EQ(manager->androidGameId().size(), 7u);
    // The one-button message shown, closed so that the next can show; "" for none.
    auto takeMessage = [] {
        engine::Engine::RunFrames(3);
        const std::string text = Shown() ? Shown()->Content->text() : std::string();
        MessageManager::ClearAllMessage();
        engine::Engine::RunFrames(1);
        return text;
    };

    auto finished = [this] { outcomes_.push_back("finished"); };
    auto failed = [this] { outcomes_.push_back("failed"); };

    // Before it is initialised: the player is told, nothing is shown, the callbacks are not kept,
    // and it tries again.
    manager->ShowRewardedAd([this] { outcomes_.push_back("early"); }, [this] { outcomes_.push_back("early"); });
    EXPECT_EQ(takeMessage(), "No video now");
    EXPECT_EQ(videoAds->CountCalls("Initialize"), 0u);  // waits for the device to be supported
    videoAds->supported = true;
    engine::Engine::RunFrames(3);
    ASSERT_EQ(videoAds->CallsTo("Initialize").size(), 1u);
    EXPECT_EQ(videoAds->CallsTo("Initialize")[0].args, std::vector<std::string>{manager->androidGameId()});
    ASSERT_TRUE(videoAds->IsInitialized());
    EXPECT_TRUE(outcomes_.empty());

    using engine::sdk::VideoAdsShowResult;
    struct Case {
        VideoAdsShowResult result;
        std::vector<std::string> outcome;
        std::string message;
    };
    for (const Case& c :
         {Case{VideoAdsShowResult::Finished, {"finished"}, ""}, Case{VideoAdsShowResult::Skipped, {}, ""},
          Case{VideoAdsShowResult::Failed, {"failed"}, "Video failed"}}) {
        outcomes_.clear();
        videoAds->showResults.Push(c.result);
        // After the first, null callbacks keep the earlier ones.
        if (c.result == VideoAdsShowResult::Finished)
            manager->ShowRewardedAd(finished, failed);
        else
            manager->ShowRewardedAd(nullptr, nullptr);
        EXPECT_TRUE(outcomes_.empty());
        EXPECT_EQ(takeMessage(), c.message);
        EXPECT_EQ(outcomes_, c.outcome);
    }
    ASSERT_EQ(videoAds->CountCalls("Show"), 3u);
    EXPECT_EQ(videoAds->CallsTo("Show")[0].args, std::vector<std::string>{"rewardedVideo"});

    // No placement ready: the player is told and nothing is shown.
    videoAds->ready = false;
    videoAds->ClearCalls();
    manager->ShowRewardedAd(nullptr, nullptr);
    EXPECT_EQ(takeMessage(), "No video now");
    EXPECT_EQ(videoAds->CountCalls("Show"), 0u);
    EXPECT_EQ(videoAds->CountCalls("Initialize"), 0u);
}

}  // namespace
