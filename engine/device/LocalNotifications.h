#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    int id = 0;  // 0 when scheduling: a fresh id is given
    std::string title{};
    std::string body{};
    std::chrono::system_clock::time_point fireTime{};
    // Zero for a notification that fires once.
    std::chrono::seconds repeatInterval{0};
};

// The platform's local notifications, recorded: nothing is shown. Main thread only.
class LocalNotifications {
public:
    // Returns the notification's id. Scheduling an id already scheduled replaces that one.
    static int Schedule(LocalNotification notification);
    // Fires `delay` after now, as the platform counts it.
    static int ScheduleAfter(std::string title, std::string body, std::chrono::seconds delay);
    static bool Cancel(int id);
    static void CancelAll();
    // Scheduled and not cancelled, in the order scheduled.
    static const std::vector<LocalNotification>& scheduled();

    // Nothing scheduled, ids from 1 again (tests).
    static void Reset();
};

}  // namespace engine
