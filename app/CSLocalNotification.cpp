/*
 * Schedules reminders at fixed hours of the local day. A gap in hours from a hook becomes a list
 * of hours, each hour becomes a delay from now, and the texts come from a second hook by id. With
 * either hook unset, SetNotifications schedules nothing.
 */
#include "app/CSLocalNotification.h"

#include "app/LocalNotificationManager.h"
#include "app/PlayerPrefsName.h"
#include "core/DebugEx.h"
#include "engine/device/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"

#include <charconv>
#include <chrono>

namespace {

std::tm LocalNow() {
    if (CSLocalNotification::hooks().localNow) return CSLocalNotification::hooks().localNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

CSLocalNotification::Hooks& CSLocalNotification::hooks() {
    static Hooks instance;
    return instance;
}

void CSLocalNotification::Init() {
    // Only an empty setting is filled in, so a stored "0" stays off.
    if (engine::PlayerPrefs::GetString(PlayerPrefsName::NotificationOn).empty())
        engine::PlayerPrefs::SetString(PlayerPrefsName::NotificationOn, "1");
}

bool CSLocalNotification::NotificationOn() {
    const std::string text = engine::PlayerPrefs::GetString(PlayerPrefsName::NotificationOn);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty or non-numeric text counts as off, so the default of on takes effect only once Init
    // has run.
    return error == std::errc() && end == text.data() + text.size() && value != 0;
}

std::vector<int32_t> CSLocalNotification::DayPlan(int32_t gap) {
    std::vector<int32_t> hours;
    if (gap < 1) return hours;
    // A gap of 6 gives 6, 12, 18 and 0, where 24 is written as midnight's hour 0; a gap of 5 gives
    // 5, 10, 15 and 20. A gap above 24 gives no hours.
    for (int32_t hour = gap; hour <= 24 && hours.size() < 24; hour += gap) hours.push_back(hour == 24 ? 0 : hour);
    return hours;
}

int64_t CSLocalNotification::SecondsUntil(const std::tm& now, int32_t hour) {
    std::tm start = now;
    std::tm target = now;
    // An hour already begun means tomorrow: at 14:30, hour 14 is 84600 seconds away and hour 18 is
    // 12600 on days without a clock change. mktime carries a day past the month's end into the
    // next month.
    if (now.tm_hour >= hour) target.tm_mday += 1;
    target.tm_hour = hour;
    target.tm_min = 0;
    target.tm_sec = 0;
    // -1 lets mktime decide on summer time for each moment separately, so a clock change in
    // between is counted in the delay.
    target.tm_isdst = -1;
    start.tm_isdst = -1;
    return static_cast<int64_t>(std::difftime(std::mktime(&target), std::mktime(&start)));
}

void CSLocalNotification::SetNotifications() {
    const int32_t gap = hooks().fixedTimeRewardsGap ? hooks().fixedTimeRewardsGap() : 0;
    for (int32_t hour : DayPlan(gap)) SetTimeRewardNotify(hour);
}

void CSLocalNotification::SetTimeRewardNotify(int32_t hour) {
    if (NotificationOn()) SetTimeRewardNotify(701, 702, hour);
}

void CSLocalNotification::SetTimeRewardNotify(int32_t titleId, int32_t contentId, int32_t hour) {
    const int64_t seconds = SecondsUntil(LocalNow(), hour);
    // The delay is about a day at most, so it fits 32 bits.
    if (seconds > 0) ScheduleLocalNotification(titleId, contentId, static_cast<int32_t>(seconds));
}

void CSLocalNotification::ScheduleLocalNotification(int32_t titleid, int32_t contentid, int32_t sec) {
    if (!hooks().stringRow) return;
    const auto title = hooks().stringRow(titleid);
    const auto content = hooks().stringRow(contentid);
    // Both texts are needed; if either id has no row, nothing is scheduled.
    if (!title || !content) return;
    LocalNotificationManager::ScheduleLocalNotification(*title, *content, sec);
}

void CSLocalNotification::testNotification() {
    if (NotificationOn()) LocalNotificationManager::ScheduleLocalNotification("這邊是標題", "這邊是內文", 5);
}
