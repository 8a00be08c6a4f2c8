/*
 * Names the record's three fields for the mapping between JSON and the struct.
 */
#include "slot/games/Sarvelle/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Sarvelle {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, reelLengthChangeNum)

}  // namespace Korvane::Slot::Sarvelle
