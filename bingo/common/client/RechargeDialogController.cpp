/*
 * Keeps the recharge notice's visibility tied to the behaviour's enabled flag: enabling shows its
 * parts, disabling hides them, so opening and closing both come down to SetEnabled. It starts
 * disabled, and an OK press messages the receiver before closing it.
 */
#include "bingo/common/client/RechargeDialogController.h"

#include "bingo/common/client/DialogShowing.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(RechargeDialogController, "Korvane.Bingo.Client.RechargeDialogController") {
    type.Base<engine::Behaviour>()
        .Field("MessageReceiver", &RechargeDialogController::MessageReceiver)
        .Method("ShowRechargeDialog", &RechargeDialogController::ShowRechargeDialog)
        .Method("ButtonClicked", &RechargeDialogController::ButtonClicked);
}

void RechargeDialogController::OnEnable() { ShowDialogParts(*this, true); }
void RechargeDialogController::OnDisable() { ShowDialogParts(*this, false); }

void RechargeDialogController::ButtonClicked(ButtonMessage message) {
    if (message != ButtonMessage::OK) return;
    engine::GameObject* receiver = MessageReceiver.Get();
    // An unset receiver falls back to the parent's object. With no parent either, nothing is sent
    // and the dialog still closes.
    if (!receiver)
        if (engine::Transform* parent = transform()->parent()) receiver = parent->gameObject();
    if (receiver) receiver->SendMessage("RechargeOK", engine::SendMessageOptions::DontRequireReceiver);
    SetEnabled(false);
}

}  // namespace Korvane::Bingo::Client
