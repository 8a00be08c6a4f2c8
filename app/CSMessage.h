#pragma once

#include "engine/object/GameObject.h"
#include "engine/reflect/Any.h"
#include "net/json/Json.h"

#include <functional>
#include <memory>
#include <string>

class MessageData;

// The lobby's system dialogs, queued on the message layer and shown one at a time. Texts left
// empty take their numbered system-string defaults: 1 for titles and confirm buttons, 2 for cancel.
class CSMessage {
public:
    using Callback = std::function<void(const engine::ObjectArray&)>;

    static void ExInitialize(engine::GameObject* sysParent);

    static void createOkUI(const std::string& msg, Callback callback = {}, const std::string& title = "",
                           const std::string& enterBtnName = "");
    // Answers the message it queued.
    static std::shared_ptr<MessageData> createYesNoUI(const std::string& msg, Callback yesCallback, Callback noCallback,
                                                      const std::string& title = "",
                                                      const std::string& enterBtnName = "",
                                                      const std::string& cancelBtnName = "");
    static void createPopMsg(const std::string& msg);

    static void LogoutForceMsg(const std::string& msg, std::function<void()> yesCallback = {});
    // `content` is [message, optional web address]: confirm opens the address when there is one,
    // then both buttons return to the login stage.
    static void ServerMaintainMsg(const Json& content, const std::string& txt);
    // Confirm opens the store page in the system browser.
    static void UpdateClientMsg(const std::string& txt, const std::string& url, Callback cancel);
    // Confirm returns to the login stage; cancel does nothing.
    static void CheckLogoutMsg(const std::string& msg);
};
