/*
 * Sets the balance's win from the spin proxy according to the current scene, then marks the job
 * complete, even in scenes that set nothing. The injected proxies must be set before it runs.
 */
#include "slot/framework/win/WinBalanceCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void WinBalanceCmd::Execute(engine::Behaviour*) {
    if (gameStateProxy->curScene == GameScene::Free) {
        balanceProxy->SetWin(spinProxy->afterAccumulateWinWithoutBaseGameWin);
    } else if (gameStateProxy->curScene == GameScene::Base) {
        const auto& entity = spinProxy->entity;
        // A missing entity or spin result counts as a win of 0.
        balanceProxy->SetWin(entity && entity->spinResult ? entity->spinResult->playerTotalWin : 0);
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinBalanceCmd, "Korvane.Slot.WinBalanceCmd") {
    using Korvane::Slot::WinBalanceCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &WinBalanceCmd::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &WinBalanceCmd::balanceProxy, {{"inject"}})
        .Field("spinProxy", &WinBalanceCmd::spinProxy, {{"inject"}});
}
