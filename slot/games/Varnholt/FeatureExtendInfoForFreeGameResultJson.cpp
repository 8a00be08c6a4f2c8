/*
 * Lists the four fields that the record mapping handles for a free round's swap.
 */
#include "slot/games/Varnholt/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Varnholt {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, reelChangeIdx, extendPlayerWin, specialFeatureIndex, waysGameResult)

}  // namespace Korvane::Slot::Varnholt
