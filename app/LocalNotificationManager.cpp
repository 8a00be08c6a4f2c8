/*
 * Forwards scheduling and cancelling to the engine's local notifications. Init cancels what is
 * scheduled, once until ResetForTests allows it again. Callbacks added to the list that
 * SetNotificationsBeforeAppPause returns run on each OnAppPause, in list order, and stay
 * registered afterwards.
 */
#include "app/LocalNotificationManager.h"

#include "core/DebugEx.h"
#include "engine/device/LocalNotifications.h"

#include <chrono>

namespace {

bool& HasInit() {
    static bool hasInit = false;
    return hasInit;
}

}  // namespace

void LocalNotificationManager::Init() {
    if (HasInit()) return;
    HasInit() = true;
    DebugEx::Log("clearing notifications");
    CleanNotifications();
}

void LocalNotificationManager::CleanNotifications() { engine::LocalNotifications::CancelAll(); }

void LocalNotificationManager::OnAppPause() {
    // Plain auto drops the reference, so the loop walks a copy: a callback may change the shared
    // list without breaking the iteration, and its change counts from the next pause.
    const auto callbacks = SetNotificationsBeforeAppPause();
    for (const auto& callback : callbacks)
        if (callback) callback();
}

void LocalNotificationManager::ScheduleLocalNotification(const std::string& title, const std::string& content,
                                                         int32_t seconds) {
    engine::LocalNotifications::ScheduleAfter(title, content, std::chrono::seconds(seconds));
}

std::vector<std::function<void()>>& LocalNotificationManager::SetNotificationsBeforeAppPause() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

void LocalNotificationManager::ResetForTests() {
    HasInit() = false;
    SetNotificationsBeforeAppPause().clear();
}
