#include "slot/games/Kestavar/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Kestavar/FeatureEvent.h"

namespace Korvane::Slot::Kestavar {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords();
    const int32_t taken = spinProxy->freeResultIndex();
    FreeRecord record;
    if (taken >= 0 && static_cast<size_t>(taken) < records.size()) {
        record = records[static_cast<size_t>(taken)];
    } else {
        const size_t reels = spinProxy->screenSymbol.size();
        record = FeatureProxy::ReadRecord(spinProxy->extendInfo, reels,
                                          reels > 0 ? spinProxy->screenSymbol.front().size() : 0, logger.get());
    }
    if (!record) {
        record.emplace();
        for (const auto& reel : spinProxy->screenSymbol) record->kestavarPosition.emplace_back(reel.size(), 0);
    }
    featureProxy->SetCurrentRoundInfo(record);
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::WinParse_ExtendInfoCmd, "Korvane.Slot.Kestavar.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Kestavar::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
