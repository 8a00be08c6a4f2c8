#pragma once

#include "core/singleton/Singleton.h"
#include "engine/loop/Coroutine.h"
#include "engine/sdk/IVideoAds.h"

#include <functional>
#include <string>

namespace AdSystem {

// A second rewarded-video network, kept ready as an alternative to the mobile-ads one: the lobby
// does not create or call it. The game ids are build settings ("lobby" settings file).
class VideoAdsManager : public Singleton<VideoAdsManager> {
public:
    void Initialize();
    // A null callback keeps the one given before. Without an initialised network, or with no
    // placement ready, the player is told (string 751) and neither callback runs.
    void ShowRewardedAd(std::function<void()> onAdFinished, std::function<void()> onAdFailed);
    void HandleShowResult(engine::sdk::VideoAdsShowResult result);

    const std::string& androidGameId() const { return androidGameId_; }
    const std::string& iosGameId() const { return iosGameId_; }

    const std::string placementId = "rewardedVideo";

private:
    friend class Singleton<VideoAdsManager>;
    VideoAdsManager();
    // Waits until the network says the device is supported, then initialises it.
    engine::Coroutine InitializeVideoAds();

    std::string androidGameId_;
    std::string iosGameId_;
    std::function<void()> _onAdFinished;
    std::function<void()> _onAdFailed;
};

}  // namespace AdSystem
