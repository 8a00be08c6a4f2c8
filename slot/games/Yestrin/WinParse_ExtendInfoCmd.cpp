/*
 * Gives the feature model the record of the round whose spin data has just been set up, then
 * announces that the feature data is ready. The model is filled and the job marked complete before
 * the broadcast, so listeners find both in place.
 */
#include "slot/games/Yestrin/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Yestrin/FeatureEvent.h"

namespace Korvane::Slot::Yestrin {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // records, index 2 takes the last one, while -1 or 3 falls back to the spin's own extend info.
    featureProxy->SetCurrentRoundInfo(taken >= 0 && static_cast<size_t>(taken) < records.size()
                                          ? records[static_cast<size_t>(taken)]
                                          : FeatureProxy::ReadRecord(spinProxy->extendInfo, logger.get()));
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::WinParse_ExtendInfoCmd, "Korvane.Slot.Yestrin.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Yestrin::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &WinParse_ExtendInfoCmd::winProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
