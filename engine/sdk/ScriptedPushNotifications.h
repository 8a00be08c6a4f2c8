#pragma once

#include "engine/sdk/IPushNotifications.h"
#include "engine/sdk/ScriptedService.h"

#include <optional>

namespace engine::sdk {

// The push service of the tests and the local run. Registration succeeds with a fixed token unless
// `registrationError` is set; a test sends notifications with Receive and Open.
class ScriptedPushNotifications : public IPushNotifications, public ScriptedService {
public:
    std::optional<std::string> registrationError;
    Script<bool> promptAnswers;  // default accepted

    void Receive(PushNotification notification);
    void Open(PushOpenedResult result);
    void ClickInAppMessage(InAppMessageAction action);
    PushDisplayType inFocusDisplayType() const { return inFocusDisplayType_; }
    // Notifications received while in front and shown as system notifications.
    const std::vector<PushNotification>& shown() const { return shown_; }

    void Pump() override { DeliverPending("ScriptedPushNotifications"); }
    void SetLogLevel(PushLogLevel logLevel, PushLogLevel visualLevel) override;
    void SetRequiresUserPrivacyConsent(bool required) override;
    void Initialize(std::string appId, PushHandlers handlers) override;
    void SetInFocusDisplayType(PushDisplayType type) override;
    void PromptForPushNotifications(std::function<void(bool accepted)> callback) override;
    std::string deviceToken() const override { return token_; }

private:
    PushHandlers handlers_;
    PushDisplayType inFocusDisplayType_ = PushDisplayType::InAppAlert;
    std::string token_;
    std::vector<PushNotification> shown_;
};

}  // namespace engine::sdk
