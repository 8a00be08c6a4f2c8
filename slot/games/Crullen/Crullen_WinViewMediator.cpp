/*
 * Sends a scatter trigger to the line view when the current scene has scatter lines, and otherwise
 * to the inherited presentation. The lines come from featureProxy, which the scatter parsers fill,
 * so parsing has to precede the trigger.
 */
#include "slot/games/Crullen/Crullen_WinViewMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"

namespace Korvane::Slot::Crullen {

void Crullen_WinViewMediator::Register(IView* registered) {
    // Kept before the base registers the view, so lineView is already in place during that call.
    KeepView(lineView, registered);
    WinViewMediator::Register(registered);
}

void Crullen_WinViewMediator::Deregister(IView* leaving) {
    ForgetView(lineView, leaving);
    WinViewMediator::Deregister(leaving);
}

void Crullen_WinViewMediator::OnScatterTrigger() {
    const bool free = gameStateProxy && gameStateProxy->curScene == GameScene::Free;
    const std::vector<WinInfo>* lines =
        featureProxy ? (free ? &featureProxy->freeGameScatterWinInfos : &featureProxy->scatterWinInfos) : nullptr;
    // The empty check also upholds TriggerScatter's need for a first line.
    if (!lineView || !lines || lines->empty() || !winProxy || !winProxy->scatterInfo) {
        WinViewMediator::OnScatterTrigger();
        return;
    }
    // The balance gets the parsed scatter win once, however many lines are drawn.
    if (balanceProxy) balanceProxy->SetWin(winProxy->scatterInfo->winInfo.winCredit);
    lineView->TriggerScatter(*lines);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_WinViewMediator, "Korvane.Slot.Crullen.Crullen_WinViewMediator") {
    using Korvane::Slot::Crullen::Crullen_WinViewMediator;
    type.Base<Korvane::Slot::WinViewMediator>().Field("featureProxy", &Crullen_WinViewMediator::featureProxy,
                                                      {{"inject"}});
}
