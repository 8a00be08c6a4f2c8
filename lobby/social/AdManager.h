#pragma once

#include "core/singleton/Singleton.h"
#include "engine/loop/Coroutine.h"
#include "lobby/social/AdMobManager.h"
#include "lobby/social/RewardVideo.h"

#include <memory>
#include <string>

namespace AdSystem {

// Every rewarded video goes through here: the token is refreshed, the lobby waits behind the mask
// while a video is tried for up to six seconds, and the request's callbacks tell the feature how
// it ended when the video closes. With no video the player is told (string 751) and neither
// callback runs. The mobile-ads network is the only one.
class AdManager : public Singleton<AdManager> {
public:
    static constexpr double kGiveUpSeconds = 6;
    static constexpr float kRetrySeconds = 2;

    void Initialize();
    AdMob::AdMobManager* adMobManager() const { return _adMobManager.get(); }

    // Returns at once; the outcome comes through `ad`'s callbacks.
    void StartRewardVideo(std::shared_ptr<RewardVideo> ad, AdsType adsType);
    // One show attempt: no mask, no retries, no message.
    void StartAdMobRewardVideo(std::shared_ptr<RewardVideo> ad);
    void StartFBAdRewardVideo(std::shared_ptr<RewardVideo>) {}

    // Puts the manager behind the login stage's hook.
    static void BindHooks();

private:
    friend class Singleton<AdManager>;
    AdManager() = default;
    engine::Coroutine PlayRewardVideo(std::shared_ptr<RewardVideo> ad);

    std::unique_ptr<AdMob::AdMobManager> _adMobManager;
};

}  // namespace AdSystem
