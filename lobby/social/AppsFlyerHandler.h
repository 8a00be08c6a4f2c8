#pragma once

#include "engine/sdk/IAttribution.h"

#include <string>

// The app's glue to the install-attribution SDK as far as the lobby goes: its events, and the
// install's organic flag and conversion data that account creation reports. Main thread only.
class AppsFlyerHandler {
public:
    static constexpr const char* OrganicTempKey = "OrganicTempKey";
    static constexpr const char* appsflyerConversionDataTempKey = "appsflyerConversionDataTempKey";

    // "True" or "False" once the install's conversion data said; empty until then.
    static inline std::string IsOrganic;

    static void SendEvent(const std::string& eventName, const engine::sdk::AttributionValues& eventValues = {});
    static std::string appsflyerConversionDataTemp();
    static int32_t OrganicTemp();
    static void ResetTemp();

    // Puts the handler behind the lobby's attribution hooks.
    static void BindHooks();
};
