/*
 * Fills the table's texts from the init reply and the current win in a single pass, keeps its
 * buttons off and requests Idle, where GambleIdleFlowCmd turns the banker button on and shows the
 * controls.
 */
#include "slot/framework/flows/GambleInitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Korvane::Slot {

void GambleInitFlowCmd::Execute(engine::Behaviour*) {
    transitionMediator->HideTransition();
    gambleViewMediator->EnableBankerButton(false);
    gambleViewMediator->EnablePlayerButton(false);
    const auto& init = initProxy->entity;
    // Without an init reply both limits show as 0.
    gambleViewMediator->SetLimiteText(std::to_string(init ? init->gambleTimes : 0),
                                      std::to_string(init ? init->gambleLimit : 0));
    // The first stake is the current win: 50 is shown as 50, next to the 100 that doubling it
    // would give.
    const int64_t win = balanceProxy->Win();
    gambleViewMediator->SetWinText(std::to_string(win), std::to_string(2 * win));
    gambleUIViewMediator->Hide();
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Idle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleInitFlowCmd, "Korvane.Slot.GambleInitFlowCmd") {
    using Korvane::Slot::GambleInitFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("transitionMediator", &GambleInitFlowCmd::transitionMediator, {{"inject"}})
        .Field("gameStateProxy", &GambleInitFlowCmd::gameStateProxy, {{"inject"}})
        .Field("gambleViewMediator", &GambleInitFlowCmd::gambleViewMediator, {{"inject"}})
        .Field("gambleUIViewMediator", &GambleInitFlowCmd::gambleUIViewMediator, {{"inject"}})
        .Field("balanceProxy", &GambleInitFlowCmd::balanceProxy, {{"inject"}})
        .Field("initProxy", &GambleInitFlowCmd::initProxy, {{"inject"}});
}
