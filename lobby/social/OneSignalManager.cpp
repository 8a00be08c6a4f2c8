/*
 * Sets up push notifications at start-up and writes what the service reports to the debug log.
 * Initialize reads the app id from the lobby settings, configures the push interface, and passes
 * it static handlers, so no object has to stay alive for the callbacks.
 */
#include "lobby/social/OneSignalManager.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/sdk/Platform.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kLog = "OneSignalManager";

}  // namespace

std::string OneSignalManager::AppId() {
    const engine::Settings::Document lobby = engine::Settings::Get("lobby");
    // The settings may be absent, in which case `push` is an empty iterator that must not be
    // compared. The test of `lobby` therefore comes first in the condition below. A missing
    // document, section or id gives an empty string.
    const auto push = lobby ? lobby->find("PushNotification") : nlohmann::json::const_iterator();
    if (!lobby || push == lobby->end() || !push->is_object()) return {};
    return push->value("appId", std::string());
}

void OneSignalManager::Initialize() {
    const std::string appId = AppId();
    engine::Log::Debug(kLog, "[OneSignalManager]:AppId:" + appId);
    engine::sdk::IPushNotifications& push = engine::sdk::Platform::Push();
    // Log level and consent are set before Initialize, so they already apply when the service
    // starts; the display type follows once it is running.
    push.SetLogLevel(engine::sdk::PushLogLevel::Verbose, engine::sdk::PushLogLevel::None);
    push.SetRequiresUserPrivacyConsent(false);
    engine::sdk::PushHandlers handlers;
    handlers.OnNotificationReceived = &HandleNotificationReceived;
    handlers.OnNotificationOpened = &HandleNotificationOpened;
    handlers.OnInAppMessageClicked = &HandlerInAppMessageClicked;
    push.Initialize(appId, std::move(handlers));
    push.SetInFocusDisplayType(engine::sdk::PushDisplayType::Notification);
}

void OneSignalManager::HandleNotificationReceived(const engine::sdk::PushNotification& notification) {
    engine::Log::Debug(kLog, "[OneSignalManager]:Received:" + notification.body +
                                 " displayType:" + std::to_string(static_cast<int>(notification.displayType)));
    // Only the absence of additional data is noted; its content is not logged.
    if (notification.additionalData.empty()) engine::Log::Debug(kLog, "[OneSignalManager]:no additional data");
}

void OneSignalManager::HandleNotificationOpened(const engine::sdk::PushOpenedResult& result) {
    // The ordered variant keeps the fields in the order written here, where plain json would sort
    // them by key.
    const nlohmann::ordered_json opened{{"notificationId", result.notification.notificationId},
                                        {"title", result.notification.title},
                                        {"body", result.notification.body},
                                        {"actionId", result.actionId}};
    engine::Log::Debug(kLog, "[OneSignalManager]:Opened:" + opened.dump());
}

void OneSignalManager::HandlerInAppMessageClicked(const engine::sdk::InAppMessageAction& action) {
    // The flags appear only when set: a first click that also closes the message ends in " first
    // closes".
    engine::Log::Debug(kLog, "[OneSignalManager]:InAppMessage:" + action.clickName + " " + action.clickUrl +
                                 (action.firstClick ? " first" : "") + (action.closesMessage ? " closes" : ""));
}

void OneSignalManager::OneSignal_promptForPushNotificationsResponse(bool accepted) {
    engine::Log::Debug(kLog, std::string("[OneSignalManager]:prompt answered ") + (accepted ? "yes" : "no"));
}
