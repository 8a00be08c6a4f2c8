#include "slot/games/Larrowen/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot::Larrowen {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    featureProxy->SetCurrentRoundInfo(taken >= 0 && static_cast<size_t>(taken) < records.size()
                                          ? records[static_cast<size_t>(taken)]
                                          : featureProxy->ReadRecord(spinProxy->extendInfo));
    if (listener) listener->Broadcast(FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Larrowen

ENGINE_TYPE(Korvane::Slot::Larrowen::WinParse_ExtendInfoCmd, "Korvane.Slot.Larrowen.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Larrowen::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
