/*
 * Lists the fields that the record's JSON mapping covers, under their member names.
 */
#include "slot/games/Sabrethil/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Sabrethil {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, roundMultiper, extendPlayerWin, specialFeatureIndex, reelDirection)

}  // namespace Korvane::Slot::Sabrethil
