/*
 * Lets the player pick a card once the banker's is shown, or passes straight on to AfterShowWin
 * when the banker value says that no pick is needed; otherwise the job stays open until
 * OnPlayerSelectCard.
 */
#include "slot/framework/flows/GambleRollCompleteFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/GambleProxyEvent.h"

namespace Korvane::Slot {

void GambleRollCompleteFlowCmd::Execute(engine::Behaviour*) {
    if (gambleResultProxy->BankerCard() == GambleResultProxy::kNoPickBanker) {
        SetisJobComplete(true);
        gameStateProxy->RequestChangeState(GameState::AfterShowWin);
        return;
    }
    // Turned on only on this path; the command then waits for ON_PLAYER_SELECT_CARD.
    gambleViewMediator->EnablePlayerButton(true);
}

void GambleRollCompleteFlowCmd::OnPlayerSelectCard() {
    // Closed before the state change, so a further tap cannot pick a second card.
    gambleViewMediator->EnablePlayerButton(false);
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::AfterShowWin);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleRollCompleteFlowCmd, "Korvane.Slot.GambleRollCompleteFlowCmd") {
    using Korvane::Slot::GambleRollCompleteFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &GambleRollCompleteFlowCmd::gameStateProxy, {{"inject"}})
        .Field("gambleViewMediator", &GambleRollCompleteFlowCmd::gambleViewMediator, {{"inject"}})
        .Field("gambleResultProxy", &GambleRollCompleteFlowCmd::gambleResultProxy, {{"inject"}})
        .Method("OnPlayerSelectCard", &GambleRollCompleteFlowCmd::OnPlayerSelectCard,
                {MessageListenerAttribute(Korvane::Slot::GambleProxyEvent::ON_PLAYER_SELECT_CARD)});
}
