#pragma once

#include "engine/sdk/IService.h"

#include <functional>
#include <string>

namespace engine::sdk {

enum class PushDisplayType { None = 0, InAppAlert = 1, Notification = 2 };
enum class PushLogLevel { None = 0, Fatal = 1, Error = 2, Warn = 3, Info = 4, Debug = 5, Verbose = 6 };

struct PushNotification {
    std::string notificationId{};
    std::string title{};
    std::string body{};
    std::string additionalData{};  // JSON text; empty when there are none
    PushDisplayType displayType = PushDisplayType::Notification;
};

struct PushOpenedResult {
    PushNotification notification{};
    std::string actionId{};  // the button pressed; empty for the notification itself
};

struct InAppMessageAction {
    std::string clickName{};
    std::string clickUrl{};
    bool firstClick = false;
    bool closesMessage = false;
};

struct PushHandlers {
    std::function<void(const std::string& token)> OnRegistered{};
    std::function<void(const std::string& error)> OnRegistrationFailed{};
    std::function<void(const PushNotification&)> OnNotificationReceived{};
    std::function<void(const PushOpenedResult&)> OnNotificationOpened{};
    std::function<void(const InAppMessageAction&)> OnInAppMessageClicked{};
};

// Remote notifications: registering gives a device token (or a failure) on a later pump; received
// and opened notifications arrive through the handlers.
class IPushNotifications : public IService {
public:
    virtual void SetLogLevel(PushLogLevel logLevel, PushLogLevel visualLevel) = 0;
    virtual void SetRequiresUserPrivacyConsent(bool required) = 0;
    virtual void Initialize(std::string appId, PushHandlers handlers) = 0;
    // How a notification that arrives while the app is in front is shown.
    virtual void SetInFocusDisplayType(PushDisplayType type) = 0;
    virtual void PromptForPushNotifications(std::function<void(bool accepted)> callback) = 0;
    // Empty until registered.
    virtual std::string deviceToken() const = 0;
};

}  // namespace engine::sdk
