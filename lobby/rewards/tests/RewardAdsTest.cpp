#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "lobby/rewards/RewardAds.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/tests/RewardServerFixture.h"
#include "ui/core/MessageManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace {

class RewardAdsTest : public rewardtest::RewardServerFixture {
protected:
    void SetUp() override {
        RewardServerFixture::SetUp();
        engine::RectTransform* node = Place("RewardAdsButton", root(), {0, 0}, {100, 100});
        press_ = node->gameObject()->AddComponent<engine::Button>();
        button_ = node->gameObject()->AddComponent<RewardAds>();
        button_->AdsPlayButton = Place("Play", node, {0, 0}, {10, 10})->gameObject();
        button_->AdsCountTimeText = Place("Count", node, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::Text>();
        RewardVideos::Show() = [this](RewardVideos::AdsType kind, std::function<void()> rewarded,
                                      std::function<void()>) {
            EXPECT_EQ(kind, RewardVideos::AdsType::ADBonus);
            ++videos;
            rewarded();
        };
    }
    void TearDown() override {
        RewardVideos::Show() = {};
        delete RewardAds::_rewardAdsHandler;
        RewardAds::_rewardAdsHandler = nullptr;
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        RewardServerFixture::TearDown();
    }
    bool Ready() const { return RewardAds::_rewardAdsHandler && RewardAds::_rewardAdsHandler->IsReady; }

    engine::Button* press_ = nullptr;
    RewardAds* button_ = nullptr;
    int videos = 0;
};

TEST_F(RewardAdsTest, AWatchedVideoIsPaidAndTheButtonCountsDownToTheNext) {
    // The icon plays while a video may be watched, and again after the button was hidden.
    auto* icon = Place("Icon", button_->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<RewardAnimMag>();
    button_->RewardAnimMag = icon;
    button_->StartCoroutine(button_->Init());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    EXPECT_TRUE(button_->AdsPlayButton->activeSelf());
    EXPECT_TRUE(icon->IsPlaying());
    icon->gameObject()->SetActive(false);
    icon->gameObject()->SetActive(true);
    EXPECT_TRUE(icon->IsPlaying());
    const int64_t credit = user_->Credit;
    button_->OnPlayAds();
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 2000; }));
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(button_->AdsPlayButton->activeSelf());
    EXPECT_FALSE(icon->IsPlaying());
    EXPECT_NEAR(RewardAdsHandler::_nextTime(), kPinned + 1800, 30);  // the client clock runs on from the pin
    button_->OnPlayAds();                                            // not ready: no video
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(ServerCredit(), credit + 2000);
}

// After a claim the countdown reads the devserver's interval (1,800 s), not the margin the
// client's check waits on beyond it, and the button takes no press until the next video is due.
TEST_F(RewardAdsTest, TheCountdownStartsAtTheIntervalAndTheButtonTakesNoPressMeanwhile) {
    const auto shown = [this] {
        int h = -1, m = -1, sec = -1;
        std::sscanf(button_->AdsCountTimeText->text().c_str(), "%d:%d:%d", &h, &m, &sec);
        return h * 3600 + m * 60 + sec;
    };
    button_->StartCoroutine(button_->Init());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    EXPECT_TRUE(press_->IsInteractable());
    const int64_t credit = user_->Credit;
    button_->OnPlayAds();
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 2000; }));
    EXPECT_FALSE(press_->IsInteractable());
    EXPECT_GE(shown(), 1798);
    EXPECT_LE(shown(), 1800);
    engine::Engine::RunFor(10.5f);
    EXPECT_GE(shown(), 1786);
    EXPECT_LE(shown(), 1790);
    // Back from a game the server is asked again: still the time to the server's.
    button_->BackToLobbyUpdate();
    ASSERT_TRUE(Until([&] { return Requests("/RewardService/CheckUnityAdsReward") == 2; }));
    engine::Engine::RunFor(1.5f);
    EXPECT_LE(shown(), 1800);
    EXPECT_FALSE(press_->IsInteractable());
}

