/*
 * Lists the fields of the base and free extend records for the record mapping, spelling
 * wildMultiper as declared.
 */
#include "slot/games/Wexalon/FeatureRecords.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Wexalon {

LOBBY_RECORD(FeatureExtendInfoForBaseGameResult, wildMultiper)
LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, lockWildPosition, clientHitData,
             hitDataLength, wildMultiper)
}  // namespace Korvane::Slot::Wexalon

