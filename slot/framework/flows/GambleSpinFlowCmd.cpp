/*
 * Shows the banker's card and goes on to RollComplete when the view reports it done, or returns to
 * the base scene at once when there is no duel entity.
 */
#include "slot/framework/flows/GambleSpinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/GambleProxyEvent.h"

namespace Korvane::Slot {

void GambleSpinFlowCmd::Execute(engine::Behaviour*) {
    if (!gambleResultProxy->entity) {
        // Only a duel's reply leads here; without one there is nothing to show.
        if (logger) logger->LogError("no duel to show; back to the base game");
        SetisJobComplete(true);
        gameStateProxy->nextScene = GameScene::Base;
        gameStateProxy->RequestChangeState(GameState::Transition);
        // Returning here keeps the view out of it, so no card show is started whose end would
        // request RollComplete on top of Transition.
        return;
    }
    gambleViewMediator->ShowBankerCard(gambleResultProxy->Cards());
}

// Called by message, not by Execute: the job stays open for as long as the card takes to show.
void GambleSpinFlowCmd::OnBankerShowComplete() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleSpinFlowCmd, "Korvane.Slot.GambleSpinFlowCmd") {
    using Korvane::Slot::GambleSpinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &GambleSpinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("gambleViewMediator", &GambleSpinFlowCmd::gambleViewMediator, {{"inject"}})
        .Field("gambleResultProxy", &GambleSpinFlowCmd::gambleResultProxy, {{"inject"}})
        .Method("OnBankerShowComplete", &GambleSpinFlowCmd::OnBankerShowComplete,
                {MessageListenerAttribute(Korvane::Slot::GambleProxyEvent::ON_BANKER_SHOW_COMPLETE)});
}
