#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// A tap on an item of the lobby's advert panel.
class AnalyticsOpenAdv : public ISingleAnalytics {
public:
    explicit AnalyticsOpenAdv(int32_t AdvIndex) : AdvIndex(AdvIndex) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    int32_t AdvIndex;
};
