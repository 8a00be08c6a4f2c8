#include "slot/games/Hollquist/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot::Hollquist {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    featureProxy->SetExtendInfo(taken >= 0 && static_cast<size_t>(taken) < records.size()
                                    ? records[static_cast<size_t>(taken)]
                                    : featureProxy->ReadRecord(spinProxy->extendInfo));
    const FreeRecord& record = featureProxy->extendInfo();
    if (record && winProxy && winProxy->winParseData)
        TwentyReelGrid::ShowLockedAsWild(&*winProxy->winParseData,
                                         [&record](int32_t x, int32_t y) { return record->Locked(x, y); });
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Hollquist

ENGINE_TYPE(Korvane::Slot::Hollquist::WinParse_ExtendInfoCmd, "Korvane.Slot.Hollquist.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Hollquist::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &WinParse_ExtendInfoCmd::winProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
