#pragma once

#include "engine/sdk/IAdvertising.h"
#include "engine/sdk/ScriptedService.h"

namespace engine::sdk {

struct AdLoadOutcome {
    bool loaded = true;
    std::string message{};  // the failure's message

    static AdLoadOutcome Loaded() { return {}; }
    static AdLoadOutcome NoFill(std::string message = "No fill.") { return {false, std::move(message)}; }
};

// How the viewer ends a shown advert.
enum class AdViewOutcome { Watched, Skipped, LeftApplication, FailedToShow };

// The ad network of the tests and the local run. A load ends on the next pump; a show opens and
// starts on the next pump and ends (completed, rewarded, closed as `viewOutcomes` says) on the one
// after.
class ScriptedAdvertising : public IAdvertising, public ScriptedService {
public:
    Script<AdLoadOutcome> loadOutcomes;
    Script<AdViewOutcome> viewOutcomes;
    AdReward reward{"coins", 1};

    void Pump() override { DeliverPending("ScriptedAdvertising"); }
    void Initialize(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized_; }

    void SetRewardedEvents(AdEvents events) override { rewarded_.events = std::move(events); }
    void LoadRewarded(std::string adUnitId) override { Load(rewarded_, "LoadRewarded", std::move(adUnitId)); }
    bool IsRewardedLoaded() const override { return rewarded_.loaded; }
    void ShowRewarded() override { Show(rewarded_, "ShowRewarded", true); }

    void SetInterstitialEvents(AdEvents events) override { interstitial_.events = std::move(events); }
    void LoadInterstitial(std::string adUnitId) override {
        Load(interstitial_, "LoadInterstitial", std::move(adUnitId));
    }
    bool IsInterstitialLoaded() const override { return interstitial_.loaded; }
    void ShowInterstitial() override { Show(interstitial_, "ShowInterstitial", false); }

private:
    struct Slot {
        AdEvents events;
        bool loaded = false;
        bool loading = false;
        bool showing = false;
    };

    void Load(Slot& slot, std::string method, std::string adUnitId);
    void Show(Slot& slot, std::string method, bool rewarded);

    bool initialized_ = false;
    Slot rewarded_;
    Slot interstitial_;
};

}  // namespace engine::sdk
