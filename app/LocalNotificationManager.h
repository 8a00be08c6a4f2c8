#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The thin front over the platform's local notifications.
class LocalNotificationManager {
public:
    // Once per run: cancels whatever an earlier run left scheduled.
    static void Init();
    static void CleanNotifications();
    static void OnAppPause();
    static void ScheduleLocalNotification(const std::string& title, const std::string& content, int32_t seconds);
    static std::vector<std::function<void()>>& SetNotificationsBeforeAppPause();
    static void ResetForTests();
};
