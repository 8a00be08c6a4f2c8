#pragma once

#include "app/lobby/AdsType.h"

#include <functional>

// One rewarded-video request, made by a feature for one showing: exactly one of its callbacks
// runs when the video closes, the rewarded one when the network reported the reward before.
class RewardVideo {
public:
    RewardVideo(std::function<void()> onAdRewarded, std::function<void()> onAdClosed);

    std::function<void()> OnAdRewarded;
    std::function<void()> OnAdClosed;

    void OnRewardComplete() { _isRewardComplete = true; }
    void OnVideoClosed();
    bool isRewardComplete() const { return _isRewardComplete; }

private:
    bool _isRewardComplete = false;
};
