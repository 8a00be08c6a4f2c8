/*
 * Shows a yes-or-no dialog by enabling its own component and hides it by disabling it; both
 * changes are passed on to the dialog's parts. A press is handed to the receiver as a message, and
 * the dialog then closes itself.
 */
#include "bingo/common/client/UseWinningsController.h"

#include "bingo/common/client/DialogShowing.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(UseWinningsController, "Korvane.Bingo.Client.UseWinningsController") {
    type.Base<engine::Behaviour>()
        .Field("MessageReceiver", &UseWinningsController::MessageReceiver)
        .Method("UseWinning", &UseWinningsController::UseWinning)
        .Method("ButtonClicked", &UseWinningsController::ButtonClicked)
        .Method("Close", &UseWinningsController::Close);
}

void UseWinningsController::OnEnable() { ShowDialogParts(*this, true); }
void UseWinningsController::OnDisable() { ShowDialogParts(*this, false); }

// The amount stays with the credit controller; the dialog's text is scene data.
void UseWinningsController::UseWinning(uint32_t) { SetEnabled(true); }

void UseWinningsController::ButtonClicked(ButtonMessage message) {
    // A press that arrives while the dialog is hidden must not reach the receiver.
    if (!isActiveAndEnabled()) return;
    engine::Transform* own = transform();
    for (int32_t i = 0; i < own->childCount(); ++i)
        own->GetChild(i)->gameObject()->SendMessage("OnMouseUp", engine::SendMessageOptions::DontRequireReceiver);
    if (engine::GameObject* receiver = MessageReceiver.Get()) {
        if (message == ButtonMessage::Yes)
            receiver->SendMessage("UseWinningYes", engine::SendMessageOptions::DontRequireReceiver);
        else if (message == ButtonMessage::No)
            receiver->SendMessage("UseWinningNo", engine::SendMessageOptions::DontRequireReceiver);
    }
    // Comes after the answer and outside the receiver test, so a message other than Yes or No, or
    // a missing receiver, closes the dialog as well.
    SetEnabled(false);
}

}  // namespace Korvane::Bingo::Client
