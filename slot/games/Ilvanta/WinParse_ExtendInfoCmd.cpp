/*
 * When the spin data are set up, reads the round's locks from the extend info into FeatureProxy
 * and then rewrites the ids of winning cells on locked reels. The job is marked complete and
 * ON_FEATURE_DATA_COMPLETE broadcast even when no record could be read, so listeners must cope
 * with an empty one.
 */
#include "slot/games/Ilvanta/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/games/Ilvanta/FeatureEvent.h"

namespace Korvane::Slot::Ilvanta {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    std::string error;
    // A failed read assigns none, which also clears the last round's locks.
    featureProxy->freeExtendInfo = ReadRecord(error);
    if (!featureProxy->freeExtendInfo) {
        if (logger) logger->LogError("The free round's extendInfo " + error + "; the round shows no locked reels");
    } else if (winProxy->winParseData) {
        // Both lock values count: with {2, 0, 1, 0, 0}, winning cells in columns 0 and 2 take
        // WILD_ID and those in column 1 keep their id.
        for (WinInfo& info : winProxy->winParseData->winInfos)
            for (WinSymbolInfo& cell : info.winSymbolPos)
                if (featureProxy->LockOf(static_cast<int32_t>(cell.positions.x)) != 0) cell.id = WILD_ID;
    }
    SetisJobComplete(true);
    // Comes last because listeners read the locks from FeatureProxy.
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

std::optional<FeatureExtendInfoForFreeGameResult> WinParse_ExtendInfoCmd::ReadRecord(std::string& error) const {
    std::optional<FeatureExtendInfoForFreeGameResult> read =
        Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(spinProxy->extendInfo, error);
    if (!read) return std::nullopt;
    FeatureExtendInfoForFreeGameResult& record = *read;
    const size_t reels = spinProxy->screenSymbol.size();
    // Extra columns are accepted; with too few, LockOf would read the uncovered reels as free.
    if (record.lockColumn.size() < reels) {
        error =
            "names the locks of " + std::to_string(record.lockColumn.size()) + " reels, not " + std::to_string(reels);
        return std::nullopt;
    }
    for (int32_t lock : record.lockColumn)
        if (lock < 0 || lock > FeatureProxy::ALREADY_EXPAND_WILD) {
            error = "has the lock value " + std::to_string(lock) + ", not 0, 1 or 2";
            return std::nullopt;
        }
    return record;
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::WinParse_ExtendInfoCmd, "Korvane.Slot.Ilvanta.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Ilvanta::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &WinParse_ExtendInfoCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
