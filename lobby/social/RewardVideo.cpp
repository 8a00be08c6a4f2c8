#include "lobby/social/RewardVideo.h"

RewardVideo::RewardVideo(std::function<void()> onAdRewarded, std::function<void()> onAdClosed) {
    if (onAdRewarded) OnAdRewarded = std::move(onAdRewarded);
    if (onAdClosed) OnAdClosed = std::move(onAdClosed);
}

void RewardVideo::OnVideoClosed() {
    // A copy runs, so the callback may drop the request that holds it.
    std::function<void()> chosen = _isRewardComplete ? OnAdRewarded : OnAdClosed;
    if (chosen) chosen();
}
