/*
 * Ties the base extend info's fields to their JSON form by listing them for the mapping.
 */
#include "slot/games/Ellowyn/FeatureExtendInfoForBaseGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Ellowyn {

// The field names are listed by hand, so a new member also needs an entry here.
LOBBY_RECORD(FeatureExtendInfoForBaseGameResult, extendPlayerWin, baseGameResultList, screenSymbol, baseGameTotalWin,
             waysGameResult)

}  // namespace Korvane::Slot::Ellowyn
