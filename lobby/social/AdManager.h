#pragma once

#include "core/singleton/Singleton.h"

#include <memory>
#include <string>

namespace AdSystem {
namespace AdMob {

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

}  // namespace AdMob

// The advert manager as far as the lobby's start-up goes: the login stage initialises it once the
// tables are loaded. Showing videos comes with the reward features that ask for them.
class AdManager : public Singleton<AdManager> {
public:
    void Initialize();
    AdMob::AdMobManager* adMobManager() const { return _adMobManager.get(); }

    // Puts the manager behind the login stage's hook.
    static void BindHooks();

private:
    friend class Singleton<AdManager>;
    AdManager() = default;

    std::unique_ptr<AdMob::AdMobManager> _adMobManager;
};

}  // namespace AdSystem
