/*
 * Builds the lobby's dialogs as message data and hands them to MessageManager for display. The
 * logout, maintenance and update dialogs go through the one-button or two-button builder, which
 * fills in default texts before queueing. No call here waits for the player's answer, so the
 * callbacks hold their own copies of addresses and functions.
 */
#include "app/CSMessage.h"

#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "engine/device/Application.h"
#include "ui/core/MessageData.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormalData.h"

namespace {

// Only an empty text is replaced: "" with id 2 gives system string 2, while "Later" stays as it
// is.
std::string OrSystemString(const std::string& text, int32_t id) {
    return text.empty() ? SystemStringSource::Get(id) : text;
}

}  // namespace

void CSMessage::ExInitialize(engine::GameObject* sysParent) {
    MessageManager::Initialize(sysParent, "prefabs/Message/");
}

void CSMessage::createOkUI(const std::string& msg, Callback callback, const std::string& title,
                           const std::string& enterBtnName) {
    auto data = MessageNormalData::CreateYes(msg, std::move(callback));
    data->TitleName = OrSystemString(title, 1);
    data->EnterBtnName = OrSystemString(enterBtnName, 1);
    MessageManager::AddMessage(std::move(data));
}

std::shared_ptr<MessageData> CSMessage::createYesNoUI(const std::string& msg, Callback yesCallback, Callback noCallback,
                                                      const std::string& title, const std::string& enterBtnName,
                                                      const std::string& cancelBtnName) {
    auto data = MessageNormalData::CreateYesNo(msg, std::move(yesCallback), std::move(noCallback));
    data->TitleName = OrSystemString(title, 1);
    data->EnterBtnName = OrSystemString(enterBtnName, 1);
    data->CancelBtnName = OrSystemString(cancelBtnName, 2);
    // Copied rather than moved, unlike in createOkUI, because the same pointer is returned to the
    // caller.
    MessageManager::AddMessage(data);
    return data;
}

void CSMessage::createPopMsg(const std::string& msg) { MessageManager::AddMessage(MessagePopTextData::CreateMsg(msg)); }

void CSMessage::LogoutForceMsg(const std::string& msg, std::function<void()> yesCallback) {
    createOkUI(msg, [yesCallback = std::move(yesCallback)](const engine::ObjectArray&) {
        // Calling an empty std::function throws, and this callback is empty by default.
        if (yesCallback) yesCallback();
    });
}

void CSMessage::ServerMaintainMsg(const Json& content, const std::string& txt) {
    // Content that is not an array counts as an empty list, which gives an empty message and no
    // address; a null item reads as empty too. With ["Back soon"] alone, confirm skips the browser
    // and goes straight to login.
    const std::vector<std::optional<std::string>> items =
        content.IsArray() ? content.ToStringArray() : std::vector<std::optional<std::string>>();
    const std::string msg = !items.empty() && items[0] ? *items[0] : std::string();
    const std::string url = items.size() > 1 && items[1] ? *items[1] : std::string();
    auto backToLogin = [] {
        if (MainControl* root = MainControl::Instance()) root->OnBackToLogin(false);
    };
    // txt labels the confirm button; the empty title and cancel label become system strings 1 and
    // 2.
    createYesNoUI(
        msg,
        [url, backToLogin](const engine::ObjectArray&) {
            if (!url.empty()) engine::Application::OpenURL(url);
            backToLogin();
        },
        [backToLogin](const engine::ObjectArray&) { backToLogin(); }, "", txt, "");
}

void CSMessage::UpdateClientMsg(const std::string& txt, const std::string& url, Callback cancel) {
    createYesNoUI(
        txt, [url](const engine::ObjectArray&) { engine::Application::OpenURL(url); }, std::move(cancel));
}

void CSMessage::CheckLogoutMsg(const std::string& msg) {
    createYesNoUI(msg,
                  [](const engine::ObjectArray&) {
                      if (MainControl* root = MainControl::Instance()) root->OnBackToLogin(false);
                  },
                  {});
}
