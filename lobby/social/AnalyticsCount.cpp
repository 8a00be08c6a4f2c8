/*
 * Builds the one-entry data, a 32-bit 1 under the given key, that the counting records share.
 */
#include "lobby/social/AnalyticsCount.h"

#include <cstdint>

AnalyticsData AnalyticsCount(const std::string& key) {
    AnalyticsData data;
    data.Add(key, engine::sdk::AnalyticsValue(int32_t{1}));
    return data;
}
