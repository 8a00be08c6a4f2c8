/*
 * Lists the extend-info members for the JSON mapping; a new member has to be added here too.
 */
#include "slot/games/Ombrettu/FeatureRecords.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Ombrettu {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, isShowWild, isChangeSymbol, changedSymbolID, tableIdxInFreeGame,
             extendPlayerWin, specialFeatureIndex)
}  // namespace Korvane::Slot::Ombrettu

