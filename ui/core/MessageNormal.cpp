/*
 * Connects the dialog's widgets to its record. Awake ties the two buttons to the base class's
 * OnEnter and OnCancel, and Initial copies the record's texts into the labels. Each widget
 * reference is checked on its own, so a template may leave some out.
 */
#include "ui/core/MessageNormal.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/MessageNormalData.h"

using namespace engine;

ENGINE_TYPE(MessageNormal, "MessageNormal") {
    type.Base<BaseMessage>()
        .Field("Content", &MessageNormal::Content)
        .Field("Title", &MessageNormal::Title)
        .Field("EnterBtn", &MessageNormal::EnterBtn)
        .Field("CancalBtn", &MessageNormal::CancalBtn)
        .Field("EnterText", &MessageNormal::EnterText)
        .Field("CancalText", &MessageNormal::CancalText);
}

// The buttons' bindings live with the dialog: templates carry no listeners.
void MessageNormal::Awake() {
    if (Button* enter = EnterBtn.Get())
        enter->onClick().AddListener(Delegate<void()>::Bind(static_cast<BaseMessage*>(this), &BaseMessage::OnEnter));
    if (Button* cancel = CancalBtn.Get())
        cancel->onClick().AddListener(Delegate<void()>::Bind(static_cast<BaseMessage*>(this), &BaseMessage::OnCancel));
}

void MessageNormal::Initial(const ObjectArray& initData) {
    // Must come first: _data is read right after it.
    BaseMessage::Initial(initData);
    auto* data = dynamic_cast<MessageNormalData*>(_data.get());
    // A record of another kind leaves the template's own texts and buttons as they are.
    if (!data) return;
    if (Text* title = Title.Get()) title->SetText(data->TitleName);
    if (Text* enter = EnterText.Get()) enter->SetText(data->EnterBtnName);
    if (Text* content = Content.Get()) content->SetText(data->MainContent);
    // Set in both directions, so a yes/no record also brings back a button the template has
    // switched off.
    if (Button* cancel = CancalBtn.Get()) cancel->gameObject()->SetActive(data->IsShowCancel);
    if (Text* cancelText = CancalText.Get()) cancelText->SetText(data->CancelBtnName);
}
