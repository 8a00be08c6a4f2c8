/*
 * Lists the record's fields for its JSON mapping, including the two not read.
 */
#include "slot/games/Ferrowen/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Ferrowen {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, reelLengthChangeNum, lockColumn)

}  // namespace Korvane::Slot::Ferrowen
