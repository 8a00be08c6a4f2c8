#include "slot/games/Varnholt/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Varnholt/FeatureEvent.h"

namespace Korvane::Slot::Varnholt {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    featureProxy->SetRoundInfo(taken >= 0 && static_cast<size_t>(taken) < records.size()
                                   ? records[static_cast<size_t>(taken)]
                                   : featureProxy->ReadRecord(spinProxy->extendInfo));
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::WinParse_ExtendInfoCmd, "Korvane.Slot.Varnholt.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Varnholt::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
