/*
 * On the spin-data message, finds the record that belongs to the spin in view and the places of
 * its scatters, and stores both in featureProxy. Execute does nothing, so the command completes
 * from that message instead of from being run. The record may be empty when it does not read; the
 * command still completes and the flow goes on.
 */
#include "slot/games/Sabrethil/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

#include <string>

namespace Korvane::Slot::Sabrethil {

RoundRecord WinParse_ExtendInfoCmd::RecordInView() {
    const int32_t taken = spinProxy->freeResultIndex();
    // A negative index means no free result is taken, so the record is the spin's own extendInfo;
    // an index past the list falls back to it too.
    if (taken < 0) return FeatureProxy_Sabrethil::ReadRecord(spinProxy->extendInfo, logger.get());
    const std::vector<RoundRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    if (static_cast<size_t>(taken) < records.size()) return records[static_cast<size_t>(taken)];
    return FeatureProxy_Sabrethil::ReadRecord(spinProxy->extendInfo, logger.get());
}

void WinParse_ExtendInfoCmd::CollectScatters() {
    std::vector<engine::Vector2>& positions = featureProxy->scatterPos;
    positions.clear();
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    // The conditional yields a temporary that the reference keeps alive: a copy of the cells, or
    // an empty list without a reelProxy.
    const auto& cells = reelProxy ? reelProxy->allSymbols : decltype(reelProxy->allSymbols){};
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            if (screen[reel][row] != kScatter) continue;
            // A screen larger than the reels has no place to show the scatter.
            if (reel >= cells.size() || row >= cells[reel].size()) {
                if (logger)
                    logger->LogError("No reel cell (" + std::to_string(reel) + ", " + std::to_string(row) +
                                     ") for the spin's scatter; it does not fly");
                continue;
            }
            positions.push_back(cells[reel][row].position);
        }
}

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    // Both results are stored before completion and the broadcast, so whoever goes on from either
    // finds them ready in featureProxy.
    featureProxy->SetCurrentRoundInfo(RecordInView());
    CollectScatters();
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::WinParse_ExtendInfoCmd, "Korvane.Slot.Sabrethil.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Sabrethil::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &WinParse_ExtendInfoCmd::winProxy, {{"inject"}})
        .Field("reelProxy", &WinParse_ExtendInfoCmd::reelProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
