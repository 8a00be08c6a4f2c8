/*
 * Picks the free round's record when the spin data arrives, makes it the current one and takes the
 * change's win out of the round's totals. The record must be set before the win is held back, and
 * the shared winHeldBack flag keeps a second subtraction out.
 */
#include "slot/games/Joskavel/WinParse_ExtendInfoCmd_Joskavel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot::Joskavel {

void WinParse_ExtendInfoCmd_Joskavel::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    // An index inside the reply's rounds picks the cached record; a negative or too large one
    // falls back to the round's own extend info.
    freeExtendInfo = taken >= 0 && static_cast<size_t>(taken) < records.size()
                         ? records[static_cast<size_t>(taken)]
                         : featureProxy->ReadRecord(spinProxy->extendInfo);
    // A round without a record is a round without a face change.
    featureProxy->SetCurrentRoundInfo(freeExtendInfo ? *freeExtendInfo : FeatureExtendInfoForFreeGameResult());
    FeatureDataProcess();
    // Execute does nothing, so the job is finished here, by the message.
    SetisJobComplete(true);
}

void WinParse_ExtendInfoCmd_Joskavel::FeatureDataProcess() {
    if (!freeExtendInfo || !freeExtendInfo->isFaceChangeFlag || featureProxy->winHeldBack) return;
    featureProxy->winHeldBack = true;
    const int64_t change = freeExtendInfo->ChangeWin();
    // With a total of 500 and a change of 300, the round first shows 200.
    spinProxy->afterAccumulateWinWithoutBaseGameWin -= change;
    spinProxy->totalWin -= change;
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::WinParse_ExtendInfoCmd_Joskavel,
            "Korvane.Slot.Joskavel.WinParse_ExtendInfoCmd_Joskavel") {
    using Korvane::Slot::Joskavel::WinParse_ExtendInfoCmd_Joskavel;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd_Joskavel::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd_Joskavel::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd_Joskavel::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
