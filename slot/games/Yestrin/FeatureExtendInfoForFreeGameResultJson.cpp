/*
 * Lists the four fields of the free-round record for the JSON record mapping.
 */
#include "slot/games/Yestrin/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Yestrin {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, odds, initOdds)

}  // namespace Korvane::Slot::Yestrin
