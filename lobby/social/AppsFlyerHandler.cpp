#include "lobby/social/AppsFlyerHandler.h"

#include "app/AttributionHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"

#include <nlohmann/json.hpp>

void AppsFlyerHandler::SendEvent(const std::string& eventName, const engine::sdk::AttributionValues& eventValues) {
    engine::sdk::Platform::Attribution().SendEvent(eventName, eventValues);
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : eventValues) values[key] = value;
    engine::Log::Debug("AppsFlyerHandler", "[AppsFlyerHandler]:Send Event Key:" + eventName + " Value:" + values.dump());
}

std::string AppsFlyerHandler::appsflyerConversionDataTemp() {
    return engine::PlayerPrefs::GetString(appsflyerConversionDataTempKey, "");
}

int32_t AppsFlyerHandler::OrganicTemp() { return engine::PlayerPrefs::GetInt(OrganicTempKey, -1); }

void AppsFlyerHandler::ResetTemp() {
    IsOrganic.clear();
    engine::PlayerPrefs::SetInt(OrganicTempKey, -1);
    engine::PlayerPrefs::SetString(appsflyerConversionDataTempKey, "");
}

void AppsFlyerHandler::BindHooks() {
    AttributionHooks& attribution = AttributionHooks::Instance();
    attribution.isOrganic = [] { return IsOrganic; };
    attribution.conversionData = &appsflyerConversionDataTemp;
    attribution.resetTemp = &ResetTemp;
    LobbyStageHooks::Instance().sendAttributionEvent = [](const std::string& name) { SendEvent(name); };
    LobbyPanelHooks::Instance().sendAttribution = [](const std::string& name, const std::map<std::string, std::string>& values) {
        engine::sdk::AttributionValues sent;
        for (const auto& [key, value] : values) sent.Set(key, value);
        SendEvent(name, sent);
    };
}
