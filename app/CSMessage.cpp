#include "app/CSMessage.h"

void CSMessage::createOkUI(std::string msg, std::function<void(const engine::ObjectArray&)> callback,
                           const std::string& title, const std::string& enterBtnName) {
    OkMessage message{std::move(msg), std::move(callback), std::nullopt, std::nullopt};
    if (!title.empty()) message.title = title;
    if (!enterBtnName.empty()) message.enterBtnName = enterBtnName;
    Pending().push_back(std::move(message));
}

std::deque<CSMessage::OkMessage>& CSMessage::Pending() {
    static std::deque<OkMessage> pending;
    return pending;
}
