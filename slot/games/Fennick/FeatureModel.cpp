/*
 * Finds a free round's record in the spin reply and counts symbols on the current screen, both
 * through the injected spinProxy. The LOBBY_RECORD line lists the record's fields for the mapping
 * that ReadExtendRecord uses.
 */
#include "slot/games/Fennick/FeatureModel.h"

#include "net/DataStruct/RecordMapping.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <algorithm>

namespace Korvane::Slot::Fennick {

std::optional<FeatureExtendInfo_Fennick> FeatureProxy_Fennick::GetRoundInfo(int32_t index, std::string& error) const {
    const auto& entity = spinProxy ? spinProxy->entity : nullptr;
    // Each link is tested before the next is followed, and a negative index is refused before the
    // cast to size_t could turn it into a huge one. Index 2 in a reply of two rounds gives "has no
    // free round 3"; callers put the subject in front of that phrase.
    if (!entity || !entity->spinResult || !entity->spinResult->freeGameResult ||
        !entity->spinResult->freeGameResult->freeGameOneRoundResult || index < 0 ||
        static_cast<size_t>(index) >= entity->spinResult->freeGameResult->freeGameOneRoundResult->size()) {
        error = "has no free round " + std::to_string(index + 1);
        return std::nullopt;
    }
    return Protocol::ReadExtendRecord<FeatureExtendInfo_Fennick>(
        (*entity->spinResult->freeGameResult->freeGameOneRoundResult)[static_cast<size_t>(index)]
            .extendInfoForFreeGameResult,
        error);
}

// Counts every row of every reel, unlike the anticipation, which stops after four rows of two
// reels.
int32_t FeatureProxy_Fennick::GetScreenSymbolCountByID(int32_t symbolID) const {
    if (!spinProxy) return 0;
    int32_t count = 0;
    for (const auto& reel : spinProxy->screenSymbol)
        count += static_cast<int32_t>(std::count(reel.begin(), reel.end(), symbolID));
    return count;
}

}  // namespace Korvane::Slot::Fennick

ENGINE_TYPE(Korvane::Slot::Fennick::FeatureProxy_Fennick, "Korvane.Slot.Fennick.FeatureProxy_Fennick") {
    using Korvane::Slot::Fennick::FeatureProxy_Fennick;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy_Fennick::spinProxy, {{"inject"}})
        .Field("addRound", &FeatureProxy_Fennick::addRound);
}

namespace Korvane::Slot::Fennick {

LOBBY_RECORD(FeatureExtendInfo_Fennick, extendPlayerWin, multiper, specialFeatureIndex)
}  // namespace Korvane::Slot::Fennick
