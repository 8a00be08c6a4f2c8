/*
 * Lists the record's five fields for its JSON mapping, under the same names as the struct's
 * members.
 */
#include "slot/games/Quastel/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Quastel {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, featureSymbolCount,
             addFeatureSymbolCount, mSymbolToWild)

}  // namespace Korvane::Slot::Quastel
