#pragma once

#include "app/AttributionHooks.h"
#include "engine/loop/Coroutine.h"
#include "engine/sdk/IAttribution.h"

#include <nlohmann/json.hpp>

#include <string>

// The app's glue to the install-attribution SDK: it starts the SDK once a run, learns whether the
// install was organic and from which campaign, reports that to the lobby server at each start of
// the lobby stage, and sends the app's attribution events. Main thread only.
class AppsFlyerHandler {
public:
    using AppsFlyerLinkType = AttributionLinkType;

    static constexpr const char* appID = "1234567890";
    static constexpr const char* devKey = "Hqw3TzeKbaL9mVxuYoPs4G";
    static constexpr bool getConversionData = true;
    static constexpr const char* af_statusKey = "af_status";
    static constexpr const char* is_first_launchKey = "is_first_launch";
    static inline bool isDebug = false;
    // The last conversion or app-open data as JSON text, and their "af_status" in lower case.
    static inline std::string ConversionData;
    static inline std::string af_status;
    static inline AppsFlyerLinkType LinkType = AppsFlyerLinkType::None;

    // Starts the SDK with this glue as the receiver of its callbacks; once a run.
    static void Start();
    static void onConversionDataSuccess(const std::string& conversionData);
    static void onConversionDataFail(const std::string& error);
    static void onAppOpenAttribution(const std::string& attributionData);
    static void onAppOpenAttributionFailure(const std::string& error);
    static bool CheckIsFirstLaunch(const nlohmann::ordered_json& data);
    static void CheckConversionData(const nlohmann::ordered_json& data);
    // Passes the data on to the deep-link rewards, which keep a reward id they carry.
    static void SetDeepLinkData(const nlohmann::ordered_json& data);
    // Reports the install's data to the lobby server; nothing before "af_status" is known.
    static engine::Coroutine UpdateAppsFlyInfo();
    // Back to a run that has not started the SDK (tests).
    static void Reset();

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

private:
    static inline bool started_ = false;
};
