/*
 * Links the lobby menu view with the lobby agent and the message bus. Registration puts the view
 * in its first state from two injected proxies, the replay flag and the lobby's machine record.
 * After that, control runs both ways: presses leave through OnButtonClick, and two bus messages
 * switch the card button on the kept view.
 */
#include "slot/framework/ui/LobbyButtonViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/ui/LobbyButtonView.h"

namespace Korvane::Slot {

void LobbyButtonViewMediator::Register(IView* registered) {
    UIViewMediator::Register(registered);
    KeepView(lobbyButtonView, registered);
    // The setup below needs the concrete view, so it ends here if KeepView left the field empty.
    if (!lobbyButtonView) return;
    // A replayed round is the server's, not the player's: the lobby menu stays shut.
    if (recoveryProxy && recoveryProxy->isReplay) lobbyButtonView->ToggleMenuButton(false);
    // Without the lobby's machine record the caption stays hidden.
    int32_t machineNumber = 0;
    // The number stays 0 unless both the proxy and its machine record exist; a record with
    // MachineNumber 12 passes 12 on.
    if (slotAgentProxy)
        if (const auto& machine = slotAgentProxy->LobbyToGameData().machineInfo) machineNumber = machine->MachineNumber;
    lobbyButtonView->SetMachineNumber(machineNumber);
}

void LobbyButtonViewMediator::Deregister(IView* leaving) {
    UIViewMediator::Deregister(leaving);
    ForgetView(lobbyButtonView, leaving);
}

void LobbyButtonViewMediator::ShowCardUseButton() {
    if (lobbyButtonView) lobbyButtonView->ToggleCardUseButton(true);
}

void LobbyButtonViewMediator::HideCardUseButton() {
    if (lobbyButtonView) lobbyButtonView->ToggleCardUseButton(false);
}

// The lobby receives the event with its parameter, the bus only the name. Either send still
// happens when the other's target is absent.
void LobbyButtonViewMediator::OnButtonClick(const std::string& eventName, const engine::Any& param) {
    if (slotAgentProxy) slotAgentProxy->BroadcastEvent(eventName, param);
    if (listener) listener->Broadcast(eventName);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LobbyButtonViewMediator, "Korvane.Slot.LobbyButtonViewMediator") {
    using Korvane::Slot::LobbyButtonViewMediator;
    type.Base<Korvane::Slot::UIViewMediator>()
        .Field("slotAgentProxy", &LobbyButtonViewMediator::slotAgentProxy, {{"inject"}})
        .Field("recoveryProxy", &LobbyButtonViewMediator::recoveryProxy, {{"inject"}})
        .Method("ShowCardUseButton", &LobbyButtonViewMediator::ShowCardUseButton,
                {MessageListenerAttribute(LobbyButtonViewMediator::SHOW_CARD_USE_BUTTON)})
        .Method("HideCardUseButton", &LobbyButtonViewMediator::HideCardUseButton,
                {MessageListenerAttribute(LobbyButtonViewMediator::HIDE_CARD_USE_BUTTON)});
}
