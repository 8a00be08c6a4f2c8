/*
 * Fills the text from its record and starts a timer that ends in OnCancel, the path a cancel
 * button takes in MessageNormal.
 */
#include "ui/core/MessagePopText.h"

#include "core/routine/CoroutineV2.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(MessagePopText, "MessagePopText") { type.Base<BaseMessage>().Field("Content", &MessagePopText::Content); }

void MessagePopText::Initial(const ObjectArray& initData) {
    BaseMessage::Initial(initData);
    auto* data = dynamic_cast<MessagePopTextData*>(_data.get());
    if (Text* content = Content.Get()) content->SetText(data ? data->MainContent : std::string());
    // On the shared executor: the dialog is switched off until it is shown.
    CoroutineV2::StartCoroutine(CloseLater(Ref<MessagePopText>(this)));
}

// Static and given a reference, not this: the dialog may be destroyed during the wait, and then
// nothing is called.
Coroutine MessagePopText::CloseLater(Ref<MessagePopText> self) {
    co_yield WaitForSeconds(3);
    if (MessagePopText* live = self.Get()) live->OnCancel();
}
