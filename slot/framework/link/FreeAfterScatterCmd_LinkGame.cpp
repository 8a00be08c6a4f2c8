/*
 * Picks the state that follows AfterScatter in a free game. A normal round goes to ShowAllWin,
 * while a scene that has just left Init goes to ShowWin, after setting the spin data again if the
 * link is not complete.
 */
#include "slot/framework/link/FreeAfterScatterCmd_LinkGame.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void FreeAfterScatterCmd_LinkGame::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    // FreeInitFlowCmd_Link sends a scene to AfterScatter straight from Init when it was not
    // entered from Base, so a preState of Init marks that return here.
    if (gameStateProxy->preState != GameState::Init) {
        gameStateProxy->RequestChangeState(GameState::ShowAllWin);
        return;
    }
    // The entity already held is handed back to SetData. With no entity, or with the link
    // complete, the data stays untouched.
    if (!linkProxy->isLinkComplete && spinProxy->entity) spinProxy->SetData(spinProxy->entity);
    gameStateProxy->RequestChangeState(GameState::ShowWin);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeAfterScatterCmd_LinkGame, "Korvane.Slot.FreeAfterScatterCmd_LinkGame") {
    using Korvane::Slot::FreeAfterScatterCmd_LinkGame;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeAfterScatterCmd_LinkGame::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &FreeAfterScatterCmd_LinkGame::spinProxy, {{"inject"}})
        .Field("linkProxy", &FreeAfterScatterCmd_LinkGame::linkProxy, {{"inject"}});
}
