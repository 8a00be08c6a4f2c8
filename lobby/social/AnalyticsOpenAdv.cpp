/*
 * Puts the tapped item's index into the event name, so each advert is an event of its own, counted
 * once.
 */
#include "lobby/social/AnalyticsOpenAdv.h"

#include "core/extensions/StringExtension.h"
#include "lobby/social/AnalyticsCount.h"

std::string AnalyticsOpenAdv::EventName() const { return StringExtension::ExCombineString("[OpenAdv]:{1}", AdvIndex); }
AnalyticsData AnalyticsOpenAdv::EventData() const { return AnalyticsCount("Count"); }
