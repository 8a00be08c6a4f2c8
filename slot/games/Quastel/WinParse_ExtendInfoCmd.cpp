#include "slot/games/Quastel/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot::Quastel {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    FreeRecord record = taken >= 0 && static_cast<size_t>(taken) < records.size()
                            ? records[static_cast<size_t>(taken)]
                            : FeatureProxy::ReadRecord(spinProxy->extendInfo, logger.get());
    SpinProxy::Grid& strips = spinProxy->strips;
    if (record) {
        const std::vector<int32_t>& marks = record->mSymbolToWild;
        for (size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] != FeatureExtendInfoForFreeGameResult::kGoldEarlier) continue;
            const int32_t plain = static_cast<int32_t>(i) + SymbolID::M1;
            // The first reel never shows gold symbols.
            for (size_t reel = 1; reel < strips.size(); ++reel)
                for (int32_t& id : strips[reel])
                    if (id == plain) id = plain + SymbolID::GoldOffset;
        }
        if (record->featureSymbolCount == kMostBalls && record->addFeatureSymbolCount == 0 && !strips.empty())
            for (int32_t& id : strips.back())
                if (id == SymbolID::C2) id = SymbolID::GoldC2;
    }
    featureProxy->SetRoundInfo(std::move(record));
    if (listener) listener->Broadcast(FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::WinParse_ExtendInfoCmd, "Korvane.Slot.Quastel.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Quastel::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
