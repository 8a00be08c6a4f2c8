/*
 * Turns a free spin's extend info into a checked record and answers questions about the collection
 * from it. ReadRecord parses the JSON and rejects records whose counts and marks disagree;
 * SetRoundInfo installs the record of the spin in view and collects the C2 rows of its last reel.
 * CollectionBefore works from the records of the whole reply instead, so it does not depend on
 * SetRoundInfo.
 */
#include "slot/games/Quastel/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <algorithm>
#include <string>

namespace Korvane::Slot::Quastel {

namespace {

// What makes a record unfit to replay, or empty when it fits.
std::string Unfit(const FeatureExtendInfoForFreeGameResult& record) {
    using Record = FeatureExtendInfoForFreeGameResult;
    // TurnedGoldNow turns an index of this array into a symbol ID, so a longer array could yield
    // IDs past the M symbols.
    if (record.mSymbolToWild.size() != static_cast<size_t>(SymbolID::MCount))
        return "mSymbolToWild holds " + std::to_string(record.mSymbolToWild.size()) + " entries, not " +
               std::to_string(SymbolID::MCount);
    for (int32_t mark : record.mSymbolToWild)
        if (mark < Record::kPlain || mark > Record::kGoldEarlier)
            return "mSymbolToWild holds " + std::to_string(mark) + ", not 0, 1 or 2";
    const int32_t count = record.featureSymbolCount;
    const int32_t added = record.addFeatureSymbolCount;
    if (count < 0 || count > kMostBalls)
        return "featureSymbolCount " + std::to_string(count) + " is outside 0 to " + std::to_string(kMostBalls);
    // The total already includes this spin's balls, so capping added at count keeps count - added,
    // used below, from going negative.
    if (added < 0 || added > std::min(count, kRows))
        return "addFeatureSymbolCount " + std::to_string(added) + " does not fit featureSymbolCount " +
               std::to_string(count);
    // Integer division counts the full doors before and after the spin. With three balls a door, a
    // count of 4 with 2 added gives 2 / 3 = 0 before and 4 / 3 = 1 after, so a door fills.
    const bool fills = (count - added) / kBallsPerDoor < count / kBallsPerDoor;
    const bool marks = std::find(record.mSymbolToWild.begin(), record.mSymbolToWild.end(), Record::kGoldNow) !=
                       record.mSymbolToWild.end();
    if (fills && !marks) return "a door fills but no M symbol turns gold";
    return {};
}

// mSymbolToWild returns a reference, so the empty list has to outlive the call.
const std::vector<int32_t>& NoMarks() {
    static const std::vector<int32_t> none;
    return none;
}

}  // namespace

int32_t FeatureProxy::TurnedGoldNow(const FeatureExtendInfoForFreeGameResult& record) {
    const std::vector<int32_t>& marks = record.mSymbolToWild;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i] == FeatureExtendInfoForFreeGameResult::kGoldNow) return static_cast<int32_t>(i) + SymbolID::M1;
    return 0;
}

void FeatureProxy::SetRoundInfo(FreeRecord info) {
    currentRoundInfo = std::move(info);
    // A record that marks no symbol, or no record at all, leaves the earlier gold symbol in place.
    if (currentRoundInfo)
        if (const int32_t gold = TurnedGoldNow(*currentRoundInfo)) symbolNeedToBeChangeID = gold;
    // Cleared ahead of the early return, so a spin without a screen does not keep the rows of the
    // one before.
    lastReelC2.clear();
    if (!spinProxy || spinProxy->screenSymbol.empty()) return;
    const std::vector<int32_t>& last = spinProxy->screenSymbol.back();
    for (size_t row = 0; row < last.size(); ++row)
        if (last[row] == SymbolID::C2) lastReelC2.push_back(static_cast<int32_t>(row));
}

const std::vector<int32_t>& FeatureProxy::mSymbolToWild() const {
    return currentRoundInfo ? currentRoundInfo->mSymbolToWild : NoMarks();
}

bool FeatureProxy::DoorFills() const {
    const int32_t count = featureSymbolCount();
    return (count - addFeatureSymbolCount()) / kBallsPerDoor < count / kBallsPerDoor;
}

FeatureProxy::Collection FeatureProxy::CollectionBefore(int32_t round) {
    Collection kept;
    const std::vector<FreeRecord>& records = FreeRoundRecords(spinProxy ? spinProxy->entity : nullptr);
    // Keeps the round within the reply: with 5 records, round 7 reads all 5 and round -1 reads
    // none.
    const size_t played = static_cast<size_t>(std::clamp<int64_t>(round, 0, static_cast<int64_t>(records.size())));
    for (size_t at = 0; at < played; ++at) {
        const FreeRecord& record = records[at];
        // A round without a usable record is passed over, and the totals stay as the last readable
        // round left them.
        if (!record) continue;
        // The count is a running total, so it replaces the earlier value and is not added to it.
        kept.balls = record->featureSymbolCount;
        const int32_t before = record->featureSymbolCount - record->addFeatureSymbolCount;
        if (before / kBallsPerDoor < record->featureSymbolCount / kBallsPerDoor)
            kept.doorSymbols.push_back(TurnedGoldNow(*record));
    }
    return kept;
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger) {
    if (extend.is_null()) return std::nullopt;
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    // Checked only after a successful read, so a parse failure keeps its own message.
    if (record) error = Unfit(*record);
    if (!error.empty()) {
        if (logger) logger->LogError("The spin's extendInfo: " + error + "; the spin collects nothing");
        return std::nullopt;
    }
    return record;
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::FeatureProxy, "Korvane.Slot.Quastel.FeatureProxy") {
    using Korvane::Slot::Quastel::FeatureProxy;
    type.Base<Korvane::IProxy>().Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}});
}
