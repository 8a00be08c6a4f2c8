/*
 * Sends a fixed name with a count of 1, as the record has no state.
 */
#include "lobby/social/AnalyticsFBRewards.h"

#include "lobby/social/AnalyticsCount.h"

std::string AnalyticsFBRewards::EventName() const { return "[FBRewards]"; }
AnalyticsData AnalyticsFBRewards::EventData() const { return AnalyticsCount("Count"); }
