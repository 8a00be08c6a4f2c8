/*
 * Needs no fields, since the event says only that the reward was granted, not to whom or how much.
 */
#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// The first social-login reward granted.
class AnalyticsFBRewards : public ISingleAnalytics {
public:
    AnalyticsFBRewards() = default;
    std::string EventName() const override;
    AnalyticsData EventData() const override;
};
