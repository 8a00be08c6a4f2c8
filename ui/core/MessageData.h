#pragma once

#include "engine/reflect/Any.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

enum class MessageEventType { ENTER = 0, CANCEL = 1, SELECT_1 = 2, SELECT_2 = 3, SELECT_3 = 4 };

// A queued system message: the dialog template it needs and its button callbacks.
class MessageData {
public:
    using Callback = std::function<void(const engine::ObjectArray&)>;

    MessageData() = default;
    virtual ~MessageData() = default;

    // The dialog template's name; every record kind names its own.
    virtual std::string ResName() const;
    // A second callback for the same button runs after the first.
    void AddCallback(MessageEventType type, Callback callback);
    void RunCallback(MessageEventType type, const engine::ObjectArray& param) const;

protected:
    // Missing, empty and "null" contents show as nothing.
    static std::string ContentOrEmpty(const std::string& content);

private:
    std::map<MessageEventType, Callback> _callbackMap;
};

// The self-closing text's record.
class MessagePopTextData : public MessageData {
public:
    explicit MessagePopTextData(const std::string& content) : MainContent(ContentOrEmpty(content)) {}
    static std::shared_ptr<MessagePopTextData> CreateMsg(const std::string& msg);

    std::string ResName() const override { return "MessagePopText"; }

    std::string MainContent;
};
