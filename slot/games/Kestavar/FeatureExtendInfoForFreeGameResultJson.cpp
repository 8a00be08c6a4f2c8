/*
 * Defines the JSON mapping that the header declares for a free round's record, listing its seven
 * fields.
 */
#include "slot/games/Kestavar/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Kestavar {

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, kestavarPosition, numberOfDart, stage1KestavarCount,
             stage2KestavarCount, stageRecord, extendPlayerWin, specialFeatureIniNumberOfDart)

}  // namespace Korvane::Slot::Kestavar
