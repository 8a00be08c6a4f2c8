#pragma once

#include "engine/sdk/IService.h"

#include <functional>
#include <string>

namespace engine::sdk {

struct AdReward {
    std::string Type{};
    double Amount = 0;
};

// The events of one kind of advert. An interstitial raises no started, completed or rewarded.
struct AdEvents {
    std::function<void()> OnAdLoaded{};
    std::function<void(const std::string& message)> OnAdFailedToLoad{};
    std::function<void()> OnAdOpening{};
    std::function<void()> OnAdStarted{};
    std::function<void(const std::string& message)> OnAdFailedToShow{};
    std::function<void()> OnAdLeftApplication{};
    std::function<void()> OnAdCompleted{};
    std::function<void(const AdReward&)> OnAdRewarded{};
    std::function<void()> OnAdClosed{};
};

// A mobile-ads network with rewarded videos and interstitials. At most one advert of each kind is
// loaded; showing it uses it up. Every load ends in loaded or failed-to-load (a load while one is
// under way ends with that one); every show in closed or failed-to-show. Events arrive on later
// pumps.
class IAdvertising : public IService {
public:
    virtual void Initialize(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetRewardedEvents(AdEvents events) = 0;
    virtual void LoadRewarded(std::string adUnitId) = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual void ShowRewarded() = 0;

    virtual void SetInterstitialEvents(AdEvents events) = 0;
    virtual void LoadInterstitial(std::string adUnitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace engine::sdk
