/*
 * Runs the attribution SDK for the app and keeps what it reports about the install in static
 * fields. Start clears those fields, registers the callbacks and starts the SDK; the callbacks
 * then parse the data, fill the fields and pass the data on as deep-link data. UpdateAppsFlyInfo
 * later posts the fields to the lobby server, and does nothing until a status has arrived.
 * BindHooks connects all this to the startup, lobby and attribution hooks.
 */
#include "lobby/social/AppsFlyerHandler.h"

#include "app/AttributionHooks.h"
#include "app/LobbyCall.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "lobby/social/AdjustManager.h"
#include "lobby/social/OneSignalManager.h"

#include "net/DataStruct/LoginService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

using namespace Pellarine::Lobby::DataStruct;

void AppsFlyerHandler::SendEvent(const std::string& eventName, const engine::sdk::AttributionValues& eventValues) {
    engine::sdk::Platform::Attribution().SendEvent(eventName, eventValues);
    // Built for the log line alone; the SDK has already been given the values.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : eventValues) values[key] = value;
    engine::Log::Debug("AppsFlyerHandler",
                       "[AppsFlyerHandler]:Send Event Key:" + eventName + " Value:" + values.dump());
}

std::string AppsFlyerHandler::appsflyerConversionDataTemp() {
    return engine::PlayerPrefs::GetString(appsflyerConversionDataTempKey, "");
}

// The fallback of -1 equals what ResetTemp writes, so a missing key and a reset one read alike.
int32_t AppsFlyerHandler::OrganicTemp() { return engine::PlayerPrefs::GetInt(OrganicTempKey, -1); }

// Only the kept preference values: the run's own status stays for the lobby stage's report.
void AppsFlyerHandler::ResetTemp() {
    engine::PlayerPrefs::SetInt(OrganicTempKey, -1);
    engine::PlayerPrefs::SetString(appsflyerConversionDataTempKey, "");
}

void AppsFlyerHandler::Start() {
    if (started_) return;
    // Set before the SDK is touched, so a second call returns at once and can't clear data that
    // callbacks have delivered since.
    started_ = true;
    // The old state goes before the callbacks are registered; clearing it later could wipe a
    // result that had just come in.
    ConversionData.clear();
    IsOrganic.clear();
    af_status.clear();
    LinkType = AppsFlyerLinkType::None;
    isDebug = false;
    ResetTemp();
    engine::sdk::IAttribution& sdk = engine::sdk::Platform::Attribution();
    sdk.SetIsDebug(isDebug);
    engine::sdk::AttributionCallbacks callbacks;
    // All four receivers are static methods, so no object has to outlive the SDK.
    callbacks.onConversionDataSuccess = &onConversionDataSuccess;
    callbacks.onConversionDataFail = &onConversionDataFail;
    callbacks.onAppOpenAttribution = &onAppOpenAttribution;
    callbacks.onAppOpenAttributionFailure = &onAppOpenAttributionFailure;
    // The callbacks are handed over here, ahead of StartSDK, so the receivers are in place when it
    // starts.
    sdk.InitSDK(devKey, appID, std::move(callbacks));
    sdk.StartSDK();
}

void AppsFlyerHandler::onConversionDataSuccess(const std::string& conversionData) {
    const nlohmann::ordered_json data = engine::sdk::CallbackStringToDictionary(conversionData);
    // App-open data of this run take precedence.
    if (LinkType == AppsFlyerLinkType::Attribution) return;
    // Reached with no link data yet or with earlier conversion data, which the new data replaces.
    CheckConversionData(data);
    SetDeepLinkData(data);
    LinkType = AppsFlyerLinkType::Conversion;
}

void AppsFlyerHandler::onAppOpenAttribution(const std::string& attributionData) {
    const nlohmann::ordered_json data = engine::sdk::CallbackStringToDictionary(attributionData);
    SetDeepLinkData(data);
    CheckConversionData(data);
    // Set without a check, so app-open data replaces conversion data that came first and blocks
    // any that comes later in the run.
    LinkType = AppsFlyerLinkType::Attribution;
}

void AppsFlyerHandler::SetDeepLinkData(const nlohmann::ordered_json& data) { AttributionHooks::SetDeepLinkData(data); }

void AppsFlyerHandler::onConversionDataFail(const std::string& error) {
    engine::Log::Warning("AppsFlyerHandler", "[AppsFlyerHandler]:onConversionDataFail:" + error);
}

