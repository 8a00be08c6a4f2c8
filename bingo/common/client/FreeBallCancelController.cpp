/*
 * Runs a yes/no dialog whose enabled flag is its whole state. UsingDialog sets the flag, OnEnable
 * and OnDisable show or hide the parts to match, and ButtonClicked passes the answer to
 * MessageReceiver before clearing the flag.
 */
#include "bingo/common/client/FreeBallCancelController.h"

#include "bingo/common/client/DialogShowing.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(FreeBallCancelController, "Korvane.Bingo.Client.FreeBallCancelController") {
    type.Base<engine::Behaviour>()
        .Field("MessageReceiver", &FreeBallCancelController::MessageReceiver)
        .Method("UsingDialog", &FreeBallCancelController::UsingDialog)
        .Method("ButtonClicked", &FreeBallCancelController::ButtonClicked);
}

void FreeBallCancelController::OnEnable() { ShowDialogParts(*this, true); }
void FreeBallCancelController::OnDisable() { ShowDialogParts(*this, false); }

void FreeBallCancelController::ButtonClicked(ButtonMessage message) {
    // A second tap of the closing dialog would answer twice: Yes ends the phase once.
    if (!isActiveAndEnabled()) return;
    // Every direct child gets the mouse-up, whichever button was pressed. This has to come before
    // SetEnabled(false), which deactivates the children.
    engine::Transform* own = transform();
    for (int32_t i = 0; i < own->childCount(); ++i)
        own->GetChild(i)->gameObject()->SendMessage("OnMouseUp", engine::SendMessageOptions::DontRequireReceiver);
    // A message other than Yes or No tells the receiver nothing but still closes the dialog.
    if (engine::GameObject* receiver = MessageReceiver.Get()) {
        if (message == ButtonMessage::No)
            receiver->SendMessage("FreeBallCancelNo", engine::SendMessageOptions::DontRequireReceiver);
        else if (message == ButtonMessage::Yes)
            receiver->SendMessage("FreeBallCancelYes", engine::SendMessageOptions::DontRequireReceiver);
    }
    SetEnabled(false);
}

}  // namespace Korvane::Bingo::Client
