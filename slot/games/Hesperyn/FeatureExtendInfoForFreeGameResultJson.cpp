/*
 * Maps the struct's four fields to the record's JSON, including the two marked as not read.
 */
#include "slot/games/Hesperyn/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Hesperyn {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, nextBoutSpinTime, currentBout)

}  // namespace Korvane::Slot::Hesperyn
