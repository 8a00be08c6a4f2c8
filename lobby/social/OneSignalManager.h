#pragma once

#include "engine/sdk/IPushNotifications.h"

#include <string>

// The push-notification glue: registers the device for remote notifications at start-up; its
// handlers only log. Main thread only.
class OneSignalManager {
public:
    // The app's id at the push service ("PushNotification"/"appId" of lobby.json).
    static std::string AppId();
    static void Initialize();

    static void HandleNotificationReceived(const engine::sdk::PushNotification& notification);
    static void HandleNotificationOpened(const engine::sdk::PushOpenedResult& result);
    static void HandlerInAppMessageClicked(const engine::sdk::InAppMessageAction& action);
    static void OneSignal_promptForPushNotificationsResponse(bool accepted);
};
