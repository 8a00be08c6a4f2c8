/*
 * Maps the wheel record's fields to JSON by member name, so renaming a member changes the mapping.
 */
#include "slot/games/Corvellin/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Corvellin {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, IsHitBonusFlag, BonusOdds, BonusOddsIndex, extendPlayerWin,
             specialFeatureIndex, BonusCycleData)
}  // namespace Korvane::Slot::Corvellin

