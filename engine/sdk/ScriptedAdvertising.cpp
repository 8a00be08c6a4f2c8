/*
 * Plays an ad network from scripted outcomes, with one slot each for rewarded and interstitial
 * ads. Calls change slot state and post the events, which Pump delivers later. An ad must be
 * loaded before each show, as showing uses it up.
 */
#include "engine/sdk/ScriptedAdvertising.h"

namespace engine::sdk {

void ScriptedAdvertising::Initialize(std::function<void()> onInitComplete) {
    Record("Initialize");
    Post([this, onInitComplete = std::move(onInitComplete)] {
        // Set on delivery, so a load requested in the same frame as Initialize still fails as
        // uninitialised.
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void ScriptedAdvertising::Load(Slot& slot, std::string method, std::string adUnitId) {
    Record(std::move(method), {adUnitId});
    if (slot.loading) return;  // joins the load under way
    if (slot.loaded) {
        Post([&slot] { CallIfSet(slot.events.OnAdLoaded); });
        return;
    }
    // The outcome is fixed at the call, and the script is consulted only once initialised.
    AdLoadOutcome outcome = initialized_ ? loadOutcomes.Next(AdLoadOutcome::Loaded())
                                         : AdLoadOutcome::NoFill("The ads SDK has not been initialised.");
    slot.loading = true;
    Post([&slot, outcome] {
        slot.loading = false;
        slot.loaded = outcome.loaded;
        if (outcome.loaded)
            CallIfSet(slot.events.OnAdLoaded);
        else
            CallIfSet(slot.events.OnAdFailedToLoad, outcome.message);
    });
}

void ScriptedAdvertising::Show(Slot& slot, std::string method, bool rewarded) {
    Record(std::move(method));
    AdViewOutcome outcome = AdViewOutcome::FailedToShow;
    if (slot.loaded && !slot.showing) outcome = viewOutcomes.Next(AdViewOutcome::Watched);
    // A scripted failure leaves the slot loaded, so the ad can be shown again.
    if (outcome == AdViewOutcome::FailedToShow) {
        std::string message = slot.showing ? "An ad is already showing." : "The ad is not ready to be shown.";
        Post([&slot, message] { CallIfSet(slot.events.OnAdFailedToShow, message); });
        return;
    }
    slot.loaded = false;
    slot.showing = true;
    Post([this, &slot, outcome, rewarded] {
        CallIfSet(slot.events.OnAdOpening);
        if (rewarded) CallIfSet(slot.events.OnAdStarted);
        // Posted from within the opening callback, so closing takes another pump. A watched
        // rewarded ad gives opening and started, then completed, rewarded and closed; a skipped
        // one ends with closed alone.
        Post([this, &slot, outcome, rewarded] {
            // Cleared before the events, so a handler can show the next ad if one is loaded.
            slot.showing = false;
            if (outcome == AdViewOutcome::LeftApplication) CallIfSet(slot.events.OnAdLeftApplication);
            if (rewarded && outcome == AdViewOutcome::Watched) {
                CallIfSet(slot.events.OnAdCompleted);
                CallIfSet(slot.events.OnAdRewarded, reward);
            }
            CallIfSet(slot.events.OnAdClosed);
        });
    });
}

}  // namespace engine::sdk
