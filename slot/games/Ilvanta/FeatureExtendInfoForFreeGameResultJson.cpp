/*
 * Lists the record's three members for the JSON mapping that the header's LOBBY_RECORD_DECL
 * declares.
 */
#include "slot/games/Ilvanta/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Ilvanta {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, lockColumn, specialFeatureInitLockColumn)
}  // namespace Korvane::Slot::Ilvanta

