/*
 * Keeps two numbers for the free round: its own strip cut and the first round's. ReadRecord turns
 * the extend JSON into a record, and SetCurrentRoundInfo checks the record's cut against the
 * strips before storing it, so the cut and delay commands read an accepted number or 0. Both
 * commands take the same Rule.
 */
#include "slot/games/Larrowen/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <string>

namespace Korvane::Slot::Larrowen {

FreeStripCut FeatureProxy::Rule() {
    FreeStripCut rule;
    rule.firstReel = 1;
    rule.startFromEnd = 1;
    rule.addedCap = FreeStripCut::kNoCap;
    rule.dampingSymbol = FreeStripCut::kNoDamping;
    return rule;
}

void FeatureProxy::SetCurrentRoundInfo(const FreeRecord& info) {
    int32_t cut = info ? info->reelLengthChangeNum : 0;
    if (spinProxy) {
        // The check needs the strips still uncut, so this must run before the cut command shortens
        // them.
        const std::string error = Rule().CheckCut(spinProxy->strips, cut);
        if (!error.empty()) {
            if (logger) logger->LogError("The round's reelLengthChangeNum is refused: " + error + "; no cut");
            cut = 0;
        }
    }
    reelLengthChangeNum = cut;
    if (!spinProxy || !spinProxy->roundInfo) return;
    if (spinProxy->roundInfo->roundNumber == 1) {
        // A cut refused in round 1 also counts as 0 here.
        firstRoundChangeNum = cut;
        return;
    }
    // A free game left in play comes back past its first round: the reply still holds that
    // round's cut, which the delay counts from.
    if (const FreeRecord first = FirstRoundRecord(*spinProxy);
        first && Rule().CheckCut(spinProxy->strips, first->reelLengthChangeNum).empty())
        firstRoundChangeNum = first->reelLengthChangeNum;
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend) const {
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<Record>(extend, error);
    if (!record && logger) logger->LogError("The round's extendInfo " + error + "; no cut");
    return record;
}

}  // namespace Korvane::Slot::Larrowen

ENGINE_TYPE(Korvane::Slot::Larrowen::FeatureProxy, "Korvane.Slot.Larrowen.FeatureProxy") {
    using Korvane::Slot::Larrowen::FeatureProxy;
    type.Base<Korvane::IProxy>().Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}});
}
