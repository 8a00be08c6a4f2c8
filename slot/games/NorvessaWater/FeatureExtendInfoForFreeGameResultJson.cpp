/*
 * Names the record's members for the JSON mapping; a member added to the struct has to be added to
 * this list to be mapped.
 */
#include "slot/games/NorvessaWater/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Norvessa_Water {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, baseWheelMutiple,
             respinWheelMutiple, totalRespinRound, jpSymbolInRound, jpWinInRound, initLockScreen, initScreenMultiple,
             lockScreen, screenMultiple, wildPosInScreen, wildShowLevel1)
}  // namespace Korvane::Slot::Norvessa_Water

