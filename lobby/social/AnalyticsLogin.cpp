/*
 * Puts the login platform into the event name and the time of day into the data key, so a guest
 * login at 14:00 is "[Login]:Guest" with "[13-15]" counted once.
 */
#include "lobby/social/AnalyticsLogin.h"

#include "core/extensions/StringExtension.h"
#include "lobby/social/AnalyticsCount.h"
#include "lobby/social/AnalyticsManager.h"

#include <cstdint>

namespace {

// The value's name, or its number for a value without one.
std::string PlatformName(LoginPlatform platform) {
    // Without a default case, a value outside the three falls through to the number below.
    switch (platform) {
        case LoginPlatform::Guest: return "Guest";
        case LoginPlatform::Facebook: return "Facebook";
        case LoginPlatform::Apple: return "Apple";
    }
    return std::to_string(static_cast<int32_t>(platform));
}

}  // namespace

std::string AnalyticsLogin::EventName() const {
    return StringExtension::ExCombineString("[Login]:{1}", PlatformName(platform));
}
// The hour is read when the data is built, not when the record is made.
AnalyticsData AnalyticsLogin::EventData() const { return AnalyticsCount(AnalyticsManager::GetNowTime()); }
