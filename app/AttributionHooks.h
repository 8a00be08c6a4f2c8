#pragma once

#include <functional>
#include <string>

// The install-attribution values account creation reports, kept by the attribution glue that
// lives above the app and installs these at start-up. Without the glue both values are empty.
struct AttributionHooks {
    std::function<std::string()> isOrganic;
    std::function<std::string()> conversionData;
    std::function<void()> resetTemp;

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
};
