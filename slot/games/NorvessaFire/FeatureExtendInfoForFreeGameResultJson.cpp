/*
 * Maps the record's twelve members to JSON by name; a member added to the struct stays unmapped
 * until it is listed here too.
 */
#include "slot/games/NorvessaFire/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Norvessa_Fire {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, baseWheelMutiple,
             respinWheelMutiple, totalRespinRound, jpSymbolInRound, jpWinInRound, initLockScreen, initScreenMultiple,
             lockScreen, screenMultiple, wildMultiple)
}  // namespace Korvane::Slot::Norvessa_Fire