void AppsFlyerHandler::onAppOpenAttributionFailure(const std::string& error) {
    engine::Log::Warning("AppsFlyerHandler", "[AppsFlyerHandler]:onAppOpenAttributionFailure:" + error);
}

// Only a JSON true counts: a missing key, the text "true" or the number 1 gives false. The type
// test must precede get, which throws on a value that is not a boolean.
bool AppsFlyerHandler::CheckIsFirstLaunch(const nlohmann::ordered_json& data) {
    const auto found = data.find(is_first_launchKey);
    return found != data.end() && found->is_boolean() && found->get<bool>();
}

void AppsFlyerHandler::CheckConversionData(const nlohmann::ordered_json& data) {
    // The text is replaced even when the data has no "af_status"; IsOrganic and af_status then
    // keep their earlier values.
    ConversionData = data.dump();
    if (const auto found = data.find(af_statusKey); found != data.end()) {
        // A status that is not text is kept as its JSON form, so null becomes "null" and counts as
        // not organic.
        std::string status = found->is_string() ? found->get<std::string>() : found->dump();
        // The character is taken as unsigned because tolower is undefined for negative values
        // other than EOF.
        std::transform(status.begin(), status.end(), status.begin(), [](unsigned char c) { return std::tolower(c); });
        // The whole word must match: "Organic" gives "True", "Non-organic" gives "False".
        IsOrganic = status == "organic" ? "True" : "False";
        af_status = status;
    }
    if (CheckIsFirstLaunch(data)) SendEvent("af_firstopen");
}

engine::Coroutine AppsFlyerHandler::UpdateAppsFlyInfo() {
    // Empty means no callback has brought a status yet, so the coroutine ends without a request.
    if (IsOrganic.empty()) co_return;
    LoginService_AppsflyerInfo_Request request;
    // The request is filled before the first yield, so all three values come from the same moment
    // even if a callback runs during the wait.
    request.organic = IsOrganic;
    request.af_status = af_status;
    request.appsflyerConversionData = ConversionData;
    // The leading slash is the server's own spelling of this path.
    auto call = LobbyCall<LoginService_AppsflyerInfo_Response>::Post("/LoginService/UpdateAppsFlyInfo", request);
    while (!call->arrived) co_yield nullptr;
    // A refusal is not reported: the next start of the lobby stage sends it again.
    if (call->IsSucess()) engine::Log::Debug("AppsFlyerHandler", "[AppsFlyerHandler]:UpdateAppsFlyInfo Success");
}

void AppsFlyerHandler::Reset() {
    // Lets Start run again. The kept preference values are not touched here; Start resets them
    // itself.
    started_ = false;
    ConversionData.clear();
    IsOrganic.clear();
    af_status.clear();
    LinkType = AppsFlyerLinkType::None;
}

void AppsFlyerHandler::BindHooks() {
    StartupRequestHooks& startup = StartupRequestHooks::Instance();
    startup.attributionInit = [] {
        AdjustManager::Initialize();
        Start();
    };
    startup.pushInit = &OneSignalManager::Initialize;
    startup.requestTrackingAuthorization = &AdjustManager::RequestTrackingAuthorization;
    LobbyStageHooks::Instance().uploadInstallInfo = &UpdateAppsFlyInfo;
    AttributionHooks& attribution = AttributionHooks::Instance();
    // Reads the field at each call, so the hook gives the current answer and not the one at
    // binding time.
    attribution.isOrganic = [] { return IsOrganic; };
    // Gives the kept preference text, not this run's ConversionData.
    attribution.conversionData = &appsflyerConversionDataTemp;
    attribution.resetTemp = &ResetTemp;
    attribution.linkType = [] { return LinkType; };
    // The lambda supplies the default empty values, which a plain pointer to SendEvent could not
    // do.
    LobbyStageHooks::Instance().sendAttributionEvent = [](const std::string& name) { SendEvent(name); };
    LobbyPanelHooks::Instance().sendAttribution = [](const std::string& name,
                                                     const std::map<std::string, std::string>& values) {
        engine::sdk::AttributionValues sent;
        // Copies the hook's plain map into the SDK's own type, so the lobby panels need not know
        // that type.
        for (const auto& [key, value] : values) sent.Set(key, value);
        SendEvent(name, sent);
    };
}
