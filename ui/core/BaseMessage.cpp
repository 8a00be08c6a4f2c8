/*
 * Connects a dialog's two answers to its message record. Initial takes the record from the first
 * parameter, and either answer runs the callback, drops the record, hides the dialog and tells the
 * manager. With no parameters the record is null and both answers do nothing.
 */
#include "ui/core/BaseMessage.h"

#include "core/routine/CoroutineV2.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/MessageManager.h"
#include "ui/core/UIManager.h"

ENGINE_TYPE(BaseMessage, "BaseMessage") { type.Base<UIPanel>(); }

void BaseMessage::Initial(const engine::ObjectArray& initData) {
    UIPanel::Initial(initData);
    _data = initData.empty() ? nullptr : initData[0].As<std::shared_ptr<MessageData>>();
}

engine::Coroutine BaseMessage::Hide(engine::ObjectArray) {
    engine::Object::Destroy(gameObject());
    co_return;
}

void BaseMessage::OnEnter() {
    // A second press in the same frame finds the record gone.
    if (!_data) return;
    // The local copy keeps the record alive until its callback returns, even if _data is replaced
    // meanwhile.
    std::shared_ptr<MessageData> data = _data;
    data->RunCallback(MessageEventType::ENTER, {});
    Clear();
}

void BaseMessage::OnCancel() {
    if (!_data) return;
    std::shared_ptr<MessageData> data = _data;
    data->RunCallback(MessageEventType::CANCEL, {});
    Clear();
}

void BaseMessage::Clear() {
    _data = nullptr;
    CoroutineV2::StartCoroutine(UIManager::Hide(this, {}));
    MessageManager::ClearMessage(this);
}
