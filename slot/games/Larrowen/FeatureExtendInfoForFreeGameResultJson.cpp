/*
 * Maps the free round's extend record to JSON by its listed member names.
 */
#include "slot/games/Larrowen/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Larrowen {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, reelLengthChangeNum)

}  // namespace Korvane::Slot::Larrowen
