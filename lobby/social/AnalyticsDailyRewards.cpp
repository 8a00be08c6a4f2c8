/*
 * Counts a claimed daily bonus under a key made from its day, so day 3 goes out as "Day3" with the
 * value 1.
 */
#include "lobby/social/AnalyticsDailyRewards.h"

#include "core/extensions/StringExtension.h"
#include "lobby/social/AnalyticsCount.h"

std::string AnalyticsDailyRewards::EventName() const { return "[DailyRewards]"; }
AnalyticsData AnalyticsDailyRewards::EventData() const {
    return AnalyticsCount(StringExtension::ExCombineString("Day{1}", Day));
}
