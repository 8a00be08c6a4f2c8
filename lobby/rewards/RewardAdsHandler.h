#pragma once

#include "core/timer/TimerEx.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <memory>

// The rewarded-advert button's state for the whole run: whether a video may be watched now (the
// server's word, as seconds until the next), the countdown to it, and the claim after a watched
// video. A watched video whose claim got no answer (no network, no reply) stays owed: it is
// claimed again once the network is back.
class RewardAdsHandler {
public:
    static constexpr const char* NextTimeKey = "RewardAdsNextTime";
    static constexpr const char* UnclaimedKey = "RewardAdsUnclaimedVideo";

    bool IsReady = false;
    float GetNowCountTime = 0;

    RewardAdsHandler() = default;
    RewardAdsHandler(const RewardAdsHandler&) = delete;
    RewardAdsHandler& operator=(const RewardAdsHandler&) = delete;
    ~RewardAdsHandler();

    // The server time from which the next video may be watched, kept in the preferences.
    static int32_t _nextTime();
    static void SetNextTime(int32_t time);
    // A watched video not claimed yet.
    static bool HasUnclaimedVideo();

    void Initialize();
    engine::Coroutine CheckRewardAdsStatus();
    void SetCountDown();
    void OnCountDown(int32_t nextTime);
    void OnCountDownComplete(float t);
    void OnRewardAdsCountDown(float time);
    void StopTimer();
    void SetRewardAdsNextTime();
    // A video plays from the button's tap until it is watched or closed.
    void OnVideoStarted() { playing_ = true; }
    void OnVideoClosed() { playing_ = false; }
    // A video was watched to its reward: it is owed until the server pays it.
    void OnVideoWatched();
    // A video plays or its claim waits for the server's answer: the button plays no other.
    bool Busy() const { return playing_ || claiming_; }
    engine::Coroutine GetAdsRewards();

private:
    void AwaitNetwork();
    void OnNetworkPoll(float t);
    void StopNetworkPoll();

    std::shared_ptr<TimerEx::ITimer> _timer;
    std::shared_ptr<TimerEx::ITimer> networkPoll_;
    bool claiming_ = false;
    bool playing_ = false;
};
