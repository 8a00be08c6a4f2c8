/*
 * Names the event after the store and counts the tap under its kind, such as "Phone" with 1.
 */
#include "lobby/social/AnalyticsStoreInfo.h"

#include "core/extensions/StringExtension.h"
#include "lobby/social/AnalyticsCount.h"

std::string AnalyticsStoreInfo::EventName() const {
    return StringExtension::ExCombineString("[StoreInfo]:{1}", StoreName);
}
AnalyticsData AnalyticsStoreInfo::EventData() const { return AnalyticsCount(ClickType); }
