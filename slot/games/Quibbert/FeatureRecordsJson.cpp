/*
 * Lists the fields of both feature records for the JSON mapping; a field left out here is not
 * mapped.
 */
#include "slot/games/Quibbert/FeatureRecords.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Quibbert {

LOBBY_RECORD(FeatureExtendGameResult, extendPlayerWin, specialFeatureIndex, lockScreen, respinRound, numberOfM1M2,
             winSymbolIdx, winSymbolCount, bigWheelInfo, bigWheelResultPos)
LOBBY_RECORD(FreeGameExtendSetting, bigWheelPos)
}  // namespace Korvane::Slot::Quibbert

