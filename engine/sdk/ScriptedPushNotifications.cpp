/*
 * Simulates a push service around one set of handlers given to Initialize. Registration, received
 * notifications, opened ones and in-app clicks are recorded at once and posted, and reach those
 * handlers at the next Pump. The handlers are read at delivery, so a second Initialize before the
 * pump redirects what is already waiting.
 */
#include "engine/sdk/ScriptedPushNotifications.h"

namespace engine::sdk {

void ScriptedPushNotifications::SetLogLevel(PushLogLevel logLevel, PushLogLevel visualLevel) {
    Record("SetLogLevel", {std::to_string(static_cast<int>(logLevel)), std::to_string(static_cast<int>(visualLevel))});
}

void ScriptedPushNotifications::SetRequiresUserPrivacyConsent(bool required) {
    Record("SetRequiresUserPrivacyConsent", {required ? "true" : "false"});
}

void ScriptedPushNotifications::Initialize(std::string appId, PushHandlers handlers) {
    Record("Initialize", {appId});
    handlers_ = std::move(handlers);
    // Copied at the call, so a later change to registrationError counts for the next Initialize
    // only.
    std::optional<std::string> error = registrationError;
    Post([this, appId, error] {
        if (error) return CallIfSet(handlers_.OnRegistrationFailed, *error);
        // The token stays empty until this runs; for the app id "demo" it becomes
        // "scripted-push-token-demo". A failed registration leaves the earlier token in place.
        token_ = "scripted-push-token-" + appId;
        CallIfSet(handlers_.OnRegistered, token_);
    });
}

void ScriptedPushNotifications::SetInFocusDisplayType(PushDisplayType type) {
    Record("SetInFocusDisplayType", {std::to_string(static_cast<int>(type))});
    inFocusDisplayType_ = type;
}

void ScriptedPushNotifications::PromptForPushNotifications(std::function<void(bool accepted)> callback) {
    Record("PromptForPushNotifications");
    Post([accepted = promptAnswers.Next(true), callback = std::move(callback)] { CallIfSet(callback, accepted); });
}

void ScriptedPushNotifications::Receive(PushNotification notification) {
    Record("Receive", {notification.notificationId, notification.body});
    Post([this, notification = std::move(notification)]() mutable {
        // Read at delivery, so a SetInFocusDisplayType made between Receive and Pump applies. It
        // replaces whatever display type the notification came with.
        notification.displayType = inFocusDisplayType_;
        if (inFocusDisplayType_ == PushDisplayType::Notification) shown_.push_back(notification);
        CallIfSet(handlers_.OnNotificationReceived, notification);
    });
}

void ScriptedPushNotifications::Open(PushOpenedResult result) {
    Record("Open", {result.notification.notificationId, result.actionId});
    // Opening is independent of receiving: it neither looks for the notification in shown_ nor
    // changes that list.
    Post([this, result = std::move(result)] { CallIfSet(handlers_.OnNotificationOpened, result); });
}

void ScriptedPushNotifications::ClickInAppMessage(InAppMessageAction action) {
    Record("ClickInAppMessage", {action.clickName, action.clickUrl});
    Post([this, action = std::move(action)] { CallIfSet(handlers_.OnInAppMessageClicked, action); });
}

}  // namespace engine::sdk
