#pragma once

#include "engine/loop/Coroutine.h"
#include "lobby/social/RewardVideo.h"

#include <memory>
#include <string>

namespace AdSystem::AdMob {

// The mobile-ads network's rewarded video: the SDK is initialised once, and a video is asked for
// as soon as it is ready and again after every close and every failed show, so one is loaded
// before a feature wants it. The close of a video is told to the request current at that moment.
class AdMobManager {
public:
    void Initialize();
    // Makes `ad` the current request and tries to show a video.
    bool StartRewardVideo(std::shared_ptr<RewardVideo> ad);
    // Shows the loaded video, or asks for one and says false.
    bool ShowRewardBasedVideo();
    void RequestRewardVideo();
    bool IsLoad() const;
    // The rewarded-video ad unit: row 33 of the Config table; empty without the row.
    static std::string RewardVideoUnitId();

    void SetRewardVideo(std::shared_ptr<RewardVideo> ad) { _RewardVideo = std::move(ad); }
    const std::shared_ptr<RewardVideo>& rewardVideo() const { return _RewardVideo; }

    // The SDK's events.
    void VideoLoaded();
    void VideoClosed();
    void VideoFailedToLoad(const std::string& message);
    void VideoOpened();
    void VideoStarted();
    void VideoLeftApplication();
    void VideoCompleted();
    void VideoRewarded();

private:
    // After a failed load: ten seconds later, one more request while none is loaded.
    engine::Coroutine KeepLoadVideo();

    std::shared_ptr<RewardVideo> _RewardVideo;
    bool initialized_ = false;
};

}  // namespace AdSystem::AdMob
