/*
 * Lists the record's four fields for the JSON mapping, by the names the struct gives them.
 */
#include "slot/games/Glimmerak/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Glimmerak {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, wildPosition, specialFeatureIndex,
             specialFeatureInitWildPosition)
}  // namespace Korvane::Slot::Glimmerak

