#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/BaseMessage.h"

// A short text that closes itself after 3 seconds of game time.
class MessagePopText : public BaseMessage {
public:
    engine::Ref<engine::Text> Content;

    MessagePopText() = default;
    MessagePopText(const MessagePopText& other) = default;

    void Initial(const engine::ObjectArray& initData) override;

private:
    static engine::Coroutine CloseLater(engine::Ref<MessagePopText> self);
};
