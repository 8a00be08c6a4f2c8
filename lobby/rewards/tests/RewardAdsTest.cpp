#include "core/EventManager.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "lobby/rewards/RewardAds.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/tests/RewardServerFixture.h"
#include "ui/core/MessageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Common::Event::EventTable::LobbyUpdate;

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

// After a claim the countdown counts the whole wait the client keeps before it checks again: the
// devserver's interval (1,800 s) and the random 1 to 29 s beyond it. It counts down a second at a
// time to 0, which it reads as the check goes out; the button takes no press meanwhile. Back from
// a game the server is asked again and a new random part is drawn.
TEST_F(RewardAdsTest, TheCountdownCountsTheIntervalAndItsRandomPartAndReadsZeroAsTheCheckGoesOut) {
    const auto shown = [this] {
        int h = -1, m = -1, sec = -1;
        std::sscanf(button_->AdsCountTimeText->text().c_str(), "%d:%d:%d", &h, &m, &sec);
        return h * 3600 + m * 60 + sec;
    };
    const auto checks = [this] { return Requests("/RewardService/CheckUnityAdsReward"); };
    // Each value the label is given, with the number of status checks sent by then; and the
    // button's redraws, one per answered check.
    std::vector<std::pair<int, int>> ticks;
    int redraws = 0;
    const Common::Event::EventCallback tick([&](const Common::Event::EventParam& obj) {
        const float* remaining = obj && !obj->empty() ? (*obj)[0].TryAs<float>() : nullptr;
        if (remaining) ticks.emplace_back(static_cast<int>(*remaining), checks());
    });
    const Common::Event::EventCallback redraw([&](const Common::Event::EventParam&) { ++redraws; });
    auto* lobby = Common::Event::EventManager::LobbyEvent();
    lobby->AddCallback(LobbyUpdate::OnRewardAdsCountDown, tick);
    lobby->AddCallback(LobbyUpdate::OnRewardAdsStatusChange, redraw);
    button_->StartCoroutine(button_->Init());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    EXPECT_TRUE(press_->IsInteractable());
    const int64_t credit = user_->Credit;
    button_->OnPlayAds();
    ASSERT_TRUE(Until([&] { return user_->Credit == credit + 2000; }));
    EXPECT_FALSE(press_->IsInteractable());
    // 1,799 or 1,800 s to the server's next video (its clock is pinned, the client's runs on)
    // and 1 to 29 s more, from the full length on.
    ASSERT_FALSE(ticks.empty());
    const int length = ticks.back().first;
    EXPECT_GE(length, 1799 + 1);
    EXPECT_LE(length, 1800 + 29);
    engine::Engine::RunFor(10.5f);
    EXPECT_GE(shown(), length - 11);
    EXPECT_LE(shown(), length - 10);
    EXPECT_FALSE(press_->IsInteractable());

    // Back from a game the server is asked again, and the whole wait starts over.
    const int answered = redraws;
    button_->BackToLobbyUpdate();
    ASSERT_TRUE(Until([&] { return checks() == 2 && redraws > answered; }));
    const int again = shown();
    EXPECT_GE(again, 1799 + 1);
    EXPECT_LE(again, 1800 + 29);
    // The random part is on top of the server's time, not left out of the label.
    const int beyond = again - TimerEx::CeilDiff(RewardAdsHandler::_nextTime());
    EXPECT_GE(beyond, 1);
    EXPECT_LE(beyond, 29);
    EXPECT_EQ(RewardAds::_rewardAdsHandler->GetNowCountTime, static_cast<float>(again));

    // To its end, every second of it: 0 is read as the third check goes out, not before.
    ticks.clear();
    engine::Engine::RunFor(static_cast<float>(again) + 2);
    ASSERT_TRUE(Until([&] { return checks() == 3; }));
    const auto zero = std::find_if(ticks.begin(), ticks.end(), [](const auto& seen) { return seen.first == 0; });
    ASSERT_NE(zero, ticks.end());
    EXPECT_EQ(zero->second, 2) << "0 only as the check goes out";
    std::vector<int> counted;
    for (auto seen = ticks.begin(); seen != zero + 1; ++seen)
        if (counted.empty() || counted.back() != seen->first) counted.push_back(seen->first);
    ASSERT_EQ(counted.size(), static_cast<size_t>(again) + 1) << "a second skipped or counted twice";
    for (size_t i = 0; i < counted.size(); ++i) EXPECT_EQ(counted[i], again - static_cast<int>(i));
    lobby->RemoveCallback(LobbyUpdate::OnRewardAdsCountDown, tick);
    lobby->RemoveCallback(LobbyUpdate::OnRewardAdsStatusChange, redraw);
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
