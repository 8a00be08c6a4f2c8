/*
 * Chooses which win display follows the AfterScatter state, judging by the state the game came
 * from. Coming from Init, it loads the held spin reply again and goes to ShowWin; from elsewhere
 * it goes to ShowAllWin.
 */
#include "slot/framework/flows/BaseAfterScatterCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void BaseAfterScatterCmd::Execute(engine::Behaviour*) {
    // BaseInitFlowCmd requests AfterScatter straight from Init when the scene is entered again, so
    // no spin has just filled the models. Passing the held entity back through SetData comes
    // before ShowWin, which needs its data.
    if (gameStateProxy->preState == GameState::Init) {
        spinProxy->SetData(spinProxy->entity);
        gameStateProxy->RequestChangeState(GameState::ShowWin);
    } else {
        gameStateProxy->RequestChangeState(GameState::ShowAllWin);
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseAfterScatterCmd, "Korvane.Slot.BaseAfterScatterCmd") {
    using Korvane::Slot::BaseAfterScatterCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &BaseAfterScatterCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &BaseAfterScatterCmd::spinProxy, {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::BaseAfterScatterCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::AfterScatter));
}
