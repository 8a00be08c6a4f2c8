/*
 * Lists the record's fields for the JSON mapping; a new field must be added here too.
 */
#include "slot/games/Brevanor/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Brevanor {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, totalStage, addStage, currentStage, lockColumn, extendPlayerWin,
             specialFeatureIndex)

}  // namespace Korvane::Slot::Brevanor
