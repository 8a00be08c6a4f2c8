/*
 * Decides which win the balance shows on either side of the Link feature. On the way in the full
 * win is parked in linkProxy and only the line win counts; on the way back the parked total is
 * shown. Execute picks the base or free variant by the current scene, and the pass that parks has
 * to come before the one that restores. The job is marked complete in the same call.
 */
#include "slot/framework/link/WinBalanceCmd_Link.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

namespace Korvane::Slot {

namespace {

int64_t LineWin(const SpinProxy& spin) { return spin.lineGameResult ? spin.lineGameResult->playerWin : 0; }

}  // namespace

void WinBalanceCmd_Link::Execute(engine::Behaviour*) {
    const bool spinEnded = gameStateProxy->preState == GameState::ShowScatter;
    // The reply holds a feature result that has not been played to its end.
    const bool pending = linkProxy->extendGameResult && !linkProxy->isLinkComplete;
    if (gameStateProxy->curScene == GameScene::Free)
        SplitFree(spinEnded, pending);
    else
        SplitBase(spinEnded, pending);
    SetisJobComplete(true);
}

void WinBalanceCmd_Link::SplitBase(bool spinEnded, bool pending) {
    Protocol::SpinResult* result =
        spinProxy->entity && spinProxy->entity->spinResult ? &*spinProxy->entity->spinResult : nullptr;
    if (!result) {
        if (logger) logger->LogError("WinBalanceCmd_Link: no spin reply to show the win of");
        balanceProxy->SetWin(0);
    } else if (spinEnded && pending) {
        // Parked before playerTotalWin is overwritten below, or the full amount would be lost.
        // With a total of 500 and a line win of 80, 500 is kept here and 80 goes to the spin, the
        // balance and the reply.
        linkProxy->linkAndBaseTotalWin = result->playerTotalWin;
        const int64_t lineWin = LineWin(*spinProxy);
        spinProxy->totalWin = lineWin;
        balanceProxy->SetWin(lineWin);
        result->playerTotalWin = lineWin;
    } else if (gameStateProxy->backFromScene() == GameScene::Link && !spinEnded && linkProxy->isLinkComplete) {
        spinProxy->totalWin = linkProxy->linkAndBaseTotalWin;
        result->playerTotalWin = linkProxy->linkAndBaseTotalWin;
        balanceProxy->SetWin(linkProxy->linkAndBaseTotalWin);
    } else {
        balanceProxy->SetWin(result->playerTotalWin);
    }
    winProxy->haveWin = balanceProxy->Win() > 0;
}

void WinBalanceCmd_Link::SplitFree(bool spinEnded, bool pending) {
    if (spinEnded && pending) {
        // Reads totalWin before the next line replaces it. With 300 accumulated and a round of
        // 120, 20 of it on lines, 420 is parked and 320 shown.
        linkProxy->linkAndCurrentFreeWin = spinProxy->totalWin + spinProxy->beforeAccumulateWinWithoutBaseGameWin;
        spinProxy->totalWin = spinProxy->beforeAccumulateWinWithoutBaseGameWin + LineWin(*spinProxy);
        balanceProxy->SetWin(spinProxy->totalWin);
    } else if (!spinEnded && linkProxy->isLinkComplete) {
        int64_t roundWin = 0;
        const Protocol::FreeGameResult* free = spinProxy->FreeResult();
        const int32_t round = spinProxy->freeResultIndex();
        if (free && free->freeGameOneRoundResult && round >= 0 &&
            round < static_cast<int32_t>(free->freeGameOneRoundResult->size()))
            roundWin = (*free->freeGameOneRoundResult)[static_cast<size_t>(round)].playerWin;
        // Leaves the round's win beyond its lines, 100 in the same example, while the balance
        // shows the parked 420.
        spinProxy->totalWin = roundWin - LineWin(*spinProxy);
        balanceProxy->SetWin(linkProxy->linkAndCurrentFreeWin);
    } else {
        balanceProxy->SetWin(spinProxy->afterAccumulateWinWithoutBaseGameWin);
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinBalanceCmd_Link, "Korvane.Slot.WinBalanceCmd_Link") {
    using Korvane::Slot::WinBalanceCmd_Link;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &WinBalanceCmd_Link::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &WinBalanceCmd_Link::balanceProxy, {{"inject"}})
        .Field("spinProxy", &WinBalanceCmd_Link::spinProxy, {{"inject"}})
        .Field("linkProxy", &WinBalanceCmd_Link::linkProxy, {{"inject"}})
        .Field("winProxy", &WinBalanceCmd_Link::winProxy, {{"inject"}});
}
