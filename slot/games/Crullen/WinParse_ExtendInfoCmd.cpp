#include "slot/games/Crullen/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Crullen/FeatureEvent.h"

namespace Korvane::Slot::Crullen {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    const auto count = static_cast<int64_t>(records.size());
    featureProxy->SetCurrentRoundInfo(taken >= 0 && taken < count
                                          ? records[static_cast<size_t>(taken)]
                                          : FeatureProxy::ReadRecord(spinProxy->extendInfo, logger.get()));
    const int64_t next = int64_t{taken} + 1;
    featureProxy->SetNextRoundInfo(next >= 0 && next < count ? records[static_cast<size_t>(next)] : FreeRecord());
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::WinParse_ExtendInfoCmd, "Korvane.Slot.Crullen.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Crullen::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
