#include "slot/games/Sarvelle/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"

namespace Korvane::Slot::Sarvelle {

namespace {

// The reply's rounds start with the free game's first.
bool FirstRoundOf(const Protocol::SpinResponseEntity& reply) {
    if (!reply.spinResult || !reply.spinResult->freeGameResult) return false;
    const auto& rounds = reply.spinResult->freeGameResult->freeGameOneRoundResult;
    if (!rounds || rounds->empty()) return false;
    const auto& info = rounds->front().roundInfo;
    return info && info->roundNumber == 1;
}

}  // namespace

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    const int32_t taken = spinProxy->freeResultIndex();
    const bool inReply = taken >= 0 && static_cast<size_t>(taken) < records.size();
    featureProxy->SetRoundInfo(inReply ? records[static_cast<size_t>(taken)]
                                       : featureProxy->ReadRecord(spinProxy->extendInfo));
    // A free game recovered past its first round counts its added wilds from that round's cut,
    // which the same reply holds.
    if (inReply && featureProxy->roundNumber() > 1 && FirstRoundOf(*spinProxy->entity) && records.front())
        featureProxy->firstRoundChangeNum = records.front()->reelLengthChangeNum;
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
