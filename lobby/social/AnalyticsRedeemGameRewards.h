/*
 * Takes the store's name by value and moves it in, so the record owns its text and doesn't depend
 * on the caller's string.
 */
#pragma once

#include "lobby/social/ISingleAnalytics.h"

#include <cstdint>
#include <string>

// Game rewards redeemed at a store.
class AnalyticsRedeemGameRewards : public ISingleAnalytics {
public:
    explicit AnalyticsRedeemGameRewards(std::string StoreName) : StoreName(std::move(StoreName)) {}
    std::string EventName() const override;
    AnalyticsData EventData() const override;

    std::string StoreName;
};
