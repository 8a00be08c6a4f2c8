/*
 * Counts a collected timed reward under the three-hour bucket current when the data is built.
 */
#include "lobby/social/AnalyticsTimedRewards.h"

#include "lobby/social/AnalyticsCount.h"
#include "lobby/social/AnalyticsManager.h"

std::string AnalyticsTimedRewards::EventName() const { return "[TimedRewards]"; }
AnalyticsData AnalyticsTimedRewards::EventData() const { return AnalyticsCount(AnalyticsManager::GetNowTime()); }
