/*
 * Lists which fields of each feature record are mapped to JSON; a new field needs its entry here.
 */
#include "slot/games/Joskavel/FeatureRecords.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Joskavel {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, isFaceChangeFlag, modifyData, waysGameResult, specialFeatureIndex)
LOBBY_RECORD(BonusGameResult_Joskavel, bonusGameTotalWin, odds, reelData)

}  // namespace Korvane::Slot::Joskavel
