#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reminders of the lobby's time rewards while the app is closed.
class CSLocalNotification {
public:
    // What this needs of the data layer, installed once its tables are loaded. Unset: the string
    // book is not loaded and the gap is 0.
    struct Hooks {
        std::function<std::optional<std::string>(int32_t row)> stringRow;
        std::function<int32_t()> fixedTimeRewardsGap;
        std::function<std::tm()> localNow;
    };
    static Hooks& hooks();

    // Turns the switch on when it was never set.
    static void Init();
    static void Reset() {}
    static bool NotificationOn();

    static void SetNotifications();
    static void SetTimeRewardNotify(int32_t hour);
    static void SetTimeRewardNotify(int32_t titleId, int32_t contentId, int32_t hour);
    static void ScheduleLocalNotification(int32_t titleid, int32_t contentid, int32_t sec);
    // A developer check of the platform's notifications: a fixed title and text 5 seconds ahead,
    // when the switch is on.
    static void testNotification();

    // The hours of one day's reminders, 24 written as 0; none for a gap below 1.
    static std::vector<int32_t> DayPlan(int32_t gap);
    // Seconds from `now` to the next `hour` o'clock; tomorrow's when that hour has begun.
    static int64_t SecondsUntil(const std::tm& now, int32_t hour);
};
