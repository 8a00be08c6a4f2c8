#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <string>

// A tap in the store directory or on a store's card: "Click", "Address" or "Phone".
class AnalyticsStoreInfo : public ISingleAnalytics {
public:
    AnalyticsStoreInfo(std::string StoreName, std::string ClickType)
        : StoreName(std::move(StoreName)), ClickType(std::move(ClickType)) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    std::string StoreName;
    std::string ClickType;
};
