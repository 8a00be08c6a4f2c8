/*
 * Tracks what the three wilds multiply by during the free game and works out the card that raises
 * one of them. Starting values come from the table choice or, on a resumed game, from an earlier
 * round's record. In a round, the parsed record is set first, isTriggerSelectCard then compares it
 * with the multipliers still held, and UpdateWildNewMultiplier takes the record's values over
 * last. Updating earlier would make both sides equal and the card value 1.
 */
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/games/Drosmere/FeatureEvent.h"

namespace Korvane::Slot::Drosmere {

bool FeatureProxy_Drosmere::IsMultiplier(int32_t value) {
    return value == 1 || value == 2 || value == 4 || value == 8 || value == 16 || value == 32;
}

std::optional<FeatureExtendInfoForFreeGameResult> FeatureProxy_Drosmere::ReadRecord(const lobbyrecord::Json& extend,
                                                                                    std::string& error) {
    std::optional<FeatureExtendInfoForFreeGameResult> record =
        Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) return std::nullopt;
    if (record->featureWildMultiplier.size() != static_cast<size_t>(WILDS)) {
        error = "has " + std::to_string(record->featureWildMultiplier.size()) + " wild multipliers, not 3";
        return std::nullopt;
    }
    for (int32_t value : record->featureWildMultiplier)
        if (!IsMultiplier(value)) {
            error = "has the wild multiplier " + std::to_string(value) + ", which no wild carries";
            return std::nullopt;
        }
    return record;
}

void FeatureProxy_Drosmere::FeatureProxyInit(int32_t useTable) {
    wildMultiplier = useTable == 2 ? Multipliers{8, 4, 2} : Multipliers{4, 2, 1};
}

void FeatureProxy_Drosmere::ResumeFrom(const Protocol::SpinResponseEntity& reply, int32_t resumed) {
    const auto* free =
        reply.spinResult && reply.spinResult->freeGameResult ? &*reply.spinResult->freeGameResult : nullptr;
    // Round index 2 reads entry 1, the round before it. An index equal to the number of rounds is
    // still accepted, as it reads the last entry.
    if (resumed < 1 || !free || !free->freeGameOneRoundResult ||
        static_cast<size_t>(resumed) > free->freeGameOneRoundResult->size())
        return;
    std::string error;
    const std::optional<FeatureExtendInfoForFreeGameResult> before = ReadRecord(
        (*free->freeGameOneRoundResult)[static_cast<size_t>(resumed) - 1].extendInfoForFreeGameResult, error);
    if (!before) return;
    // Each round's record holds the multipliers its card left.
    const std::vector<int32_t>& values = before->featureWildMultiplier;
    wildMultiplier = {values[0], values[1], values[2]};
}

FeatureProxy_Drosmere::Multipliers FeatureProxy_Drosmere::RecordMultipliers() const {
    // SetCurrentRoundInfo stores a record without checking its size, so that is tested here before
    // indexing.
    if (!freeExtendInfo || freeExtendInfo->featureWildMultiplier.size() != static_cast<size_t>(WILDS))
        return wildMultiplier;
    const std::vector<int32_t>& values = freeExtendInfo->featureWildMultiplier;
    return {values[0], values[1], values[2]};
}

// The first wild cell on the middle reel, in win order, decides and ends the search. With none,
// the hit wild, its position and the card value stay as they were.
bool FeatureProxy_Drosmere::isTriggerSelectCard() {
    if (!winProxy || !winProxy->winParseData) return false;
    for (const WinInfo& win : winProxy->winParseData->winInfos)
        for (const WinSymbolInfo& cell : win.winSymbolPos) {
            if (cell.positions.x != static_cast<float>(MIDDLE_REEL) || !IsWild(cell.id)) continue;
            currentHitWildID = cell.id;
            wildPosition = cell.positions;
            SetCurrentRoundCardMultiplier();
            // Judged by the multiplier held before the update: a wild already at 32 plays no card.
            return GetWildMultiplierByID(cell.id) != TOP_MULTIPLIER;
        }
    return false;
}

// With 4, 2, 1 held and 4, 8, 1 in the record, wild 2 gives 8 / 2 = 4. Without a change the value
// is 1.
void FeatureProxy_Drosmere::SetCurrentRoundCardMultiplier() {
    currentRoundCardMultiplier = 1;
    const Multipliers record = RecordMultipliers();
    // Where several wilds changed, the last one decides.
    for (size_t i = 0; i < record.size(); ++i)
        if (record[i] != wildMultiplier[i] && wildMultiplier[i] > 0)
            currentRoundCardMultiplier = record[i] / wildMultiplier[i];
}

void FeatureProxy_Drosmere::UpdateWildNewMultiplier() {
    // Stored before the broadcast, so a listener that asks for a multiplier gets the new one.
    wildMultiplier = RecordMultipliers();
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_CLOSE_SYMBOL_MULTIPLIER);
}

int32_t FeatureProxy_Drosmere::GetWildMultiplierByID(int32_t id) const {
    return IsWild(id) ? wildMultiplier[static_cast<size_t>(id - 1)] : 0;
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::FeatureProxy_Drosmere, "Korvane.Slot.Drosmere.FeatureProxy_Drosmere") {
    using Korvane::Slot::Drosmere::FeatureProxy_Drosmere;
    type.Base<Korvane::IProxy>().Field("winProxy", &FeatureProxy_Drosmere::winProxy, {{"inject"}});
}
