/*
 * Counts a granted video reward under the current three-hour bucket, with a fixed event name.
 */
#include "lobby/social/AnalyticsVideoAds.h"

#include "lobby/social/AnalyticsCount.h"
#include "lobby/social/AnalyticsManager.h"

std::string AnalyticsVideoAds::EventName() const { return "[UnityAds]"; }
AnalyticsData AnalyticsVideoAds::EventData() const { return AnalyticsCount(AnalyticsManager::GetNowTime()); }
