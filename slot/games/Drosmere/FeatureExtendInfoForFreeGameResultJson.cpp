/*
 * Registers the free round record's three members with the lobby's JSON record mapping.
 */
#include "slot/games/Drosmere/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Drosmere {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, extendPlayerWin, specialFeatureIndex, featureWildMultiplier)
}  // namespace Korvane::Slot::Drosmere

