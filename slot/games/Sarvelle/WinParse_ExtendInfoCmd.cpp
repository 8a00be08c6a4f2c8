#include "slot/games/Sarvelle/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot::Sarvelle {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    featureProxy->SetRoundInfo(taken >= 0 && static_cast<size_t>(taken) < records.size()
                                   ? records[static_cast<size_t>(taken)]
                                   : featureProxy->ReadRecord(spinProxy->extendInfo));
    if (listener) listener->Broadcast(FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::WinParse_ExtendInfoCmd, "Korvane.Slot.Sarvelle.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Sarvelle::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