// One video and one claim at a time: taps while the video plays or its claim waits for the
// server play and claim nothing more, so the one reward is paid and no refusal is shown; a video
// closed before its reward leaves the button to play again.
TEST_F(RewardAdsTest, TapsWhileAVideoPlaysOrItsClaimWaitsPlayAndClaimNothingMore) {
    std::function<void()> reward, close;
    RewardVideos::Show() = [&](RewardVideos::AdsType, std::function<void()> rewarded, std::function<void()> closed) {
        ++videos;
        reward = std::move(rewarded);
        close = std::move(closed);
    };
    button_->StartCoroutine(button_->Init());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    const int64_t credit = user_->Credit;
    button_->OnPlayAds();
    button_->OnPlayAds();  // while the video plays
    EXPECT_EQ(videos, 1);
    std::exchange(close, {})();  // closed before its reward
    button_->OnPlayAds();
    EXPECT_EQ(videos, 2);
    std::exchange(reward, {})();
    button_->OnPlayAds();  // while the claim waits for the server
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 2000; }));
    engine::Engine::RunFor(3);
    EXPECT_EQ(videos, 2);
    EXPECT_EQ(Requests("/RewardService/GetUnityAdsReward"), 1);
    EXPECT_EQ(ServerCredit(), credit + 2000);
    EXPECT_EQ(MessageManager::CurrentMessage(), nullptr);
    EXPECT_EQ(MessageManager::QueuedCount(), 0u);
}

TEST_F(RewardAdsTest, AVideoWatchedWhileTheNetworkIsDownIsClaimedWhenItReturns) {
    button_->StartCoroutine(button_->Init());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    const int64_t credit = user_->Credit;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    button_->OnAdFinished();  // the video ended with its reward, and the claim cannot go out
    engine::Engine::RunFor(3);
    EXPECT_TRUE(RewardAdsHandler::HasUnclaimedVideo());
    EXPECT_EQ(Requests("/RewardService/GetUnityAdsReward"), 0);
    EXPECT_EQ(user_->Credit, credit);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 2000; }));
    EXPECT_FALSE(RewardAdsHandler::HasUnclaimedVideo());
    EXPECT_EQ(Requests("/RewardService/GetUnityAdsReward"), 1);
    EXPECT_EQ(ServerCredit(), credit + 2000);
}

TEST_F(RewardAdsTest, AClaimThatGetsNoReplyIsSentAgainAndARefusalIsNot) {
    button_->StartCoroutine(button_->Init());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    const int64_t credit = user_->Credit;
    Call("_devserver/ProvokeStatus", {{"method", "RewardService/GetUnityAdsReward"}, {"statuscode", -1}, {"times", 4}});
    button_->OnAdFinished();
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 2000; }, 12000));
    EXPECT_FALSE(RewardAdsHandler::HasUnclaimedVideo());
    MessageManager::ClearAllMessage();

    // The server refuses the next one (not due yet): nothing is owed.
    RewardAds::_rewardAdsHandler->IsReady = true;
    button_->OnAdFinished();
    ASSERT_TRUE(Until([&] { return !RewardAdsHandler::HasUnclaimedVideo(); }));
    engine::Engine::RunFor(3);
    EXPECT_EQ(user_->Credit, credit + 2000);
}

// Back from a game the bar refreshes its widgets while the bottom bar is still down: the button's
// refresh runs all the same, and nothing is logged.
TEST_F(RewardAdsTest, BackToLobbyRefreshesTheButtonWhileTheBarIsStillDown) {
    engine::LogCapture log;
    button_->gameObject()->SetActive(false);
    button_->BackToLobbyUpdate();
    ASSERT_TRUE(Until([&] { return Ready(); }));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    button_->gameObject()->SetActive(true);
    EXPECT_TRUE(button_->AdsPlayButton->activeSelf());
}

}  // namespace
