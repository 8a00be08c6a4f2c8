#pragma once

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

namespace AdSystem {

// The kind of advert a feature asks for; nothing the manager does depends on it.
enum class AdsType : int32_t {
    Test = -1,
    DailyBonus = 1,
    ADBonus = 3,
    TimeBonus = 5,
    LevelUpBonus = 7,
    GameRewardImmediately = 9,
    GameRewardFinisd = 11,
    DailyBingo = 13,
    BigWheel = 15,
};

}  // namespace AdSystem
