/*
 * Ties the free round's extend info, its stage and cascade included, to its JSON form through one
 * field list.
 */
#include "slot/games/Ellowyn/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Ellowyn {

// The constant kLastStage is no part of the record and stays out of the list.
LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, currentStage, nextStageRound, odds,
             freeGameOneRoundResultList, playerWin, screenSymbol, waysGameResult)

}  // namespace Korvane::Slot::Ellowyn
