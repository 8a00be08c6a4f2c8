#pragma once

#include "engine/sdk/IAttribution.h"
#include "engine/sdk/ScriptedService.h"

#include <vector>

namespace engine::sdk {

// JSON text of data, or the error text of a failure.
struct AttributionOutcome {
    bool success = true;
    std::string text{};

    static AttributionOutcome Data(std::string json) { return {true, std::move(json)}; }
    static AttributionOutcome Failure(std::string error) { return {false, std::move(error)}; }
};

struct AttributionEvent {
    std::string name{};
    AttributionValues values{};
};

// The attribution SDK of the tests and the local run. By default an organic first launch.
class ScriptedAttribution : public IAttribution, public ScriptedService {
public:
    ScriptedAttribution();

    AttributionOutcome defaultConversion;
    Script<AttributionOutcome> conversionOutcomes;
    Script<bool> validationOutcomes;  // default valid
    TrackingAuthorizationStatus trackingStatus = TrackingAuthorizationStatus::Authorized;

    // The app is opened through a link carrying `outcome` (delivered on the next pump).
    void OpenDeepLink(AttributionOutcome outcome);
    const std::vector<AttributionEvent>& events() const { return events_; }
    bool started() const { return started_; }

    void Pump() override { DeliverPending("ScriptedAttribution"); }
    void SetIsDebug(bool debug) override;
    void InitSDK(std::string devKey, std::string appId, AttributionCallbacks callbacks) override;
    void StartSDK() override;
    void SendEvent(std::string eventName, AttributionValues eventValues) override;
    void ValidateAndSendInAppPurchase(std::string publicKey, std::string signature, std::string purchaseData,
                                      std::string price, std::string currency,
                                      std::optional<AttributionValues> additionalParameters,
                                      std::function<void(bool, const std::string&)> callback) override;
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) override;

private:
    AttributionCallbacks callbacks_;
    bool initialized_ = false;
    bool started_ = false;
    std::vector<AttributionEvent> events_;
};

}  // namespace engine::sdk
