/*
 * Turns logins, advert taps, store taps and game visits into an event name and a single data entry
 * for AnalyticsManager to send. The first three count 1 under a key, while a game visit carries
 * its own value. What tells the events apart sits partly in the name and partly in the key.
 */
#include "lobby/social/AnalyticsRecords.h"

#include "core/extensions/StringExtension.h"

namespace {

// The value's name, or its number for a value without one.
std::string PlatformName(LoginPlatform platform) {
    switch (platform) {
        case LoginPlatform::Guest: return "Guest";
        case LoginPlatform::Facebook: return "Facebook";
        case LoginPlatform::Apple: return "Apple";
    }
    // Keeps a platform without a case distinguishable in the event name instead of leaving it
    // blank.
    return std::to_string(static_cast<int32_t>(platform));
}

AnalyticsData One(const std::string& key) {
    AnalyticsData data;
    data.Add(key, engine::sdk::AnalyticsValue(int32_t{1}));
    return data;
}

}  // namespace

std::string AnalyticsLogin::EventName() const {
    return StringExtension::ExCombineString("[Login]:{1}", PlatformName(platform));
}
// The key is the current three-hour bucket, taken at the moment of the call.
AnalyticsData AnalyticsLogin::EventData() const { return One(AnalyticsManager::GetNowTime()); }

std::string AnalyticsOpenAdv::EventName() const { return StringExtension::ExCombineString("[OpenAdv]:{1}", AdvIndex); }
AnalyticsData AnalyticsOpenAdv::EventData() const { return One("Count"); }

std::string AnalyticsStoreInfo::EventName() const { return StringExtension::ExCombineString("[StoreInfo]:{1}", StoreName); }
// The store is in the name and the kind of tap in the key, so taps on one store share an event.
AnalyticsData AnalyticsStoreInfo::EventData() const { return One(ClickType); }

std::string AnalyticsGame::EventName() const { return StringExtension::ExCombineString("[{1}_v1.1.2]", GameName); }
std::string AnalyticsGame::NewbieRTPEventName() const {
    return StringExtension::ExCombineString("[{1}_NewbieRTP_v1.1.2]", GameName);
}
std::string AnalyticsGame::NormalRTPlEventName() const {
    return StringExtension::ExCombineString("[{1}_NormalRTP_v1.1.2]", GameName);
}
AnalyticsData AnalyticsGame::EventData() const {
    AnalyticsData data;
    // The value stays 64-bit, unlike the 32-bit count in One.
    data.Add(AnalyticsType, engine::sdk::AnalyticsValue(Value));
    return data;
}
