/*
 * Registers four fields of the free game's extend record with the record mapping.
 */
#include "slot/games/Crullen/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Crullen {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, roundOdds, freeGameOdds, extendPlayerWin, specialFeatureIndex)

}  // namespace Korvane::Slot::Crullen
