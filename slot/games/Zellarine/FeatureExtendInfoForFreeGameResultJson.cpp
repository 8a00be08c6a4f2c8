/*
 * Defines the record's JSON mapping; a field left out of the list is not mapped.
 */
#include "slot/games/Zellarine/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Zellarine {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, lockWildPosition, isTriggerC2,
             specialFeatureInitLockWildNum)
}  // namespace Korvane::Slot::Zellarine

