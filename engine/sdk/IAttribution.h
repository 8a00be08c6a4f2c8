#pragma once

#include "engine/runtime/OrderedMap.h"
#include "engine/sdk/IService.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

using AttributionValues = OrderedMap<std::string, std::string>;

// The attribution SDK's callbacks; data come as JSON text (see CallbackStringToDictionary).
struct AttributionCallbacks {
    std::function<void(const std::string& conversionData)> onConversionDataSuccess{};
    std::function<void(const std::string& error)> onConversionDataFail{};
    // The app was opened through a link; the data are the link's.
    std::function<void(const std::string& attributionData)> onAppOpenAttribution{};
    std::function<void(const std::string& error)> onAppOpenAttributionFailure{};
};

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// Callback text as a dictionary; an empty object when it is not a JSON object.
nlohmann::ordered_json CallbackStringToDictionary(std::string_view text);

// Install attribution: the install's conversion data once per start, deep-link opens, in-app
// events, purchase validation, and the platform's tracking-consent prompt.
class IAttribution : public IService {
public:
    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSDK(std::string devKey, std::string appId, AttributionCallbacks callbacks) = 0;
    // Conversion data (or their failure) follow on a later pump.
    virtual void StartSDK() = 0;
    virtual void SendEvent(std::string eventName, AttributionValues eventValues) = 0;
    virtual void ValidateAndSendInAppPurchase(std::string publicKey, std::string signature, std::string purchaseData,
                                              std::string price, std::string currency,
                                              std::optional<AttributionValues> additionalParameters,
                                              std::function<void(bool valid, const std::string& message)> callback) = 0;
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) = 0;
};

}  // namespace engine::sdk
