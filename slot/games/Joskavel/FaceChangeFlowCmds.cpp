/*
 * Takes a face-change round through its win display twice, first with the original result and then
 * with the changed one. On the first pass the scatter command takes the change's win out of the
 * running total, and the after-win command starts the face change and waits. Its completion swaps
 * in the changed result, sets isChanged and returns to AfterScatter. That flag makes the second
 * pass skip both steps, and the after-win command clears it at the end.
 */
#include "slot/games/Joskavel/FaceChangeFlowCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Joskavel/FeatureEvent_Joskavel.h"

namespace Korvane::Slot::Joskavel {

void AfterShowWinCmd_Joskavel::Execute(engine::Behaviour*) {
    waiting_ = false;
    if (!featureProxy->FaceChange() || featureProxy->isChanged) {
        featureProxy->isChanged = false;
        SetisJobComplete(true);
        return;
    }
    SetisJobComplete(false);
    // Set before the broadcasts, because OnFeatureComplete drops a report that arrives while this
    // is false.
    waiting_ = true;
    if (listener) {
        listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        listener->Broadcast(FeatureEvent_Joskavel::OnFeatureStart);
    }
}

void AfterShowWinCmd_Joskavel::OnFeatureComplete() {
    // The presentation reports once per changed cell: the first report changes the totals.
    if (!waiting_) return;
    waiting_ = false;
    spinProxy->wayGameResult = featureProxy->currentFreeExtendInfo->waysGameResult;
    // The changed result's win replaces the round's total and is added to the running win: 100
    // with a playerWin of 30 becomes 130. Without a result the total is 0 and the running win
    // stays as it is.
    spinProxy->totalWin = spinProxy->wayGameResult ? spinProxy->wayGameResult->playerWin : 0;
    if (spinProxy->wayGameResult) spinProxy->afterAccumulateWinWithoutBaseGameWin += spinProxy->totalWin;
    // Must be set before ON_SPIN_DATA_SETUP goes out below, since SetWininfo changes cells only
    // while it is true.
    featureProxy->isChanged = true;
    gameStateProxy->RequestChangeState(GameState::AfterScatter);
    SetisJobComplete(true);
    if (listener) {
        listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        listener->Broadcast(SpinProxyEvent::ON_SPIN_DATA_SETUP);
    }
}

// Runs on each spin data setup, but outside a changed round it only reports its job done. With
// face 4, cells 3, 0, 5 of the first win become 4, 0, 4; later wins are left alone.
void AfterShowWinCmd_SetWininfo_Joskavel::SetWininfo() {
    const int32_t face = featureProxy->GetCurChangeSymbolID();
    if (featureProxy->isChanged && face != FeatureExtendInfoForFreeGameResult::kNoMask && winProxy->winParseData &&
        !winProxy->winParseData->winInfos.empty()) {
        for (WinSymbolInfo& cell : winProxy->winParseData->winInfos.front().winSymbolPos)
            if (cell.id != SymbolID::Wild) cell.id = face;
    }
    SetisJobComplete(true);
}

void AfterScatterCmd_TotalWinChange_Joskavel::Execute(engine::Behaviour*) {
    // winHeldBack stops the same win from being subtracted twice in a round; SetCurrentRoundInfo
    // clears it for the next one.
    if (!featureProxy->isChanged && featureProxy->FaceChange() && !featureProxy->winHeldBack) {
        featureProxy->winHeldBack = true;
        spinProxy->afterAccumulateWinWithoutBaseGameWin -= featureProxy->currentFreeExtendInfo->ChangeWin();
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::AfterShowWinCmd_Joskavel, "Korvane.Slot.Joskavel.AfterShowWinCmd_Joskavel") {
    using Korvane::Slot::Joskavel::AfterShowWinCmd_Joskavel;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AfterShowWinCmd_Joskavel::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &AfterShowWinCmd_Joskavel::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &AfterShowWinCmd_Joskavel::spinProxy, {{"inject"}})
        .Method("OnFeatureComplete", &AfterShowWinCmd_Joskavel::OnFeatureComplete,
                {MessageListenerAttribute(Korvane::Slot::Joskavel::FeatureEvent_Joskavel::OnFeatureComplete)});
}

ENGINE_TYPE(Korvane::Slot::Joskavel::AfterShowWinCmd_SetWininfo_Joskavel,
            "Korvane.Slot.Joskavel.AfterShowWinCmd_SetWininfo_Joskavel") {
    using Korvane::Slot::Joskavel::AfterShowWinCmd_SetWininfo_Joskavel;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AfterShowWinCmd_SetWininfo_Joskavel::featureProxy, {{"inject"}})
        .Field("winProxy", &AfterShowWinCmd_SetWininfo_Joskavel::winProxy, {{"inject"}})
        .Method("SetWininfo", &AfterShowWinCmd_SetWininfo_Joskavel::SetWininfo,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Joskavel::AfterScatterCmd_TotalWinChange_Joskavel,
            "Korvane.Slot.Joskavel.AfterScatterCmd_TotalWinChange_Joskavel") {
    using Korvane::Slot::Joskavel::AfterScatterCmd_TotalWinChange_Joskavel;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &AfterScatterCmd_TotalWinChange_Joskavel::spinProxy, {{"inject"}})
        .Field("featureProxy", &AfterScatterCmd_TotalWinChange_Joskavel::featureProxy, {{"inject"}});
}
