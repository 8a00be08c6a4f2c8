#include "slot/games/Sarvelle/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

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

void WinParse_ExtendInfoCmd::Take(FreeRecord record, bool inReply) {
    featureProxy->SetRoundInfo(std::move(record));
    // A free game recovered past its first round counts its added wilds from that round's cut,
    // which the same reply holds.
    if (!inReply || featureProxy->roundNumber() <= 1 || !FirstRoundOf(*spinProxy->entity)) return;
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    if (records.front()) featureProxy->firstRoundChangeNum = records.front()->reelLengthChangeNum;
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::WinParse_ExtendInfoCmd, "Korvane.Slot.Sarvelle.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
