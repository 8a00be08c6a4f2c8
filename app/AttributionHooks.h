#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>

// Which link data a run has taken: none, an install's conversion, or an app-open through a link.
enum class AttributionLinkType : int32_t { None = 0, Conversion = 1, Attribution = 2 };

// The install-attribution values account creation reports, kept by the attribution glue that
// lives above the app and installs these at start-up. Without the glue both values are empty.
struct AttributionHooks {
    std::function<std::string()> isOrganic;
    std::function<std::string()> conversionData;
    std::function<void()> resetTemp;
    // The data of an install or of an app-open through a link, for the deep-link rewards to keep
    // a reward id they carry; installed by the rewards.
    std::function<void(const nlohmann::ordered_json& data)> setDeepLinkData;
    // Which data this run has taken.
    std::function<AttributionLinkType()> linkType;

    static AttributionHooks& Instance() {
        static AttributionHooks hooks;
        return hooks;
    }

    static std::string IsOrganic() { return Instance().isOrganic ? Instance().isOrganic() : std::string(); }
    static std::string ConversionData() {
        return Instance().conversionData ? Instance().conversionData() : std::string();
    }
    static void ResetTemp() {
        if (Instance().resetTemp) Instance().resetTemp();
    }
    static void SetDeepLinkData(const nlohmann::ordered_json& data) {
        if (Instance().setDeepLinkData) Instance().setDeepLinkData(data);
    }
};
