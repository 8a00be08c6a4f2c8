/*
 * Plays an attribution SDK whose answers come from scripts or defaults. InitSDK stores the
 * handlers, and StartSDK then draws one conversion outcome and posts it to them. Deep links,
 * purchase checks and tracking requests also answer through the posted queue, so nothing is
 * delivered before Pump. Events are simply recorded and kept.
 */
#include "engine/sdk/ScriptedAttribution.h"

#include "engine/runtime/Log.h"

namespace engine::sdk {

namespace {

constexpr std::string_view kSource = "ScriptedAttribution";
constexpr const char* kOrganicFirstLaunch =
    R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true,)"
    R"("install_time":"2026-12-25 00:00:00.000"})";

}  // namespace

ScriptedAttribution::ScriptedAttribution() : defaultConversion(AttributionOutcome::Data(kOrganicFirstLaunch)) {}

void ScriptedAttribution::SetIsDebug(bool debug) { Record("SetIsDebug", {debug ? "true" : "false"}); }

void ScriptedAttribution::InitSDK(std::string devKey, std::string appId, AttributionCallbacks callbacks) {
    // The developer key is a credential: recorded by length only.
    Record("InitSDK", {std::to_string(devKey.size()), appId});
    callbacks_ = std::move(callbacks);
    initialized_ = true;
}

void ScriptedAttribution::StartSDK() {
    Record("StartSDK");
    // Returns before drawing from conversionOutcomes, so a start that comes too early uses up no
    // scripted outcome and leaves started() unchanged.
    if (!initialized_) {
        Log::Warning(kSource, "StartSDK before InitSDK: no callbacks to deliver to");
        return;
    }
    started_ = true;
    AttributionOutcome outcome = conversionOutcomes.Next(defaultConversion);
    // The outcome is fixed now, but the handlers are looked up at delivery: an InitSDK made before
    // the pump decides who receives it.
    Post([this, outcome] {
        if (outcome.success)
            CallIfSet(callbacks_.onConversionDataSuccess, outcome.text);
        else
            CallIfSet(callbacks_.onConversionDataFail, outcome.text);
    });
}

void ScriptedAttribution::OpenDeepLink(AttributionOutcome outcome) {
    Record("OpenDeepLink", {outcome.text});
    // Needs no earlier start. A link opened before InitSDK still reaches the handlers if they are
    // set by the time of the pump; otherwise CallIfSet skips it.
    Post([this, outcome] {
        if (outcome.success)
            CallIfSet(callbacks_.onAppOpenAttribution, outcome.text);
        else
            CallIfSet(callbacks_.onAppOpenAttributionFailure, outcome.text);
    });
}

void ScriptedAttribution::SendEvent(std::string eventName, AttributionValues eventValues) {
    std::vector<std::string> args{eventName};
    // The name comes first, then one entry per value: an event "buy" with price 5 is recorded as
    // "buy", "price=5".
    for (const auto& [key, value] : eventValues) args.push_back(key + "=" + value);
    Record("SendEvent", std::move(args));
    events_.push_back({std::move(eventName), std::move(eventValues)});
}

void ScriptedAttribution::ValidateAndSendInAppPurchase(std::string publicKey, std::string signature,
                                                       std::string purchaseData, std::string price,
                                                       std::string currency,
                                                       std::optional<AttributionValues> additionalParameters,
                                                       std::function<void(bool, const std::string&)> callback) {
    (void)publicKey;
    (void)additionalParameters;
    Record("ValidateAndSendInAppPurchase", {signature, purchaseData, price, currency});
    // The verdict comes from the script alone; the arguments do not influence it, and the failure
    // text is the same for every false.
    bool valid = validationOutcomes.Next(true);
    Post([valid, callback = std::move(callback)] {
        CallIfSet(callback, valid, std::string(valid ? "Validate success" : "Validate fail: signature mismatch"));
    });
}

void ScriptedAttribution::RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) {
    Record("RequestTrackingAuthorization");
    // The status is copied at the call, so changing trackingStatus before the pump affects later
    // requests only.
    Post([status = trackingStatus, callback = std::move(callback)] { CallIfSet(callback, status); });
}

}  // namespace engine::sdk
