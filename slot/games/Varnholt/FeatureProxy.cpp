/*
 * Holds one free round's reel swap and derives from it what the swap animation and the win display
 * need. ReadRecord checks the server's record, while SetRoundInfo stores a record and rebuilds
 * both screens, both ways results and the special symbol together. The getters read that stored
 * state, so it must be set for the round before they are used. A missing record or spin model
 * gives empty results and grids.
 */
#include "slot/games/Varnholt/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/winmodel/WaysWins.h"

namespace Korvane::Slot::Varnholt {

using Record = FeatureExtendInfoForFreeGameResult;

bool FeatureProxy::CanChangeReel() const { return current_ && current_->reelChangeIdx != Record::kNoSwap; }

int32_t FeatureProxy::SwapReel() const { return current_ ? current_->reelChangeIdx : Record::kNoSwap; }

void FeatureProxy::SetRoundInfo(FreeRecord info) {
    isChanged = false;
    current_ = std::move(info);
    after_ = current_ && current_->waysGameResult ? *current_->waysGameResult : Protocol::WayGameResult();
    before_ = spinProxy && spinProxy->wayGameResult ? *spinProxy->wayGameResult : Protocol::WayGameResult();
    orginalScreenSymbol = spinProxy ? spinProxy->screenSymbol : Grid();
    // Order matters: ParseChangedSymbol needs the landed screen and current_, and
    // ParseSpecialSymbolID needs current_ and after_, so both run once those are set.
    ParseChangedSymbol();
    ParseSpecialSymbolID();
    if (logger) logger->Log("Set Info");
}

void FeatureProxy::ParseChangedSymbol() {
    changedScreenSymbol = orginalScreenSymbol;
    const int32_t reel = SwapReel();
    // A screen without the reels the swap names keeps its reels where they are.
    if (reel == Record::kNoSwap || changedScreenSymbol.size() <= static_cast<size_t>(Record::kLastReel)) return;
    // With reel 1 named, columns 1 and 4 trade places. The index relies on ReadRecord having kept
    // the reel within 0 to 3.
    std::swap(changedScreenSymbol[static_cast<size_t>(reel)], changedScreenSymbol[Record::kLastReel]);
}

void FeatureProxy::ParseSpecialSymbolID() {
    specialSymbolID_ = kNoSymbol;
    if (!CanChangeReel() || !after_.waysResult) return;
    // Only a hit number of exactly 4 counts: ids 5 and 3 on four reels and id 2 on five give 3.
    for (const Protocol::WaysResult& ways : *after_.waysResult)
        if (ways.hitNumber == 4 && (specialSymbolID_ == kNoSymbol || ways.symbolID < specialSymbolID_))
            specialSymbolID_ = ways.symbolID;
}

float FeatureProxy::GetTransitDuration(int32_t reelIndex) const {
    if (reelIndex == Record::kNoSwap && logger) logger->LogError("Reel Index Error");
    return 1.0f - 0.2f * static_cast<float>(reelIndex);
}

std::string FeatureProxy::GetSpecialSymbolSound() const {
    std::string name = "Sound_FreeSymbolLight";
    // Id 3 gives "Sound_FreeSymbolLightM2", while ids above 6 share the plain name.
    if (specialSymbolID_ > 6) return name;
    return name + "M" + std::to_string(specialSymbolID_ - 1);
}

WinParseData FeatureProxy::ParseWinInfoByResult(const Protocol::WayGameResult& result, const Grid& screen) {
    WinParseData data = WaysWins(result, screen);
    // Each parse overwrites the flag, so it tells of the latest result parsed.
    if (winProxy) winProxy->haveWin = !data.winInfos.empty();
    return data;
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend) const {
    if (extend.is_null()) return std::nullopt;
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<Record>(extend, error);
    if (!record) {
        if (logger) logger->LogError("The round's extendInfo " + error + "; no reel swaps");
        return record;
    }
    const int32_t reel = record->reelChangeIdx;
    if (reel != Record::kNoSwap && (reel < 0 || reel >= Record::kLastReel)) {
        if (logger) logger->LogError("The round names reel " + std::to_string(reel) + " to swap; no reel swaps");
        // Only the reel is reset; the record's win and ways are kept.
        record->reelChangeIdx = Record::kNoSwap;
    }
    return record;
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::FeatureProxy, "Korvane.Slot.Varnholt.FeatureProxy") {
    using Korvane::Slot::Varnholt::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("winProxy", &FeatureProxy::winProxy, {{"inject"}});
}
