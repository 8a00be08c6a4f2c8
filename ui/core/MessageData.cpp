/*
 * Stores button callbacks by event type and builds the ready-made records. The constructors fill
 * the callback map through AddCallback, and RunCallback later looks the answer up in it.
 */
#include "ui/core/MessageData.h"
#include "ui/core/MessageNormalData.h"

#include "core/extensions/StringExtension.h"

#include <stdexcept>

// Reached only when a record kind does not override it; the exception then stops the message from
// being queued, since AddMessage asks for the name first.
std::string MessageData::ResName() const { throw std::logic_error("資源名稱必須被override"); }

void MessageData::AddCallback(MessageEventType type, Callback callback) {
    // An empty callback is not stored, so callers may pass none.
    if (!callback) return;
    auto it = _callbackMap.find(type);
    if (it == _callbackMap.end() || !it->second) {
        _callbackMap[type] = std::move(callback);
        return;
    }
    // Wraps the old and the new callback into one that runs both with the same arguments. Adding
    // a, b and c in turn nests them as ((a, b), c), which still runs in that order.
    it->second = [first = std::move(it->second), second = std::move(callback)](const engine::ObjectArray& param) {
        first(param);
        second(param);
    };
}

void MessageData::RunCallback(MessageEventType type, const engine::ObjectArray& param) const {
    auto it = _callbackMap.find(type);
    if (it != _callbackMap.end() && it->second) it->second(param);
}

std::string MessageData::ContentOrEmpty(const std::string& content) {
    return StringExtension::ExIsNullOrEmpty(content) ? std::string() : content;
}

MessageNormalData::MessageNormalData(const std::string& content, Callback yesCallback, Callback noCallback,
                                     bool isShowCancel)
    : MainContent(ContentOrEmpty(content)), IsShowCancel(isShowCancel) {
    AddCallback(MessageEventType::ENTER, std::move(yesCallback));
    AddCallback(MessageEventType::CANCEL, std::move(noCallback));
}

std::shared_ptr<MessageNormalData> MessageNormalData::CreateYes(const std::string& msg, Callback callback) {
    // The callback is copied into both slots, so it runs whichever way the dialog is answered.
    return std::make_shared<MessageNormalData>(msg, callback, callback, false);
}

std::shared_ptr<MessageNormalData> MessageNormalData::CreateYesNo(const std::string& msg, Callback yesCallback,
                                                                  Callback noCallback) {
    return std::make_shared<MessageNormalData>(msg, std::move(yesCallback), std::move(noCallback), true);
}

std::shared_ptr<MessagePopTextData> MessagePopTextData::CreateMsg(const std::string& msg) {
    return std::make_shared<MessagePopTextData>(msg);
}
