#pragma once

#include <string>

namespace AdSystem::AdMob {

// The mobile-ads network's rewarded video: the SDK is initialised once, and a video is asked for
// as soon as it is ready, so one is loaded before a feature wants to show it.
class AdMobManager {
public:
    void Initialize();
    void RequestRewardVideo();
    bool IsLoad() const;
    // The rewarded-video ad unit: row 33 of the Config table; empty without the row.
    static std::string RewardVideoUnitId();
};

}  // namespace AdSystem::AdMob
